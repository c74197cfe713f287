// Push buttons and one-line edits.
#include "platform/ui/controls.h"

#include "platform/ui/dialog_run.h"

namespace glb::ui {

bool Button::CanBindTo(ControlKind kind, std::uint32_t) const {
  return kind == ControlKind::PushButton;
}

void Edit::SelectAll() {
  if (Site()) Site()->Peer().SelectAll();
}

bool Edit::CanBindTo(ControlKind kind, std::uint32_t) const {
  return kind == ControlKind::Edit;
}

}  // namespace glb::ui
