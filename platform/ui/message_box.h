// Message boxes: a text, a caption, OK or OK and Cancel, the stop icon or none.
#pragma once

#include <string>

#include "platform/ui/types.h"
#include "platform/ui/window.h"

namespace glb::ui {

enum class MessageButtons { Ok, OkCancel };
enum class MessageIcon { None, Stop };

// What a message box showed (kept by the test automation).
struct MessageBoxShown {
  std::wstring text, caption;
  MessageButtons buttons = MessageButtons::Ok;
  MessageIcon icon = MessageIcon::None;
};

// Shows a modal message box over parent (or the active window) and returns kIdOk or kIdCancel;
// Escape and closing give kIdCancel, or kIdOk when OK is the only button. An empty caption shows
// the application's name. Under the test automation the box takes the next queued answer;
// offscreen without it (no one to answer) the text goes to standard error and the box returns
// what Escape would.
int ShowMessageBox(const std::wstring& text, MessageButtons buttons = MessageButtons::Ok,
                   MessageIcon icon = MessageIcon::None, const std::wstring& caption = {},
                   const Window* parent = nullptr);

}  // namespace glb::ui
