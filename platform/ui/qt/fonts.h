// The fonts of the window layer: CJK-capable families for dialogs and device contexts.
#pragma once

#include <QFont>
#include <string>

namespace glb::ui::qt {

// Pixel height of the device contexts' default font.
inline constexpr int kDefaultDcFontPixels = 16;

// The font device contexts draw text in: em of pixelHeight pixels, no antialiasing (so pixel
// results are exact and inverting twice restores). pixelHeight 0 gives the default font.
QFont DeviceFont(int pixelHeight);

// The font of a dialog template: the face (a Windows dialog face such as "MS Shell Dlg" maps to
// the CJK-capable families) at the point size, as pixels at 96 dots per inch, so that metrics do
// not depend on the screen's resolution.
QFont DialogFont(const std::wstring& face, int points);

}  // namespace glb::ui::qt
