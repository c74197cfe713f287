// The standard report of the window layer's exception.
#include "platform/ui/error.h"

#include "platform/text/codec.h"
#include "platform/ui/message_box.h"

namespace glb::ui {

void ReportError(const Error& error) {
  ShowMessageBox(text::FromUtf8(error.what()), MessageButtons::Ok, MessageIcon::Stop);
}

}  // namespace glb::ui
