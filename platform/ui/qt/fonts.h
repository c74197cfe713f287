// The fonts of the window layer: CJK-capable families for dialogs and device contexts.
#pragma once

#include <QFont>
#include <string>
#include <string_view>

#include "platform/ui/types.h"

namespace glb::ui::qt {

// The font device contexts draw text in: em of pixelHeight pixels, no antialiasing (so pixel
// results are exact and inverting twice restores). pixelHeight 0 gives the default font.
QFont DeviceFont(int pixelHeight);

// The font of a dialog template: the face (a Windows dialog face such as "MS Shell Dlg" maps to
// the CJK-capable families) at the point size, as pixels at 96 dots per inch, so that metrics do
// not depend on the screen's resolution.
QFont DialogFont(const std::wstring& face, int points);

// Width and height of text in the device font (TextOutScaled at pixelHeight, TextOut for 0).
Size MeasureText(const std::wstring& text, int pixelHeight);
// The base units of a dialog font: the average width of the 52 Latin letters, rounded, and the
// font's height.
Size DialogBaseUnits(std::wstring_view face, int points);

}  // namespace glb::ui::qt
