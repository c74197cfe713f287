// The Qt widget behind a window peer, for parenting modal windows and grabbing pictures.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/ui/backend.h"

namespace glb::ui::qt {

// Implemented by every peer of this backend: dialogs, controls, canvas windows.
class WidgetPeer {
 public:
  virtual QWidget* Widget() const = 0;

 protected:
  ~WidgetPeer() = default;
};

// The widget of a peer; null for none.
QWidget* WidgetOf(const WindowPeer* peer);

// The parent for a modal window: the window of parent's widget, else the application's active
// modal or active window.
QWidget* ModalParent(const WindowPeer* parent);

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
