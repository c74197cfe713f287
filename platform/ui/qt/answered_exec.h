// Modal loops answered by the test automation, with a watchdog.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

namespace glb::ui::qt {

// Runs a modal dialog whose script answers it from inside its loop: the script runs once the
// dialog is shown and its events are processed. A dialog still open after the script, or
// after the watchdog's time (GLB_UI_WATCHDOG_MS, default 20000), is a failure
// (testing::ReportFailure) and is closed with closeResult. Returns exec's result.
int ExecAnswered(QDialog& dialog, const std::function<void()>& script, const std::string& what,
                 int closeResult);

}  // namespace glb::ui::qt
