// Icons of the layer as Qt icons.
#include "platform/ui/qt/icon_image.h"

#include <QImage>
#include <QPixmap>

namespace glb::ui::qt {

QIcon ToQIcon(const Icon& icon) {
  if (icon.IsNull()) return {};
  QImage image(icon.Width(), icon.Height(), QImage::Format_ARGB32);
  for (int y = 0; y < icon.Height(); ++y)
    for (int x = 0; x < icon.Width(); ++x)
      image.setPixel(x, y, icon.Pixel(x, y));
  return QIcon(QPixmap::fromImage(image));
}

}  // namespace glb::ui::qt
