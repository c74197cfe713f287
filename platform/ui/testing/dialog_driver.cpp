// What a test script does to a running dialog.
#include "platform/ui/testing/dialog_driver.h"

#include <QAbstractButton>
#include <QLineEdit>

#include "platform/ui/qt/control_widgets.h"
#include "platform/ui/qt/dialog_run.h"
#include "platform/ui/qt/input_events.h"
#include "platform/ui/qt/list_backend.h"
#include "platform/ui/qt/strings.h"
#include "platform/ui/qt/tree_widget.h"
#include "platform/ui/testing/automation.h"
#include "platform/ui/window_system.h"

namespace glb::ui::testing {
namespace {

qt::ControlSite* FindSite(const Dialog& dialog, int id, const char* action) {
  const qt::DialogRun* run = qt::DialogRun::Of(dialog);
  if (!run) {
    ReportFailure(std::string(action) + ": dialog " + std::to_string(dialog.TemplateId()) +
                  " is not running");
    return nullptr;
  }
  qt::ControlSite* site = run->Site(id);
  if (!site)
    ReportFailure(std::string(action) + ": dialog " + std::to_string(dialog.TemplateId()) +
                  " has no control " + std::to_string(id));
  return site;
}

// A control that a user could act on.
qt::ControlSite* Usable(const Dialog& dialog, int id, const char* action) {
  qt::ControlSite* site = FindSite(dialog, id, action);
  if (site && (!site->Widget()->isEnabled() || !site->Widget()->isVisible())) {
    ReportFailure(std::string(action) + ": control " + std::to_string(id) +
                  " is disabled or hidden");
    return nullptr;
  }
  return site;
}

qt::ListBackend* List(const qt::ControlSite* site) {
  return site ? dynamic_cast<qt::ListBackend*>(site->Widget()) : nullptr;
}

qt::TreeWidget* Tree(const qt::ControlSite* site) {
  return site ? dynamic_cast<qt::TreeWidget*>(site->Widget()) : nullptr;
}

// The list item's centre in the list's client area, scrolled into view; null when it has none.
std::optional<QPoint> ItemCentre(qt::ControlSite* site, int index, const char* action) {
  qt::ListBackend* list = List(site);
  if (!list || index < 0 || index >= list->Count()) {
    ReportFailure(std::string(action) + ": control " + std::to_string(site ? site->Id() : 0) +
                  " has no list item " + std::to_string(index));
    return std::nullopt;
  }
  list->ShowItem(index);
  ProcessEvents();
  return list->ItemRect(index).center();
}

}  // namespace

bool DialogDriver::IsOpen() const {
  const qt::DialogRun* run = qt::DialogRun::Of(m_dialog);
  return run && run->Widget().isVisible();
}

void DialogDriver::Click(int id) {
  qt::ControlSite* site = Usable(m_dialog, id, "Click");
  if (!site) return;
  if (!qobject_cast<QAbstractButton*>(site->Widget())) {
    ReportFailure("Click: control " + std::to_string(id) + " is not a button");
    return;
  }
  qt::SendClick(site->Widget(), site->Widget()->rect().center());
}

void DialogDriver::SelectListItem(int id, int index) {
  qt::ControlSite* site = Usable(m_dialog, id, "SelectListItem");
  if (!site) return;
  if (auto centre = ItemCentre(site, index, "SelectListItem"))
    qt::SendClick(site->Client(), *centre);
}

void DialogDriver::DoubleClickListItem(int id, int index) {
  qt::ControlSite* site = Usable(m_dialog, id, "DoubleClickListItem");
  if (!site) return;
  if (auto centre = ItemCentre(site, index, "DoubleClickListItem"))
    qt::SendDoubleClick(site->Client(), *centre);
}

void DialogDriver::SelectTreeItem(int id, TreeItem item) {
  qt::ControlSite* site = Usable(m_dialog, id, "SelectTreeItem");
  qt::TreeWidget* tree = Tree(site);
  QTreeWidgetItem* found = tree ? tree->Find(item) : nullptr;
  if (!found) {
    ReportFailure("SelectTreeItem: control " + std::to_string(id) + " has no such item");
    return;
  }
  for (QTreeWidgetItem* p = found->parent(); p; p = p->parent())
    p->setExpanded(true);
  tree->scrollToItem(found);
  ProcessEvents();
  qt::SendClick(tree->viewport(), tree->visualItemRect(found).center());
}

TreeItem DialogDriver::FindTreeItem(int id, const std::vector<std::wstring>& texts) const {
  qt::TreeWidget* tree = Tree(FindSite(m_dialog, id, "FindTreeItem"));
  if (!tree) return {};
  TreeItem parent;
  for (const std::wstring& text : texts) {
    TreeItem child = tree->FirstChild(parent);
    while (child && tree->Text(child) != qt::ToQt(text))
      child = tree->NextSibling(child);
    if (!child) return {};
    parent = child;
  }
  return parent;
}

void DialogDriver::TypeText(int id, const std::wstring& text) {
  qt::ControlSite* site = Usable(m_dialog, id, "TypeText");
  if (!site) return;
  auto* edit = qobject_cast<QLineEdit*>(site->Widget());
  if (!edit) {
    ReportFailure("TypeText: control " + std::to_string(id) + " is not an edit");
    return;
  }
  edit->setFocus(Qt::OtherFocusReason);
  edit->selectAll();
  qt::SendKey(edit, Qt::Key_Backspace);
  qt::SendText(edit, qt::ToQt(text));
}

void DialogDriver::MoveMouse(Point dialogPoint) {
  const qt::DialogRun* run = qt::DialogRun::Of(m_dialog);
  if (!run) return ReportFailure("MoveMouse: the dialog is not running");
  QWidget* dialog = &run->Widget();
  const QPoint p(dialogPoint.x, dialogPoint.y);
  QWidget* target = dialog->childAt(p);
  if (!target) target = dialog;
  qt::SendMouseMove(target, target->mapFrom(dialog, p));
}

void DialogDriver::ClickAt(Point dialogPoint) {
  const qt::DialogRun* run = qt::DialogRun::Of(m_dialog);
  if (!run) return ReportFailure("ClickAt: the dialog is not running");
  QWidget* dialog = &run->Widget();
  const QPoint p(dialogPoint.x, dialogPoint.y);
  QWidget* target = dialog->childAt(p);
  if (!target) target = dialog;
  qt::SendClick(target, target->mapFrom(dialog, p));
}

void DialogDriver::PressEnter() {
  const qt::DialogRun* run = qt::DialogRun::Of(m_dialog);
  if (!run) return ReportFailure("PressEnter: the dialog is not running");
  QWidget* focus = run->Widget().focusWidget();
  qt::SendKey(focus ? focus : &run->Widget(), Qt::Key_Return, QStringLiteral("\r"));
}

void DialogDriver::PressEscape() {
  const qt::DialogRun* run = qt::DialogRun::Of(m_dialog);
  if (!run) return ReportFailure("PressEscape: the dialog is not running");
  QWidget* focus = run->Widget().focusWidget();
  qt::SendKey(focus ? focus : &run->Widget(), Qt::Key_Escape, QStringLiteral("\x1b"));
}

void DialogDriver::End(int result) {
  m_dialog.EndDialog(result);
}

std::wstring DialogDriver::Text(int id) const {
  const qt::ControlSite* site = FindSite(m_dialog, id, "Text");
  return site ? qt::FromQt(qt::WidgetText(site->Widget())) : std::wstring();
}

std::wstring DialogDriver::Caption() const {
  const qt::DialogRun* run = qt::DialogRun::Of(m_dialog);
  return run ? qt::FromQt(run->Widget().windowTitle()) : std::wstring();
}

int DialogDriver::ListCount(int id) const {
  const qt::ListBackend* list = List(FindSite(m_dialog, id, "ListCount"));
  return list ? list->Count() : 0;
}

int DialogDriver::ListSelection(int id) const {
  const qt::ListBackend* list = List(FindSite(m_dialog, id, "ListSelection"));
  return list ? list->CurSel() : -1;
}

std::wstring DialogDriver::ListText(int id, int index) const {
  const qt::ListBackend* list = List(FindSite(m_dialog, id, "ListText"));
  return list ? qt::FromQt(list->Text(index)) : std::wstring();
}

TreeItem DialogDriver::TreeSelection(int id) const {
  const qt::TreeWidget* tree = Tree(FindSite(m_dialog, id, "TreeSelection"));
  return tree ? tree->Selected() : TreeItem{};
}

bool DialogDriver::IsEnabled(int id) const {
  const qt::ControlSite* site = FindSite(m_dialog, id, "IsEnabled");
  return site && site->Widget()->isEnabled();
}

Rect DialogDriver::ControlRect(int id) const {
  const qt::ControlSite* site = FindSite(m_dialog, id, "ControlRect");
  if (!site) return {};
  const QRect r = site->Widget()->geometry();
  return {r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

bool DialogDriver::HasFocus(int id) const {
  const qt::ControlSite* site = FindSite(m_dialog, id, "HasFocus");
  return site && site->Widget()->hasFocus();
}

void DialogDriver::ProcessEvents() const {
  ui::ProcessEvents();
}

}  // namespace glb::ui::testing
