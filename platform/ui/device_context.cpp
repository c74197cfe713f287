// Pens, the default scaled text of a device context, and text measurement.
#include "platform/ui/device_context.h"

#include <string>

#include "platform/ui/backend.h"
#include "platform/ui/error.h"

namespace glb::ui {

Pen CreatePen(PenStyle style, int width, Colour colour) {
  constexpr int kMaxWidth = 4096;
  if (width < 0 || width > kMaxWidth)
    throw Error("无法创建宽度为 " + std::to_string(width) + " 像素的画笔。");
  return Pen{style, width == 0 ? 1 : width, colour};
}

void DeviceContext::TextOutScaled(int x, int baselineY, const std::wstring& text, int pixelHeight) {
  TextOut(x, baselineY - std::max(pixelHeight, 1), text);
}

Size MeasureTextPixels(const std::wstring& text, int pixelHeight) {
  if (Backend* backend = RunningBackend()) return backend->MeasureText(text, pixelHeight);
  const int em = pixelHeight > 0 ? pixelHeight : kDefaultFontPixels;
  int halves = 0;
  for (wchar_t c : text)
    halves += c >= 0x2e80 ? 2 : 1;
  return {(halves * em + 1) / 2, em};
}

}  // namespace glb::ui
