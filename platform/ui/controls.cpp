// Push buttons and one-line edits.
#include "platform/ui/controls.h"

#include <QLineEdit>

#include "platform/ui/qt/dialog_run.h"

namespace glb::ui {

bool Button::CanBindTo(ControlKind kind, std::uint32_t) const {
  return kind == ControlKind::PushButton;
}

void Edit::SelectAll() {
  if (Site())
    if (auto* edit = qobject_cast<QLineEdit*>(Site()->Widget())) edit->selectAll();
}

bool Edit::CanBindTo(ControlKind kind, std::uint32_t) const {
  return kind == ControlKind::Edit;
}

}  // namespace glb::ui
