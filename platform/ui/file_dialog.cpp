// The file-open dialog: answered by the test automation when it is on, shown by the window
// system.
#include "platform/ui/file_dialog.h"

#include "platform/ui/backend.h"
#include "platform/ui/testing/answers.h"
#include "platform/ui/window_system.h"

namespace glb::ui {

std::optional<std::wstring> RunFileOpenDialog(const FileDialogOptions& options,
                                              const Window* parent) {
  // Offscreen without the automation no one can answer: nothing chosen, without starting the
  // window system when it is not running yet.
  const bool automated = testing::AutomationEnabled();
  if (!automated && OffscreenWanted()) return std::nullopt;
  if (!StartWindowSystem()) return std::nullopt;
  if (!automated && Headless()) return std::nullopt;  // a display that could not be opened
  std::optional<std::optional<std::wstring>> answer;
  if (automated) {
    answer = testing::TakeFileDialogAnswer(options);
    if (!answer) return std::nullopt;
  }
  return RunningBackend()->RunFileOpenDialog(options, PeerOf(parent), answer);
}

}  // namespace glb::ui
