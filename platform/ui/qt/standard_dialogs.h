// The message box and the file-open dialog on Qt.
#pragma once

#include <optional>
#include <string>

#include "platform/ui/backend.h"

namespace glb::ui::qt {

// Shows a message box over parent; answer: the button the test automation presses.
int RunMessageBox(const MessageBoxShown& box, const WindowPeer* parent, std::optional<int> answer);
// Shows the file-open dialog over parent; answer: the name the test automation types, or
// nothing to cancel.
std::optional<std::wstring> RunFileOpenDialog(const FileDialogOptions& options,
                                              const WindowPeer* parent,
                                              std::optional<std::optional<std::wstring>> answer);

}  // namespace glb::ui::qt
