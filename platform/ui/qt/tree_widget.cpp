// A tree view on QTreeWidget.
#include "platform/ui/qt/tree_widget.h"

#include <QImage>
#include <QPalette>
#include <QPixmap>

#include "platform/ui/qt/icon_image.h"
#include "platform/ui/qt/strings.h"
#include "platform/ui/resources.h"

namespace glb::ui::qt {
namespace {

constexpr int kIdRole = Qt::UserRole + 1;
constexpr int kDataRole = Qt::UserRole + 2;
constexpr int kImageRole = Qt::UserRole + 3;
constexpr int kSelectedImageRole = Qt::UserRole + 4;
constexpr int kDropRole = Qt::UserRole + 5;

}  // namespace

TreeWidget::TreeWidget(QWidget* parent, std::uint32_t styles, ControlEvents& events)
    : QTreeWidget(parent), m_events(events) {
  setHeaderHidden(true);
  setColumnCount(1);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setRootIsDecorated(styles & style::kLinesAtRoot);
  setItemsExpandable(styles & style::kHasButtons);
  setIconSize(QSize(16, 16));
  setFrameStyle(styles & style::kBorder ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
  if (styles & style::kShowSelAlways) {
    // Without the focus the selection keeps the active colours.
    QPalette p = palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight,
               p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText,
               p.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(p);
  }
  connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
    // The selected item shows its selected image.
    if (QTreeWidgetItem* before = Find(m_iconSelected)) ApplyIcon(before);
    m_iconSelected = Selected();
    if (QTreeWidgetItem* now = Find(m_iconSelected)) ApplyIcon(now);
    if (m_quiet == 0) ReportSelection();
  });
}

void TreeWidget::ReportSelection() {
  const TreeItem selected = Selected();
  if (selected == m_reported) return;
  m_reported = selected;
  m_events.Notify(Notify::TreeSelChanged);
}

QTreeWidgetItem* TreeWidget::Find(TreeItem item) const {
  const auto it = m_items.find(item.id);
  return it == m_items.end() ? nullptr : it->second;
}

TreeItem TreeWidget::Handle(const QTreeWidgetItem* item) const {
  return item ? TreeItem{item->data(0, kIdRole).toULongLong()} : TreeItem{};
}

TreeItem TreeWidget::Insert(const std::wstring& text, int image, int selectedImage,
                            std::intptr_t itemData, TreeItem parent) {
  QTreeWidgetItem* under = nullptr;
  if (parent) {
    under = Find(parent);
    if (!under) return {};
  }
  auto* item = new QTreeWidgetItem(QStringList(ToQt(text)));
  const TreeItem handle{m_nextId++};
  item->setData(0, kIdRole, QVariant::fromValue<qulonglong>(handle.id));
  item->setData(0, kDataRole, QVariant::fromValue<qlonglong>(itemData));
  item->setData(0, kImageRole, image);
  item->setData(0, kSelectedImageRole, selectedImage);
  ApplyIcon(item);
  if (under)
    under->addChild(item);
  else
    addTopLevelItem(item);
  m_items.emplace(handle.id, item);
  return handle;
}

void TreeWidget::ApplyIcon(QTreeWidgetItem* item) const {
  const bool selected = item->isSelected();
  const int index = item->data(0, selected ? kSelectedImageRole : kImageRole).toInt();
  item->setIcon(0, ToQIcon(m_images.At(index)));
}

void TreeWidget::Forget(QTreeWidgetItem* item) {
  for (int i = 0; i < item->childCount(); ++i)
    Forget(item->child(i));
  m_items.erase(Handle(item).id);
}

bool TreeWidget::Delete(TreeItem handle) {
  QTreeWidgetItem* item = Find(handle);
  if (!item) return false;
  // When the selection goes with the item, the next sibling takes it, else the previous one,
  // else the parent.
  QTreeWidgetItem* successor = nullptr;
  bool selectionGoes = false;
  for (QTreeWidgetItem* s = Find(Selected()); s; s = s->parent())
    if (s == item) selectionGoes = true;
  if (selectionGoes) {
    QTreeWidgetItem* parent = item->parent();
    const int index = parent ? parent->indexOfChild(item) : indexOfTopLevelItem(item);
    const int count = parent ? parent->childCount() : topLevelItemCount();
    auto at = [&](int i) { return parent ? parent->child(i) : topLevelItem(i); };
    successor = index + 1 < count ? at(index + 1) : index > 0 ? at(index - 1) : parent;
  }
  ++m_quiet;
  Forget(item);
  delete item;
  if (successor) Select(Handle(successor));
  --m_quiet;
  if (selectionGoes && !successor) clearSelection();
  ReportSelection();
  return true;
}

void TreeWidget::DeleteAll() {
  ++m_quiet;
  clear();
  m_items.clear();
  --m_quiet;
  ReportSelection();
}

TreeItem TreeWidget::Selected() const {
  const QList<QTreeWidgetItem*> selected = selectedItems();
  return selected.isEmpty() ? TreeItem{} : Handle(selected.first());
}

TreeItem TreeWidget::Parent(TreeItem item) const {
  const QTreeWidgetItem* found = Find(item);
  return found ? Handle(found->parent()) : TreeItem{};
}

TreeItem TreeWidget::FirstChild(TreeItem item) const {
  if (!item) return Handle(topLevelItem(0));
  const QTreeWidgetItem* found = Find(item);
  return found && found->childCount() > 0 ? Handle(found->child(0)) : TreeItem{};
}

TreeItem TreeWidget::NextSibling(TreeItem item) const {
  const QTreeWidgetItem* found = Find(item);
  if (!found) return {};
  if (const QTreeWidgetItem* parent = found->parent())
    return Handle(parent->child(parent->indexOfChild(const_cast<QTreeWidgetItem*>(found)) + 1));
  return Handle(topLevelItem(indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(found)) + 1));
}

std::intptr_t TreeWidget::Data(TreeItem item) const {
  const QTreeWidgetItem* found = Find(item);
  return found ? static_cast<std::intptr_t>(found->data(0, kDataRole).toLongLong()) : 0;
}

std::wstring TreeWidget::Text(TreeItem item) const {
  const QTreeWidgetItem* found = Find(item);
  return found ? FromQt(found->text(0)) : std::wstring();
}

bool TreeWidget::Select(TreeItem item) {
  if (!item) {
    clearSelection();
    return true;
  }
  QTreeWidgetItem* found = Find(item);
  if (!found) return false;
  for (QTreeWidgetItem* p = found->parent(); p; p = p->parent())
    p->setExpanded(true);
  setCurrentItem(found, 0, QItemSelectionModel::ClearAndSelect);
  scrollToItem(found);
  return true;
}

unsigned TreeWidget::State(TreeItem item) const {
  const QTreeWidgetItem* found = Find(item);
  if (!found) return 0;
  unsigned state = found->isSelected() ? kTreeItemSelected : 0;
  if (found->data(0, kDropRole).toBool()) state |= kTreeItemDropHighlighted;
  return state;
}

bool TreeWidget::SetState(TreeItem item, unsigned state, unsigned mask) {
  QTreeWidgetItem* found = Find(item);
  if (!found) return false;
  if (mask & kTreeItemDropHighlighted) {
    const bool on = state & kTreeItemDropHighlighted;
    found->setData(0, kDropRole, on);
    found->setBackground(0, on ? palette().highlight() : QBrush());
    found->setForeground(0, on ? palette().highlightedText() : QBrush());
  }
  if (mask & kTreeItemSelected) {
    if (state & kTreeItemSelected)
      Select(item);
    else if (found->isSelected())
      Select({});
  }
  return true;
}

void TreeWidget::SetImages(const ImageList& images) {
  m_images = images;
  for (const auto& [id, item] : m_items)
    ApplyIcon(item);
}

bool TreeWidget::ShowItem(TreeItem item) {
  QTreeWidgetItem* found = Find(item);
  if (!found) return false;
  for (QTreeWidgetItem* p = found->parent(); p; p = p->parent())
    p->setExpanded(true);
  scrollToItem(found);
  return true;
}

Rect TreeWidget::ItemRect(TreeItem item) const {
  const QTreeWidgetItem* found = Find(item);
  const QRect r = found ? visualItemRect(found) : QRect();
  if (r.isEmpty()) return {};
  return {r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

}  // namespace glb::ui::qt
