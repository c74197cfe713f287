// The message box and the file-open dialog on Qt, pressed and typed into by the test automation.
#include "platform/ui/qt/standard_dialogs.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QStringList>

#include "platform/text/codec.h"
#include "platform/ui/qt/answered_exec.h"
#include "platform/ui/qt/strings.h"
#include "platform/ui/qt/widget_of.h"

namespace glb::ui::qt {
namespace {

// "description|pattern|description|pattern||" as Qt's "description (patterns)" filters.
QStringList NameFilters(const std::wstring& filter) {
  QStringList parts = ToQt(filter).split(QLatin1Char('|'));
  while (!parts.isEmpty() && parts.last().trimmed().isEmpty())
    parts.removeLast();
  QStringList filters;
  for (qsizetype i = 0; i < parts.size(); i += 2) {
    const QString description = parts[i].trimmed();
    const QString patterns = i + 1 < parts.size() ? parts[i + 1].trimmed() : description;
    if (patterns.isEmpty()) continue;
    QString list = patterns;
    list.replace(QLatin1Char(';'), QLatin1Char(' '));
    filters << (description.isEmpty() ? list : description) + " (" + list + ")";
  }
  return filters;
}

bool HasWildcards(const QString& name) {
  return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

}  // namespace

int RunMessageBox(const MessageBoxShown& shown, const WindowPeer* parent,
                  std::optional<int> answer) {
  const MessageButtons buttons = shown.buttons;
  const int escape = buttons == MessageButtons::OkCancel ? kIdCancel : kIdOk;
  QMessageBox box(
      shown.icon == MessageIcon::Stop ? QMessageBox::Critical : QMessageBox::NoIcon,
      ToQt(shown.caption), ToQt(shown.text),
      buttons == MessageButtons::OkCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok,
      ModalParent(parent));
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(buttons == MessageButtons::OkCancel ? QMessageBox::Cancel : QMessageBox::Ok);
  const KeepActiveWindow keepActive;
  if (answer) {
    const QMessageBox::StandardButton press =
        *answer == kIdOk || buttons == MessageButtons::Ok ? QMessageBox::Ok : QMessageBox::Cancel;
    ExecAnswered(
        box, [&box, press] { box.button(press)->click(); },
        "message box \"" + text::ToUtf8(shown.text) + "\"", QMessageBox::Cancel);
  } else {
    box.exec();
  }
  return box.clickedButton() == box.button(QMessageBox::Ok) ? kIdOk : escape;
}

std::optional<std::wstring> RunFileOpenDialog(const FileDialogOptions& options,
                                              const WindowPeer* parent,
                                              std::optional<std::optional<std::wstring>> answer) {
  QFileDialog dialog(ModalParent(parent), ToQt(options.title));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(options.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  QString extension = ToQt(options.defaultExtension);
  if (extension.startsWith(QLatin1String("*."))) extension.remove(0, 2);
  if (extension.startsWith(QLatin1Char('.'))) extension.remove(0, 1);
  if (!extension.isEmpty() && !HasWildcards(extension)) dialog.setDefaultSuffix(extension);
  dialog.setDirectory(options.initialDirectory.empty() ? QDir::currentPath()
                                                       : ToQt(options.initialDirectory));
  QStringList filters = NameFilters(options.filter);
  const QString name = ToQt(options.fileName);
  if (HasWildcards(name) && filters.isEmpty()) filters << name + " (" + name + ")";
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  if (!name.isEmpty() && !HasWildcards(name)) dialog.selectFile(name);

  const KeepActiveWindow keepActive;
  int result = QDialog::Rejected;
  if (answer) {
    const std::optional<std::wstring> typed = *answer;
    result = ExecAnswered(
        dialog,
        [&dialog, typed] {
          if (!typed) {
            dialog.reject();
            return;
          }
          // Typing into the name field and confirming is what a user does; selecting a file
          // programmatically is not reliable on a visible dialog.
          if (auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            edit->setText(ToQt(*typed));
          static_cast<QDialog&>(dialog).accept();
        },
        "file dialog \"" + text::ToUtf8(options.title) + "\"", QDialog::Rejected);
  } else {
    result = dialog.exec();
  }
  if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return QDir::cleanPath(QFileInfo(dialog.selectedFiles().first()).absoluteFilePath())
      .toStdWString();
}

}  // namespace glb::ui::qt
