// The backing image of one widget.
#include "platform/ui/qt/surface.h"

#include <QPainter>

namespace glb::ui::qt {

Surface::Surface(QWidget* widget, QColor background) : m_widget(widget), m_background(background) {}

QImage& Surface::Image() {
  const QSize size = m_widget ? m_widget->size() : m_image.size();
  if (m_image.isNull() || m_image.size() != size) {
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(m_background);
    if (!m_image.isNull()) {
      QPainter painter(&image);
      painter.drawImage(0, 0, m_image);
    }
    m_image = std::move(image);
  }
  return m_image;
}

void Surface::Changed(const QRect& area) {
  if (m_widget && !area.isEmpty()) m_widget->update(area);
}

void Surface::Paint(QPainter& painter, const QRect& exposed) {
  const QImage& image = Image();
  painter.drawImage(exposed.topLeft(), image, exposed);
}

void Surface::Clear() {
  Image().fill(m_background);
  if (m_widget) m_widget->update();
}

}  // namespace glb::ui::qt
