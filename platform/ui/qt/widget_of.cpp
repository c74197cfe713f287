// The Qt widget behind a window of the layer.
#include "platform/ui/qt/widget_of.h"

#include <QApplication>

#include "platform/ui/qt/dialog_run.h"

namespace glb::ui::qt {

QWidget* WidgetOf(const Window* window) {
  if (!window) return nullptr;
  if (const auto* dialog = dynamic_cast<const Dialog*>(window)) {
    const DialogRun* run = DialogRun::Of(*dialog);
    return run ? static_cast<QWidget*>(&run->Widget()) : nullptr;
  }
  if (const auto* control = dynamic_cast<const Control*>(window)) {
    const ControlSite* site = ControlSite::Of(*control);
    return site ? site->Widget() : nullptr;
  }
  if (const auto* backed = dynamic_cast<const WidgetBacked*>(window)) return backed->Widget();
  return nullptr;
}

QWidget* ModalParent(const Window* parent) {
  if (QWidget* widget = WidgetOf(parent)) return widget->window();
  return QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                           : QApplication::activeWindow();
}

KeepActiveWindow::KeepActiveWindow() : m_active(QApplication::activeWindow()) {}

KeepActiveWindow::~KeepActiveWindow() {
  if (m_active && m_active->isVisible()) m_active->activateWindow();
}

}  // namespace glb::ui::qt
