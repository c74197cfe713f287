// The operations of a list box, whichever widget shows it.
#pragma once

#include <QRect>
#include <QString>
#include <cstdint>

namespace glb::ui::qt {

class ListBackend {
 public:
  virtual int Add(const QString& text, std::intptr_t data) = 0;
  virtual void Reset() = 0;
  virtual int Count() const = 0;
  virtual int CurSel() const = 0;
  // Selects without notifying; an index outside the items selects nothing and gives -1.
  virtual int SetCurSel(int index) = 0;
  virtual std::intptr_t Data(int index) const = 0;
  virtual bool SetData(int index, std::intptr_t data) = 0;
  virtual QString Text(int index) const = 0;
  virtual void SetColumnWidth(int pixels) = 0;
  virtual void SetItemHeight(int pixels) = 0;
  virtual int ItemHeight() const = 0;
  // In client (viewport) pixels; empty outside the items.
  virtual QRect ItemRect(int index) const = 0;
  // Scrolls so that the item is visible.
  virtual void ShowItem(int index) = 0;

 protected:
  ~ListBackend() = default;
};

}  // namespace glb::ui::qt
