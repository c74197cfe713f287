// The fonts of the window layer.
#include "platform/ui/qt/fonts.h"

#include <QFontMetrics>
#include <QStringList>
#include <cmath>

#include "platform/ui/backend.h"
#include "platform/ui/qt/strings.h"

namespace glb::ui::qt {
namespace {

// Families that hold the Chinese characters of the interface, best first; the first one the
// machine has is used, the others are fallbacks (the set-up installs WenQuanYi Micro Hei).
QStringList CjkFamilies() {
  return {"WenQuanYi Micro Hei", "Noto Sans CJK SC", "Source Han Sans SC", "Droid Sans Fallback",
          "AR PL UMing CN"};
}

// Windows dialog faces and the Chinese system faces: none exists here, all stand for the
// interface's font.
bool IsSystemDialogFace(const QString& face) {
  static const QStringList faces{"MS Shell Dlg", "MS Shell Dlg 2", "MS Sans Serif", "System",
                                 "Tahoma",       "SimSun",         "宋体",          "NSimSun"};
  return face.isEmpty() || faces.contains(face, Qt::CaseInsensitive);
}

}  // namespace

QFont DeviceFont(int pixelHeight) {
  QFont font;
  font.setFamilies(CjkFamilies());
  font.setPixelSize(pixelHeight > 0 ? pixelHeight : kDefaultFontPixels);
  font.setStyleStrategy(QFont::NoAntialias);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

QFont DialogFont(const std::wstring& face, int points) {
  const QString family = ToQt(face);
  QStringList families = CjkFamilies();
  if (!IsSystemDialogFace(family)) families.prepend(family);
  QFont font;
  font.setFamilies(families);
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
  return font;
}

Size MeasureText(const std::wstring& text, int pixelHeight) {
  const int em = pixelHeight > 0 ? pixelHeight : kDefaultFontPixels;
  const QFontMetrics metrics(DeviceFont(em));
  return {metrics.horizontalAdvance(ToQt(text)), pixelHeight > 0 ? em : metrics.height()};
}

Size DialogBaseUnits(std::wstring_view face, int points) {
  const QFontMetrics metrics(DialogFont(std::wstring(face), points));
  const int letters = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  return {(letters / 26 + 1) / 2, metrics.height()};
}

}  // namespace glb::ui::qt
