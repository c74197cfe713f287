// Message boxes on Qt, answered by the test automation when it is on.
#include "platform/ui/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <cstdio>

#include "platform/text/codec.h"
#include "platform/ui/qt/automation.h"
#include "platform/ui/qt/strings.h"
#include "platform/ui/qt/widget_of.h"
#include "platform/ui/window_system.h"

namespace glb::ui {

int ShowMessageBox(const std::wstring& text, MessageButtons buttons, MessageIcon icon,
                   const std::wstring& caption, const Window* parent) {
  const int escape = buttons == MessageButtons::OkCancel ? kIdCancel : kIdOk;
  if (!StartWindowSystem()) return escape;
  const QString title =
      caption.empty() ? QApplication::applicationDisplayName() : qt::ToQt(caption);
  std::optional<int> answer;
  if (qt::AutomationOn()) {
    answer = qt::TakeMessageBoxAnswer({text, title.toStdWString(), buttons, icon});
    if (!answer) return escape;
  } else if (Headless()) {
    std::fprintf(stderr, "%s: %s\n", title.toUtf8().constData(), text::ToUtf8(text).c_str());
    return escape;
  }

  QMessageBox box(
      icon == MessageIcon::Stop ? QMessageBox::Critical : QMessageBox::NoIcon, title,
      qt::ToQt(text),
      buttons == MessageButtons::OkCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok,
      qt::ModalParent(parent));
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(buttons == MessageButtons::OkCancel ? QMessageBox::Cancel : QMessageBox::Ok);
  const qt::KeepActiveWindow keepActive;
  if (answer) {
    const QMessageBox::StandardButton press =
        *answer == kIdOk || buttons == MessageButtons::Ok ? QMessageBox::Ok : QMessageBox::Cancel;
    qt::ExecAnswered(
        box, [&box, press] { box.button(press)->click(); },
        "message box \"" + text::ToUtf8(text) + "\"", QMessageBox::Cancel);
  } else {
    box.exec();
  }
  return box.clickedButton() == box.button(QMessageBox::Ok) ? kIdOk : escape;
}

}  // namespace glb::ui
