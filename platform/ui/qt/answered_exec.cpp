// Modal loops answered by the test automation, with a watchdog.
#include "platform/ui/qt/answered_exec.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <cstdlib>

#include "platform/ui/testing/automation.h"
#include "platform/ui/window_system.h"

namespace glb::ui::qt {
namespace {

int WatchdogMilliseconds() {
  const char* value = std::getenv("GLB_UI_WATCHDOG_MS");
  const int ms = value ? std::atoi(value) : 0;
  return ms > 0 ? ms : 20000;
}

}  // namespace

int ExecAnswered(QDialog& dialog, const std::function<void()>& script, const std::string& what,
                 int closeResult) {
  QPointer<QDialog> guard(&dialog);
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, &dialog, [guard, what, closeResult] {
    if (!guard || !guard->isVisible()) return;
    testing::ReportFailure(what + " still open after " + std::to_string(WatchdogMilliseconds()) +
                           " ms");
    // Modal windows that opened on top of it (a warning of the window system's own) go too.
    while (QWidget* top = QApplication::activeModalWidget()) {
      auto* modal = qobject_cast<QDialog*>(top);
      if (!modal || modal == guard) break;
      modal->done(QDialog::Rejected);
    }
    guard->done(closeResult);
  });
  watchdog.start(WatchdogMilliseconds());
  QTimer::singleShot(0, &dialog, [guard, script, what, closeResult] {
    ProcessEvents();
    if (guard && guard->isVisible()) script();
    if (guard && guard->isVisible()) {
      testing::ReportFailure(what + " was left open by its script");
      guard->done(closeResult);
    }
  });
  return dialog.exec();
}

}  // namespace glb::ui::qt
