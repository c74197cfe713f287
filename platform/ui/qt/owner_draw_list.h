// An owner-drawn list box of fixed item height: the owner draws every item into the list's
// backing image.
#pragma once

#include <QAbstractScrollArea>
#include <memory>
#include <vector>

#include "platform/ui/backend.h"
#include "platform/ui/qt/surface.h"

namespace glb::ui::qt {

class OwnerDrawList : public QAbstractScrollArea, public ListPeer {
 public:
  // The list of control controlId; its events (items to draw among them) go to events.
  OwnerDrawList(QWidget* parent, int controlId, std::uint32_t styles, ControlEvents& events);
  const std::shared_ptr<Surface>& SurfaceOf() const { return m_surface; }

  int Add(const std::wstring& text, std::intptr_t data) override;
  void Reset() override;
  int Count() const override { return static_cast<int>(m_items.size()); }
  int CurSel() const override { return m_selected; }
  int SetCurSel(int index) override;
  std::intptr_t Data(int index) const override;
  bool SetData(int index, std::intptr_t data) override;
  std::wstring Text(int index) const override;
  void SetColumnWidth(int pixels) override;
  void SetItemHeight(int pixels) override;
  int ItemHeight() const override { return m_itemHeight; }
  Rect ItemRect(int index) const override;
  void ShowItem(int index) override;

  // The default of a left button press in the list: the user selects the item under the point.
  void UserPress(Point client);

 protected:
  bool viewportEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  struct Item {
    std::wstring text;
    std::intptr_t data;
  };
  // In client pixels; empty outside the items.
  QRect ItemArea(int index) const;
  int RowsPerColumn() const;
  int IndexAt(QPoint client) const;
  bool Visible(int index) const;
  unsigned State(int index) const;
  void Draw(int index, unsigned action);
  void RedrawAll();
  void Relayout();
  void Changed();  // items or layout changed: everything is drawn again at the next paint
  void UserSelect(int index);

  int m_controlId;
  ControlEvents& m_events;
  std::shared_ptr<Surface> m_surface;
  std::vector<Item> m_items;
  bool m_multiColumn, m_notify;
  int m_columnWidth = 100, m_itemHeight = 16;
  int m_selected = -1, m_caret = -1;
  int m_first = 0;  // first visible column (multi-column) or item
  bool m_dirty = true;
  bool m_drawing = false;
};

}  // namespace glb::ui::qt
