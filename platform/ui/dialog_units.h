// Dialog units: template rectangles converted to pixels with the base units of a dialog font.
#pragma once

#include <string_view>

#include "platform/ui/types.h"

namespace glb::ui {

// The base units offscreen, fixed so that layouts never depend on the fonts a machine has: those
// of the interface font (WenQuanYi Micro Hei at 9 points, 12 pixels), so a dialog on a display
// with the set-up's fonts looks the same.
inline constexpr Size kHeadlessBaseUnits{7, 14};

// Horizontal and vertical base units of a dialog font: the average width of the 52 Latin
// letters, rounded, and the font's height. kHeadlessBaseUnits offscreen.
Size DialogBaseUnits(std::wstring_view fontFace, int fontPoints);

// A rectangle given as left, top, width and height in dialog units, in pixels: a horizontal
// value v becomes v × base.cx / 4 and a vertical one v × base.cy / 8, each rounded to the nearest
// integer (halves away from zero); the right and bottom edges are left + width and top + height.
Rect DialogUnitsToPixels(int x, int y, int width, int height, Size base);

}  // namespace glb::ui
