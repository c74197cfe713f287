// List boxes, plain or owner-drawn: items with a text and a data value, one selection.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/control.h"
#include "platform/ui/device_context.h"

namespace glb::ui {

// What an owner-drawn item asks to be drawn. Flags.
inline constexpr unsigned kDrawEntire = 1;  // the whole item
inline constexpr unsigned kDrawSelect = 2;  // its selection changed (state tells the new one)
inline constexpr unsigned kDrawFocus = 4;   // its focus changed (state tells the new one)
// The item's state. Flags.
inline constexpr unsigned kItemSelected = 1;
inline constexpr unsigned kItemFocus = 0x10;

struct DrawItemRequest {
  int controlId;
  int item;  // index
  std::intptr_t itemData;
  unsigned action;    // kDraw...
  unsigned state;     // kItem...
  Rect itemRect;      // in the list box's client pixels
  DeviceContext& dc;  // draws into the list box; released after the call
};

// A list box of a dialog. Items keep the order they were added in (never sorted).
// Owner-drawn fixed list boxes (style kOwnerDrawFixed) draw nothing themselves: the list calls
// DrawItem. Multi-column lists place items down a column of the item height, then in the next
// column to the right (columns of the column width), and scroll by columns. A list draws
// every visible item entire when it is painted after a change (items, size, scrolling), then
// the focus of the caret item when it has the focus; a selection change draws the old and the
// new item with kDrawSelect; the focus arriving or leaving draws the caret item with kDrawFocus.
class ListBox : public Control {
 public:
  // Adds an item at the end; its index, -1 when unbound.
  int AddString(const std::wstring& text);
  // Adds an item without text whose data is data (owner-drawn lists).
  int AddItem(std::intptr_t data);
  void ResetContent();
  int GetCount() const;
  // The selected index, -1 when none.
  int GetCurSel() const;
  // Selects index without notifying; an index outside the items selects nothing and returns -1.
  int SetCurSel(int index);
  std::intptr_t GetItemData(int index) const;  // 0 outside the items
  bool SetItemData(int index, std::intptr_t data);
  std::wstring GetText(int index) const;
  void SetColumnWidth(int pixels);
  void SetItemHeight(int pixels);
  int GetItemHeight() const;
  // In client pixels; empty outside the items.
  Rect GetItemRect(int index) const;

  // Owner-drawn lists: draws one item. The default draws nothing. Measuring items is not asked
  // for: the height is fixed.
  virtual void DrawItem(const DrawItemRequest& request);

  bool CanBindTo(ControlKind kind, std::uint32_t styles) const override;
};

}  // namespace glb::ui
