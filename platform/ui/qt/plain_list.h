// A list box whose items are texts, on QListWidget.
#pragma once

#include <QListWidget>

#include "platform/ui/backend.h"

namespace glb::ui::qt {

class PlainList : public QListWidget, public ListPeer {
 public:
  // Notifications go to events.
  PlainList(QWidget* parent, std::uint32_t styles, ControlEvents& events);

  int Add(const std::wstring& text, std::intptr_t data) override;
  void Reset() override;
  int Count() const override { return count(); }
  int CurSel() const override;
  int SetCurSel(int index) override;
  std::intptr_t Data(int index) const override;
  bool SetData(int index, std::intptr_t data) override;
  std::wstring Text(int index) const override;
  void SetColumnWidth(int pixels) override;
  void SetItemHeight(int pixels) override;
  int ItemHeight() const override { return m_itemHeight; }
  Rect ItemRect(int index) const override;
  void ShowItem(int index) override;

 private:
  void ApplyGrid();

  ControlEvents& m_events;
  bool m_multiColumn, m_notify;
  bool m_quiet = false;  // selection changed by the program: no notification
  int m_columnWidth = 100, m_itemHeight;
  int m_reported = -1;
};

}  // namespace glb::ui::qt
