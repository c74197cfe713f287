// Device contexts: the classic integer drawing API on a window's backing image.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/types.h"

namespace glb::ui {

enum class PenStyle { Solid, Dash, DashDot };

struct Pen {
  PenStyle style = PenStyle::Solid;
  int width = 1;
  Colour colour;
  bool operator==(const Pen&) const = default;
};

struct Brush {
  Colour colour{255, 255, 255};
  bool operator==(const Brush&) const = default;
};

enum class RasterOp { Copy, Invert };

// Draws into one window's backing image and schedules a repaint; released by destruction.
// A line from A to B covers A and leaves out B; Rectangle covers left..right-1, top..bottom-1.
class DeviceContext {
 public:
  virtual ~DeviceContext() = default;

  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;
  // Border with the current pen, inside filled with the current brush.
  virtual void Rectangle(int left, int top, int right, int bottom) = 0;
  virtual void FillRect(const Rect& rect, const Brush& brush) = 0;
  virtual void FocusRect(const Rect& rect) = 0;

  // Selecting returns the object that was selected before, for restoring it.
  virtual Pen SelectPen(const Pen& pen) = 0;
  virtual Brush SelectBrush(const Brush& brush) = 0;

  // Intersects the clip region with a rectangle.
  virtual void IntersectClipRect(const Rect& rect) = 0;
  virtual RasterOp SetRasterOp(RasterOp op) = 0;

  virtual void SetTextColour(Colour colour) = 0;
  // Draws text in the default font with its top-left corner at (x, y).
  virtual void TextOut(int x, int y, const std::wstring& text) = 0;
};

// Makes a pen for one drawing operation; throws Error when the pen cannot be made.
Pen CreatePen(PenStyle style, int width, Colour colour);

}  // namespace glb::ui
