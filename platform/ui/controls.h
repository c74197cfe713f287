// Simple controls: push buttons and one-line edits (their text is the Control's).
#pragma once

#include "platform/ui/control.h"

namespace glb::ui {

class Button : public Control {
 public:
  bool CanBindTo(ControlKind kind, std::uint32_t styles) const override;
};

class Edit : public Control {
 public:
  // Selects the whole text.
  void SelectAll();
  bool CanBindTo(ControlKind kind, std::uint32_t styles) const override;
};

}  // namespace glb::ui
