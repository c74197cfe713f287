// List boxes of a dialog.
#include "platform/ui/list_box.h"

#include "platform/ui/qt/dialog_run.h"
#include "platform/ui/qt/list_backend.h"
#include "platform/ui/qt/strings.h"

namespace glb::ui {
namespace {

qt::ListBackend* Backend(const qt::ControlSite* site) {
  return site ? dynamic_cast<qt::ListBackend*>(site->Widget()) : nullptr;
}

}  // namespace

int ListBox::AddString(const std::wstring& text) {
  qt::ListBackend* list = Backend(Site());
  return list ? list->Add(qt::ToQt(text), 0) : -1;
}

int ListBox::AddItem(std::intptr_t data) {
  qt::ListBackend* list = Backend(Site());
  return list ? list->Add(QString(), data) : -1;
}

void ListBox::ResetContent() {
  if (qt::ListBackend* list = Backend(Site())) list->Reset();
}

int ListBox::GetCount() const {
  const qt::ListBackend* list = Backend(Site());
  return list ? list->Count() : 0;
}

int ListBox::GetCurSel() const {
  const qt::ListBackend* list = Backend(Site());
  return list ? list->CurSel() : -1;
}

int ListBox::SetCurSel(int index) {
  qt::ListBackend* list = Backend(Site());
  return list ? list->SetCurSel(index) : -1;
}

std::intptr_t ListBox::GetItemData(int index) const {
  const qt::ListBackend* list = Backend(Site());
  return list ? list->Data(index) : 0;
}

bool ListBox::SetItemData(int index, std::intptr_t data) {
  qt::ListBackend* list = Backend(Site());
  return list && list->SetData(index, data);
}

std::wstring ListBox::GetText(int index) const {
  const qt::ListBackend* list = Backend(Site());
  return list ? qt::FromQt(list->Text(index)) : std::wstring();
}

void ListBox::SetColumnWidth(int pixels) {
  if (qt::ListBackend* list = Backend(Site())) list->SetColumnWidth(pixels);
}

void ListBox::SetItemHeight(int pixels) {
  if (qt::ListBackend* list = Backend(Site())) list->SetItemHeight(pixels);
}

int ListBox::GetItemHeight() const {
  const qt::ListBackend* list = Backend(Site());
  return list ? list->ItemHeight() : 0;
}

Rect ListBox::GetItemRect(int index) const {
  const qt::ListBackend* list = Backend(Site());
  if (!list) return {};
  const QRect r = list->ItemRect(index);
  if (r.isEmpty()) return {};
  return {r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

void ListBox::DrawItem(const DrawItemRequest&) {}

bool ListBox::CanBindTo(ControlKind kind, std::uint32_t) const {
  return kind == ControlKind::ListBox;
}

}  // namespace glb::ui
