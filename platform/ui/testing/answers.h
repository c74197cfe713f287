// The layer's side of the test automation: modal windows take their queued answers.
#pragma once

#include <optional>
#include <string>

#include "platform/ui/file_dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/testing/automation.h"

namespace glb::ui::testing {

// The next queued answer when it is for this kind of window; otherwise the failure is reported
// (nothing queued, or an answer for something else, which stays queued) and nothing returned.
// Each also records what was shown. Only while AutomationEnabled().
std::optional<int> TakeMessageBoxAnswer(const MessageBoxShown& shown);
std::optional<std::optional<std::wstring>> TakeFileDialogAnswer(const FileDialogOptions& shown);
std::optional<DialogScript> TakeDialogScript(int templateId);

}  // namespace glb::ui::testing
