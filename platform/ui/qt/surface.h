// The backing image of one widget: what device contexts draw into and painting shows.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <memory>

#include "platform/ui/device_context.h"

class QPainter;

namespace glb::ui::qt {

class Surface {
 public:
  // background fills the image where nothing has been drawn yet.
  Surface(QWidget* widget, QColor background);

  // The image at the widget's current size. Allocated on first use (a hidden widget gets no
  // resize event); when the widget has changed size, the drawn content is kept where it fits.
  QImage& Image();
  // Schedules a repaint of part of the widget (nothing once the widget is gone).
  void Changed(const QRect& area);
  // Draws the exposed part of the image; used by the widget's paint event.
  void Paint(QPainter& painter, const QRect& exposed);
  // Fills the whole image with the background colour.
  void Clear();
  QWidget* Widget() const { return m_widget.data(); }

 private:
  QPointer<QWidget> m_widget;
  QImage m_image;
  QColor m_background;
};

// A device context drawing into a surface. The surface stays alive as long as the context.
std::unique_ptr<DeviceContext> MakeDeviceContext(std::shared_ptr<Surface> surface);

}  // namespace glb::ui::qt
