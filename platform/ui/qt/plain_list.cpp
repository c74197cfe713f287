// A list box whose items are texts, on QListWidget.
#include "platform/ui/qt/plain_list.h"

#include "platform/ui/qt/strings.h"
#include "platform/ui/resources.h"

namespace glb::ui::qt {
namespace {

constexpr int kDataRole = Qt::UserRole + 1;

Qt::ScrollBarPolicy Policy(std::uint32_t styles, std::uint32_t bar) {
  if (!(styles & bar)) return Qt::ScrollBarAlwaysOff;
  return styles & style::kScrollBarsAlways ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded;
}

}  // namespace

PlainList::PlainList(QWidget* parent, std::uint32_t styles, ControlEvents& events)
    : QListWidget(parent),
      m_events(events),
      m_multiColumn(styles & style::kMultiColumn),
      m_notify(styles & style::kNotify),
      m_itemHeight(fontMetrics().height()) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setFrameStyle(styles & style::kBorder ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
  setLineWidth(1);
  setHorizontalScrollBarPolicy(Policy(styles, style::kHScroll));
  setVerticalScrollBarPolicy(Policy(styles, style::kVScroll));
  setUniformItemSizes(true);
  if (m_multiColumn) {
    setFlow(QListView::TopToBottom);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  }
  ApplyGrid();
  connect(this, &QListWidget::itemSelectionChanged, this, [this] {
    const int selected = CurSel();
    if (m_quiet || selected == m_reported) return;
    m_reported = selected;
    if (m_notify) m_events.Notify(Notify::SelChange);
  });
  connect(this, &QListWidget::itemDoubleClicked, this, [this] {
    if (m_notify) m_events.Notify(Notify::DoubleClick);
  });
}

void PlainList::ApplyGrid() {
  if (m_multiColumn) setGridSize(QSize(m_columnWidth, m_itemHeight));
}

int PlainList::Add(const std::wstring& text, std::intptr_t itemData) {
  auto* item = new QListWidgetItem(ToQt(text));
  item->setData(kDataRole, QVariant::fromValue<qlonglong>(itemData));
  if (!m_multiColumn) item->setSizeHint(QSize(0, m_itemHeight));
  addItem(item);
  return count() - 1;
}

void PlainList::Reset() {
  m_quiet = true;
  clear();
  m_reported = -1;
  m_quiet = false;
}

int PlainList::CurSel() const {
  const QList<QListWidgetItem*> selected = selectedItems();
  return selected.isEmpty() ? -1 : row(selected.first());
}

int PlainList::SetCurSel(int index) {
  m_quiet = true;
  const bool valid = index >= 0 && index < count();
  if (valid) {
    setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    scrollToItem(item(index));
  } else {
    clearSelection();
  }
  m_reported = CurSel();
  m_quiet = false;
  return valid ? index : -1;
}

std::intptr_t PlainList::Data(int index) const {
  const QListWidgetItem* it = item(index);
  return it ? static_cast<std::intptr_t>(it->data(kDataRole).toLongLong()) : 0;
}

bool PlainList::SetData(int index, std::intptr_t itemData) {
  QListWidgetItem* it = item(index);
  if (!it) return false;
  it->setData(kDataRole, QVariant::fromValue<qlonglong>(itemData));
  return true;
}

std::wstring PlainList::Text(int index) const {
  const QListWidgetItem* it = item(index);
  return it ? FromQt(it->text()) : std::wstring();
}

void PlainList::SetColumnWidth(int pixels) {
  m_columnWidth = std::max(1, pixels);
  ApplyGrid();
}

void PlainList::SetItemHeight(int pixels) {
  m_itemHeight = std::max(1, pixels);
  ApplyGrid();
  if (!m_multiColumn)
    for (int i = 0; i < count(); ++i)
      item(i)->setSizeHint(QSize(0, m_itemHeight));
}

Rect PlainList::ItemRect(int index) const {
  const QListWidgetItem* it = item(index);
  const QRect r = it ? visualItemRect(it) : QRect();
  if (r.isEmpty()) return {};
  return {r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

void PlainList::ShowItem(int index) {
  if (QListWidgetItem* it = item(index)) scrollToItem(it);
}

}  // namespace glb::ui::qt
