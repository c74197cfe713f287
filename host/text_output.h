// The host's text output: texts drawn into a device context, placed and scaled by a view.
#pragma once

#include <cstddef>
#include <string>

#include "host/view.h"
#include "platform/ui/device_context.h"
#include "platform/ui/types.h"

namespace glb::host {

// A host drawing context wrapped around a device context for the length of one operation.
class HostDC {
 public:
  // 0 when the context is unusable.
  virtual int BeginDraw(int a, int b) = 0;
  virtual void SetColourEntry(int index, ui::Colour colour) = 0;
  virtual void EndDraw() = 0;
  virtual void Release() = 0;

 protected:
  virtual ~HostDC() = default;
};

// Wraps dc for drawing inside rect; the caller releases the result. dc must outlive it.
HostDC* WrapDC(ui::DeviceContext& dc, const ui::Rect& rect, int flags);

// A text style: a record of up to 240 bytes whose height is the double at byte 16.
struct TextStyle {
  alignas(8) std::byte bytes[240];
  double Height() const;
  void SetHeight(double height);
};

// ConstructTextStyle(style, 5.0, 0.0, 0.0, 0.0, 2, 1, 0, 0, 0.0, 0.0, 0): height 5, width
// factor, slant, angle; alignment, font, flags; spacing; reserved.
void ConstructTextStyle(TextStyle& style, double height, double widthFactor, double slant,
                        double angle, int alignment, int font, int flags1, int flags2,
                        double spacing, double reserved, int reserved2);
void DestroyTextStyle(TextStyle& style);

class TextWriter {
 public:
  // Draws text with its insertion point at drawing point (x, y), in the style's height in drawing
  // units, through the view's scale and origin, into the host context's rectangle.
  virtual void WriteText(const std::wstring& text, int a, HostDC& context, View& view, double x,
                         double y, double x2, double y2, int b, const TextStyle& style,
                         int c) = 0;
  // Width and height of text in drawing units at a scale (pixels per drawing unit).
  virtual void MeasureText(const std::wstring& text, double& width, double& height, double scale,
                           const TextStyle& style) = 0;

 protected:
  virtual ~TextWriter() = default;
};

// The host's text writer; owned by the host.
TextWriter* GetTextWriter();

// The host's context object; callers query it once and do not use the answer.
class HostContext {
 public:
  virtual int Query() = 0;

 protected:
  virtual ~HostContext() = default;
};
HostContext* GetHostContext();

}  // namespace glb::host
