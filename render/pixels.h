// Drawing units to window pixels: the one place where a double becomes a pixel coordinate, and
// where a segment is handed to a device context.
#pragma once

#include "interpreter/pdraw_class.h"
#include "platform/ui/device_context.h"
#include "platform/ui/types.h"

namespace glb {

// A pixel coordinate as the device context takes it: truncated toward zero. A value that is not
// finite or lies beyond the 32-bit range is clamped: NaN to 0, the infinities and values beyond
// the range to its ends.
int TruncatePixel(double value);

inline ui::Point TruncatePixel(double x, double y) {
  return {TruncatePixel(x), TruncatePixel(y)};
}

// The pixel position of a drawing point, before truncation: y grows downwards on the screen.
inline double PixelX(const PDrawClass& p, double x) {
  return x * p.m_scale + p.m_offsetX;
}
inline double PixelY(const PDrawClass& p, double y) {
  return p.m_offsetY - y * p.m_scale;
}

// The truncated pixel of a drawing point.
inline ui::Point PixelOf(const PDrawClass& p, double x, double y) {
  return TruncatePixel(PixelX(p, x), PixelY(p, y));
}

// How far beyond the client area a segment handed to a device context may reach, in pixels.
inline constexpr int kDeviceReach = 256;

// Draws the segment between two pixel positions (MoveTo, LineTo). While both ends lie within
// kDeviceReach pixels of the client area they are truncated as they are. A segment reaching
// farther is first cut to that reach (and not drawn when no part of it comes that near): the
// window layer's device context walks every pixel of a segment and covers the box of a wide
// one, so a part drawn at a large scale must not hand it lines millions of pixels long.
void DrawSegment(ui::DeviceContext& dc, const ui::Rect& client, double x1, double y1, double x2,
                 double y2);

// Whether a text anchor or a label box at this pixel position can be handed to a device context:
// within 2^24 pixels of the client area's origin, far beyond any window. Nothing farther is
// visible, and the window layer's integer arithmetic would overflow near the 32-bit limits.
bool WithinDeviceRange(double x, double y);

}  // namespace glb
