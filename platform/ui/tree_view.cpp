// Tree views of a dialog.
#include "platform/ui/tree_view.h"

#include "platform/ui/qt/dialog_run.h"
#include "platform/ui/qt/strings.h"
#include "platform/ui/qt/tree_widget.h"

namespace glb::ui {
namespace {

qt::TreeWidget* Tree(const qt::ControlSite* site) {
  return site ? dynamic_cast<qt::TreeWidget*>(site->Widget()) : nullptr;
}

}  // namespace

TreeItem TreeView::InsertItem(const std::wstring& text, int image, int selectedImage,
                              std::intptr_t data, TreeItem parent) {
  qt::TreeWidget* tree = Tree(Site());
  return tree ? tree->Insert(qt::ToQt(text), image, selectedImage, data, parent) : TreeItem{};
}

bool TreeView::DeleteItem(TreeItem item) {
  qt::TreeWidget* tree = Tree(Site());
  return tree && tree->Delete(item);
}

void TreeView::DeleteAllItems() {
  if (qt::TreeWidget* tree = Tree(Site())) tree->DeleteAll();
}

int TreeView::GetCount() const {
  const qt::TreeWidget* tree = Tree(Site());
  return tree ? tree->Count() : 0;
}

TreeItem TreeView::GetSelectedItem() const {
  const qt::TreeWidget* tree = Tree(Site());
  return tree ? tree->Selected() : TreeItem{};
}

TreeItem TreeView::GetParentItem(TreeItem item) const {
  const qt::TreeWidget* tree = Tree(Site());
  return tree ? tree->Parent(item) : TreeItem{};
}

TreeItem TreeView::GetChildItem(TreeItem item) const {
  const qt::TreeWidget* tree = Tree(Site());
  return tree ? tree->FirstChild(item) : TreeItem{};
}

TreeItem TreeView::GetNextSiblingItem(TreeItem item) const {
  const qt::TreeWidget* tree = Tree(Site());
  return tree ? tree->NextSibling(item) : TreeItem{};
}

bool TreeView::ItemHasChildren(TreeItem item) const {
  return item && static_cast<bool>(GetChildItem(item));
}

std::intptr_t TreeView::GetItemData(TreeItem item) const {
  const qt::TreeWidget* tree = Tree(Site());
  return tree ? tree->Data(item) : 0;
}

std::wstring TreeView::GetItemText(TreeItem item) const {
  const qt::TreeWidget* tree = Tree(Site());
  return tree ? qt::FromQt(tree->Text(item)) : std::wstring();
}

bool TreeView::SelectItem(TreeItem item) {
  qt::TreeWidget* tree = Tree(Site());
  return tree && tree->Select(item);
}

unsigned TreeView::GetItemState(TreeItem item, unsigned mask) const {
  const qt::TreeWidget* tree = Tree(Site());
  return tree ? tree->State(item) & mask : 0;
}

bool TreeView::SetItemState(TreeItem item, unsigned state, unsigned mask) {
  qt::TreeWidget* tree = Tree(Site());
  return tree && tree->SetState(item, state, mask);
}

void TreeView::SetImageList(const ImageList& images) {
  if (qt::TreeWidget* tree = Tree(Site())) tree->SetImages(images);
}

bool TreeView::CanBindTo(ControlKind kind, std::uint32_t) const {
  return kind == ControlKind::TreeView;
}

}  // namespace glb::ui
