// The Qt widget behind a window of the layer, for parenting dialogs and grabbing pictures.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/ui/window.h"

namespace glb::ui::qt {

// Implemented by windows of the layer that are neither dialogs nor controls (canvas windows).
class WidgetBacked {
 public:
  virtual QWidget* Widget() const = 0;

 protected:
  ~WidgetBacked() = default;
};

// The widget of a window: a running dialog's, a bound control's, a canvas window's; null for
// others (a recording window, an unbound control, none given).
QWidget* WidgetOf(const Window* window);

// The parent for a modal window: the widget of parent, else the application's active window.
QWidget* ModalParent(const Window* parent);

// Gives the activation back to the window that had it when a modal window closes (a window
// manager does that on a display; the offscreen platform does not).
class KeepActiveWindow {
 public:
  KeepActiveWindow();
  ~KeepActiveWindow();
  KeepActiveWindow(const KeepActiveWindow&) = delete;
  KeepActiveWindow& operator=(const KeepActiveWindow&) = delete;

 private:
  QPointer<QWidget> m_active;
};

}  // namespace glb::ui::qt
