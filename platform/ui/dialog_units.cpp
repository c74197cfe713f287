// Dialog units to pixels.
#include "platform/ui/dialog_units.h"

#include "platform/ui/backend.h"

namespace glb::ui {
namespace {

// value × numerator / denominator rounded to the nearest integer, halves away from zero.
int Scale(int value, int numerator, int denominator) {
  const long long product = static_cast<long long>(value) * numerator;
  const long long half = denominator / 2;
  return static_cast<int>(product >= 0 ? (product + half) / denominator
                                       : -((-product + half) / denominator));
}

}  // namespace

Size DialogBaseUnits(std::wstring_view fontFace, int fontPoints) {
  Backend* backend = RunningBackend();
  if (!backend || backend->Headless()) return kHeadlessBaseUnits;
  return backend->DialogBaseUnits(fontFace, fontPoints);
}

Rect DialogUnitsToPixels(int x, int y, int width, int height, Size base) {
  const int left = Scale(x, base.cx, 4), top = Scale(y, base.cy, 8);
  return {left, top, left + Scale(width, base.cx, 4), top + Scale(height, base.cy, 8)};
}

}  // namespace glb::ui
