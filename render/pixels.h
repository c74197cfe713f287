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

// Draws the segment between two truncated pixels (MoveTo, LineTo): the device context takes
// any int coordinates and draws what of the segment is visible.
void DrawSegment(ui::DeviceContext& dc, ui::Point from, ui::Point to);

}  // namespace glb
