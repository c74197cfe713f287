// List boxes of a dialog.
#include "platform/ui/list_box.h"

#include "platform/ui/dialog_run.h"

namespace glb::ui {
namespace {

ListPeer* List(const ControlSite* site) {
  return site ? site->Peer().List() : nullptr;
}

}  // namespace

int ListBox::AddString(const std::wstring& text) {
  ListPeer* list = List(Site());
  return list ? list->Add(text, 0) : -1;
}

int ListBox::AddItem(std::intptr_t data) {
  ListPeer* list = List(Site());
  return list ? list->Add(std::wstring(), data) : -1;
}

void ListBox::ResetContent() {
  if (ListPeer* list = List(Site())) list->Reset();
}

int ListBox::GetCount() const {
  const ListPeer* list = List(Site());
  return list ? list->Count() : 0;
}

int ListBox::GetCurSel() const {
  const ListPeer* list = List(Site());
  return list ? list->CurSel() : -1;
}

int ListBox::SetCurSel(int index) {
  ListPeer* list = List(Site());
  return list ? list->SetCurSel(index) : -1;
}

std::intptr_t ListBox::GetItemData(int index) const {
  const ListPeer* list = List(Site());
  return list ? list->Data(index) : 0;
}

bool ListBox::SetItemData(int index, std::intptr_t data) {
  ListPeer* list = List(Site());
  return list && list->SetData(index, data);
}

std::wstring ListBox::GetText(int index) const {
  const ListPeer* list = List(Site());
  return list ? list->Text(index) : std::wstring();
}

void ListBox::SetColumnWidth(int pixels) {
  if (ListPeer* list = List(Site())) list->SetColumnWidth(pixels);
}

void ListBox::SetItemHeight(int pixels) {
  if (ListPeer* list = List(Site())) list->SetItemHeight(pixels);
}

int ListBox::GetItemHeight() const {
  const ListPeer* list = List(Site());
  return list ? list->ItemHeight() : 0;
}

Rect ListBox::GetItemRect(int index) const {
  const ListPeer* list = List(Site());
  return list ? list->ItemRect(index) : Rect{};
}

void ListBox::DrawItem(const DrawItemRequest&) {}

bool ListBox::CanBindTo(ControlKind kind, std::uint32_t) const {
  return kind == ControlKind::ListBox;
}

}  // namespace glb::ui
