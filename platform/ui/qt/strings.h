// Conversions between the layer's wide texts and Qt's strings.
#pragma once

#include <QString>
#include <string>

namespace glb::ui::qt {

inline QString ToQt(const std::wstring& text) {
  return QString::fromStdWString(text);
}
inline std::wstring FromQt(const QString& text) {
  return text.toStdWString();
}

}  // namespace glb::ui::qt
