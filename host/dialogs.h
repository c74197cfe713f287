// The host's dialog services: the one-line input dialog, the symbol dialog and the dialog icon.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/icon.h"
#include "platform/ui/window.h"

namespace glb::host {

// Modes of the input dialog.
inline constexpr int kInputText = 0;
inline constexpr int kInputNumber = 2;

// A modal one-line input dialog: a title, a prompt, a field, confirm and cancel buttons.
class InputDialog {
 public:
  // The initial content of the field; a value is shown in its shortest exact form ("12.5").
  virtual void SetInputText(std::wstring_view text) = 0;
  virtual void SetInputValue(double value) = 0;
  // Runs the dialog modally over the active window: 1 confirmed, 2 cancelled. In number mode
  // a text that is no decimal number is refused with a message and the dialog stays open. The
  // dialog may be run again; it starts with the text it ended with.
  virtual int RunInputDialog() = 0;
  // The text of the field as last confirmed (or as set, before and after a cancel).
  virtual std::wstring GetInputText() const = 0;
  // The number of the text (number mode); 0 when the text is no number.
  virtual double GetInputValue() const = 0;
  // Ends the object.
  virtual void DestroyInputDialog() = 0;

 protected:
  virtual ~InputDialog() = default;
};

// A new input dialog, owned by the caller until its DestroyInputDialog. mode is kInputText or
// kInputNumber (any other value is taken as text); reserved is 0.
InputDialog* ConstructInputDialog(std::wstring_view title, std::wstring_view prompt,
                                  std::wstring_view confirmCaption, std::wstring_view cancelCaption,
                                  int mode, int reserved);

// The symbol dialog: lists the symbol drawing files (*.gdf) that the host keeps in
// <root>/Symbols/<kind>/ by name; an empty or missing folder shows an empty list.
class SymbolDialog {
 public:
  // Runs modally: 1 when the user confirmed (ChosenPath is then the chosen file, or "" when
  // none was selected), 2 when cancelled.
  virtual int RunSymbolDialog() = 0;
  // The full native path of the chosen file; "" before a choice.
  virtual const std::wstring& ChosenPath() const = 0;
  // Ends the object.
  virtual void DestroySymbolDialog() = 0;

 protected:
  virtual ~SymbolDialog() = default;
};

// A new symbol dialog of kind 1 or 2 (another kind lists the folder of that number) over parent
// (may be null), owned by the caller until its DestroySymbolDialog.
SymbolDialog* ConstructSymbolDialog(int kind, const ui::Window* parent);

// The icon dialogs show as their small icon.
ui::Icon GetDialogIcon();

}  // namespace glb::host
