// The Qt widget behind a window peer.
#include "platform/ui/qt/widget_of.h"

#include <QApplication>

namespace glb::ui::qt {

QWidget* WidgetOf(const WindowPeer* peer) {
  const auto* backed = dynamic_cast<const WidgetPeer*>(peer);
  return backed ? backed->Widget() : nullptr;
}

QWidget* ModalParent(const WindowPeer* parent) {
  if (QWidget* widget = WidgetOf(parent)) return widget->window();
  return QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                           : QApplication::activeWindow();
}

KeepActiveWindow::KeepActiveWindow() : m_active(QApplication::activeWindow()) {}

KeepActiveWindow::~KeepActiveWindow() {
  if (m_active && m_active->isVisible()) m_active->activateWindow();
}

}  // namespace glb::ui::qt
