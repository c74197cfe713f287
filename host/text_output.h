// The host's text output: texts drawn into a device context, placed and scaled by a view.
#pragma once

#include <cstddef>
#include <string>

#include "host/view.h"
#include "platform/ui/device_context.h"
#include "platform/ui/types.h"

namespace glb::host {

// A host drawing context wrapped around a device context for the length of one operation.
// Texts are drawn only between a successful BeginDraw and EndDraw, in colour entry 255 (black
// until set), clipped to the context's rectangle.
class HostDC {
 public:
  // 1 when drawing can start; 0 when the context is unusable (an empty rectangle).
  virtual int BeginDraw(int a, int b) = 0;
  // Sets one of the 256 colour entries; other indexes are ignored.
  virtual void SetColourEntry(int index, ui::Colour colour) = 0;
  virtual void EndDraw() = 0;
  virtual void Release() = 0;

 protected:
  virtual ~HostDC() = default;
};

// Wraps dc for drawing inside rect (client pixels of dc's window); never null. The caller
// releases the result; dc must outlive it.
HostDC* WrapDC(ui::DeviceContext& dc, const ui::Rect& rect, int flags);

// A text style: a record of up to 240 bytes whose height is the double at byte 16. Layout:
// int32 alignment at 0, font at 4, flags at 8 and 12; doubles height at 16, width factor at 24,
// slant at 32, angle at 40, spacing at 48, reserved at 56; int32 reserved at 64; zeros after.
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
  // units, through the view's scale and origin, into the host context's rectangle: the drawing
  // point (X0, Y0) of the view is the rectangle's lower-left corner, so (x, y) lies at pixel
  // (left + (x - X0) * scale, bottom - (y - Y0) * scale), truncated. The insertion point is the
  // left end of the baseline; the font's em is the height. Texts under one pixel high or over
  // 4096 are not drawn. Sets the device context's text colour and clip to the context's.
  // x2, y2, a, b and c are the host's and unused here; the style's angle and slant are kept in
  // the record, the text is drawn upright. Does nothing with a context not made by WrapDC or
  // outside BeginDraw and EndDraw.
  virtual void WriteText(const std::wstring& text, int a, HostDC& context, View& view, double x,
                         double y, double x2, double y2, int b, const TextStyle& style, int c) = 0;
  // Width and height of text in drawing units at a scale (pixels per drawing unit): the width it
  // is drawn with at that scale, and the style's height. A scale at which it would not be drawn
  // measures it in proportion to its height.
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
  // 1: the host's drawing services are there.
  virtual int Query() = 0;

 protected:
  virtual ~HostContext() = default;
};
HostContext* GetHostContext();

}  // namespace glb::host
