// Message boxes: answered by the test automation when it is on, shown by the window system.
#include "platform/ui/message_box.h"

#include <cstdio>

#include "platform/text/codec.h"
#include "platform/ui/backend.h"
#include "platform/ui/testing/answers.h"
#include "platform/ui/window_system.h"

namespace glb::ui {

int ShowMessageBox(const std::wstring& text, MessageButtons buttons, MessageIcon icon,
                   const std::wstring& caption, const Window* parent) {
  const int escape = buttons == MessageButtons::OkCancel ? kIdCancel : kIdOk;
  const MessageBoxShown shown{text, caption.empty() ? kApplicationName : caption, buttons, icon};
  // Offscreen without the automation no one can answer: the text goes to standard error, without
  // starting the window system when it is not running yet.
  const bool automated = testing::AutomationEnabled();
  const auto unanswered = [&shown, escape] {
    std::fprintf(stderr, "%s: %s\n", text::ToUtf8(shown.caption).c_str(),
                 text::ToUtf8(shown.text).c_str());
    return escape;
  };
  if (!automated && OffscreenWanted()) return unanswered();
  if (!StartWindowSystem()) return escape;
  if (!automated && Headless()) return unanswered();  // a display that could not be opened
  std::optional<int> answer;
  if (automated) {
    answer = testing::TakeMessageBoxAnswer(shown);
    if (!answer) return escape;
  }
  return RunningBackend()->RunMessageBox(shown, PeerOf(parent), answer);
}

}  // namespace glb::ui
