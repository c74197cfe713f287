// The window layer's side of the test automation: modal windows take their queued answers.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <string>

#include "platform/ui/file_dialog.h"
#include "platform/ui/message_box.h"

namespace glb::ui::testing {
class DialogDriver;
}

namespace glb::ui::qt {

bool AutomationOn();

// The next queued answer when it is for this kind of window; otherwise the failure is reported
// (nothing queued, or an answer for something else, which stays queued) and nothing returned.
// Each also records what was shown.
std::optional<int> TakeMessageBoxAnswer(const MessageBoxShown& shown);
std::optional<std::optional<std::wstring>> TakeFileDialogAnswer(const FileDialogOptions& shown);
std::optional<std::function<void(testing::DialogDriver&)>> TakeDialogScript(int templateId);

// Runs a modal dialog whose script answers it from inside its loop: the script runs once the
// dialog is shown and its events are processed. A dialog still open after the script, or
// after the watchdog's time (GLB_UI_WATCHDOG_MS, default 20000), is a failure and is closed with
// closeResult. Returns exec's result.
int ExecAnswered(QDialog& dialog, const std::function<void()>& script, const std::string& what,
                 int closeResult);

}  // namespace glb::ui::qt
