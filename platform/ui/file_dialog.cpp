// The file-open dialog on Qt, answered by the test automation when it is on.
#include "platform/ui/file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QStringList>

#include "platform/text/codec.h"
#include "platform/ui/qt/automation.h"
#include "platform/ui/qt/strings.h"
#include "platform/ui/qt/widget_of.h"
#include "platform/ui/window_system.h"

namespace glb::ui {
namespace {

// "description|pattern|description|pattern||" as Qt's "description (patterns)" filters.
QStringList NameFilters(const std::wstring& filter) {
  QStringList parts = qt::ToQt(filter).split(QLatin1Char('|'));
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

std::optional<std::wstring> RunFileOpenDialog(const FileDialogOptions& options,
                                              const Window* parent) {
  if (!StartWindowSystem()) return std::nullopt;
  std::optional<std::optional<std::wstring>> answer;
  if (qt::AutomationOn()) {
    answer = qt::TakeFileDialogAnswer(options);
    if (!answer) return std::nullopt;
  } else if (Headless()) {
    return std::nullopt;
  }

  QFileDialog dialog(qt::ModalParent(parent), qt::ToQt(options.title));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(options.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  QString extension = qt::ToQt(options.defaultExtension);
  if (extension.startsWith(QLatin1String("*."))) extension.remove(0, 2);
  if (extension.startsWith(QLatin1Char('.'))) extension.remove(0, 1);
  if (!extension.isEmpty() && !HasWildcards(extension)) dialog.setDefaultSuffix(extension);
  dialog.setDirectory(options.initialDirectory.empty() ? QDir::currentPath()
                                                       : qt::ToQt(options.initialDirectory));
  QStringList filters = NameFilters(options.filter);
  const QString name = qt::ToQt(options.fileName);
  if (HasWildcards(name) && filters.isEmpty()) filters << name + " (" + name + ")";
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  if (!name.isEmpty() && !HasWildcards(name)) dialog.selectFile(name);

  const qt::KeepActiveWindow keepActive;
  int result = QDialog::Rejected;
  if (answer) {
    const std::optional<std::wstring> typed = *answer;
    result = qt::ExecAnswered(
        dialog,
        [&dialog, typed] {
          if (!typed) {
            dialog.reject();
            return;
          }
          // Typing into the name field and confirming is what a user does; selecting a file
          // programmatically is not reliable on a visible dialog.
          if (auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            edit->setText(qt::ToQt(*typed));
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

}  // namespace glb::ui
