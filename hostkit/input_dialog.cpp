// The host's one-line input dialog.
#include "hostkit/input_dialog.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "host/dialogs.h"
#include "hostkit/dialog_resources.h"
#include "platform/text/codec.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/testing/automation.h"
#include "platform/ui/testing/dialog_driver.h"

namespace glb::hostkit {
namespace {

// A decimal number, blanks around it allowed; not "inf" or "nan".
std::optional<double> ParseNumber(std::wstring_view text) {
  const auto blank = [](wchar_t c) { return c == L' ' || c == L'\t'; };
  while (!text.empty() && blank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && blank(text.back()))
    text.remove_suffix(1);
  if (!text.empty() && text.front() == L'+') text.remove_prefix(1);
  std::string narrow;
  for (wchar_t c : text) {
    if (c > 0x7f) return std::nullopt;
    narrow += static_cast<char>(c);
  }
  double value = 0;
  const char* end = narrow.data() + narrow.size();
  const auto [ptr, error] = std::from_chars(narrow.data(), end, value);
  if (narrow.empty() || error != std::errc() || ptr != end || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::wstring FormatNumber(double value) {
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? text::FromUtf8(std::string_view(buffer, end - buffer)) : L"0";
}

class InputForm final : public ui::Dialog {
 public:
  InputForm(const std::wstring& title, const std::wstring& prompt, const std::wstring& confirm,
            const std::wstring& cancel, bool number, std::wstring text)
      : Dialog(kInputDialogTemplate, nullptr, &HostResources()),
        m_title(title),
        m_prompt(prompt),
        m_confirm(confirm),
        m_cancel(cancel),
        m_number(number),
        m_text(std::move(text)) {}

  const std::wstring& Text() const { return m_text; }

 protected:
  void ExchangeData(ui::DataExchange& dx) override {
    dx.Bind(kInputPrompt, m_promptLabel);
    dx.Bind(kInputEdit, m_edit);
    dx.Bind(ui::kIdOk, m_confirmButton);
    dx.Bind(ui::kIdCancel, m_cancelButton);
    dx.Text(kInputEdit, m_text);
  }

  bool OnInitDialog() override {
    Dialog::OnInitDialog();
    SetCaption(m_title);
    SetSmallIcon(host::GetDialogIcon());
    m_promptLabel.SetText(m_prompt);
    if (!m_confirm.empty()) m_confirmButton.SetText(m_confirm);
    if (!m_cancel.empty()) m_cancelButton.SetText(m_cancel);
    m_edit.SetFocus();
    m_edit.SelectAll();
    return false;
  }

  void OnOK() override {
    if (!UpdateData(true)) return;
    if (m_number && !ParseNumber(m_text)) {
      ui::ShowMessageBox(L"“" + m_text + L"” 不是数值，请输入一个数。", ui::MessageButtons::Ok,
                         ui::MessageIcon::Stop, m_title);
      m_edit.SetFocus();
      m_edit.SelectAll();
      return;
    }
    EndDialog(ui::kIdOk);
  }

 private:
  std::wstring m_title, m_prompt, m_confirm, m_cancel;
  bool m_number;
  std::wstring m_text;
  ui::Control m_promptLabel;
  ui::Edit m_edit;
  ui::Button m_confirmButton, m_cancelButton;
};

class HostInputDialog final : public host::InputDialog {
 public:
  HostInputDialog(std::wstring_view title, std::wstring_view prompt, std::wstring_view confirm,
                  std::wstring_view cancel, int mode)
      : m_title(title),
        m_prompt(prompt),
        m_confirm(confirm),
        m_cancel(cancel),
        m_number(mode == host::kInputNumber) {}

  void SetInputText(std::wstring_view text) override { m_text = text; }
  void SetInputValue(double value) override { m_text = FormatNumber(value); }

  int RunInputDialog() override {
    InputForm form(m_title, m_prompt, m_confirm, m_cancel, m_number, m_text);
    if (form.DoModal() != ui::kIdOk) return ui::kIdCancel;
    m_text = form.Text();
    return ui::kIdOk;
  }

  std::wstring GetInputText() const override { return m_text; }
  double GetInputValue() const override { return ParseNumber(m_text).value_or(0.0); }
  void DestroyInputDialog() override { delete this; }

 private:
  std::wstring m_title, m_prompt, m_confirm, m_cancel;
  bool m_number;
  std::wstring m_text;
};

}  // namespace

void ExpectInputDialog(std::optional<std::wstring> typed, int answer) {
  ui::testing::ExpectDialog(kInputDialogTemplate, [typed, answer](ui::testing::DialogDriver& d) {
    if (typed) d.TypeText(kInputEdit, *typed);
    d.Click(answer == ui::kIdOk ? ui::kIdOk : ui::kIdCancel);
  });
}

}  // namespace glb::hostkit

namespace glb::host {

InputDialog* ConstructInputDialog(std::wstring_view title, std::wstring_view prompt,
                                  std::wstring_view confirmCaption, std::wstring_view cancelCaption,
                                  int mode, int) {
  return new hostkit::HostInputDialog(title, prompt, confirmCaption, cancelCaption, mode);
}

}  // namespace glb::host
