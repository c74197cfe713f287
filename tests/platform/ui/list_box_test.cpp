// List boxes: owner-drawn items drawn down the columns with the right data, rectangles and
// actions; plain lists with their notifications.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/dialog.h"
#include "platform/ui/list_box.h"
#include "platform/ui/testing/automation.h"
#include "platform/ui/testing/dialog_driver.h"
#include "tests/platform/ui/test_templates.h"

namespace glb::ui::testing {
namespace {

struct Drawn {
  int item;
  std::intptr_t data;
  unsigned action, state;
  Rect rect;
  bool operator==(const Drawn&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Drawn& d) {
  return out << "{item " << d.item << " data " << d.data << " action " << d.action << " state "
             << d.state << " rect " << d.rect.left << "," << d.rect.top << "," << d.rect.right
             << "," << d.rect.bottom << "}";
}

class NotingList : public ListBox {
 public:
  std::vector<Drawn> drawn;
  void DrawItem(const DrawItemRequest& r) override {
    drawn.push_back({r.item, r.itemData, r.action, r.state, r.itemRect});
    r.dc.FillRect(r.itemRect, Brush{{0, 0, 0}});
  }
};

class ListDialog : public Dialog {
 public:
  ListDialog() : Dialog(kTestDialog, nullptr, &TestResources()) {
    Connect(kOwnerList, Notify::SelChange, [this] { events.push_back("owner sel"); });
    Connect(kOwnerList, Notify::DoubleClick, [this] { events.push_back("owner dbl"); });
    Connect(kPlainList, Notify::SelChange,
            [this] { events.push_back("plain sel " + std::to_string(plain.GetCurSel())); });
    Connect(kPlainList, Notify::DoubleClick, [this] { events.push_back("plain dbl"); });
  }
  int items = 5;
  NotingList owner;
  ListBox plain;
  std::vector<std::string> events;

 protected:
  void ExchangeData(DataExchange& dx) override {
    dx.Bind(kOwnerList, owner);
    dx.Bind(kPlainList, plain);
  }
  bool OnInitDialog() override {
    Dialog::OnInitDialog();
    owner.SetColumnWidth(50);
    owner.SetItemHeight(20);
    for (int i = 0; i < items; ++i)
      owner.AddItem(100 + i);
    for (const wchar_t* text : {L"M6", L"M8", L"M10"})
      plain.AddString(text);
    return true;
  }
};

class ListBoxTest : public ::testing::Test {
 protected:
  TestModule module;
};

// Where item i lies in a list of rows rows whose first visible column is first.
Rect Cell(int i, int rows, int first = 0) {
  const int left = (i / rows - first) * 50, top = (i % rows) * 20;
  return {left, top, left + 50, top + 20};
}

TEST_F(ListBoxTest, OwnerDrawnItemsAreDrawnDownTheColumnsWithTheirData) {
  ListDialog dialog;
  ExpectDialog(kTestDialog, [&](DialogDriver& d) {
    d.ProcessEvents();
    const int rows = dialog.owner.ClientRect().Height() / 20;
    ASSERT_EQ(rows, 2);  // 70 pixels high less the scroll bar
    std::vector<Drawn> entire;
    for (int i = 0; i < 5; ++i)
      entire.push_back({i, 100 + i, kDrawEntire, 0, Cell(i, rows)});
    EXPECT_EQ(dialog.owner.drawn, entire);
    EXPECT_EQ(dialog.owner.GetItemRect(4), Cell(4, rows));
    EXPECT_EQ(dialog.owner.GetItemData(3), 103);
    d.End(kIdCancel);
  });
  dialog.DoModal();
}

TEST_F(ListBoxTest, SelectionAndFocusChangesDrawTheItemsConcerned) {
  ListDialog dialog;
  ExpectDialog(kTestDialog, [&](DialogDriver& d) {
    d.ProcessEvents();
    auto& drawn = dialog.owner.drawn;
    drawn.clear();
    // A click: the focus arrives at the caret item (0), the selection and the caret move.
    d.SelectListItem(kOwnerList, 3);
    EXPECT_EQ(drawn,
              (std::vector<Drawn>{{0, 100, kDrawFocus, kItemFocus, Cell(0, 2)},
                                  {3, 103, kDrawSelect, kItemSelected, Cell(3, 2)},
                                  {0, 100, kDrawFocus, 0, Cell(0, 2)},
                                  {3, 103, kDrawFocus, kItemSelected | kItemFocus, Cell(3, 2)}}));
    EXPECT_EQ(dialog.owner.GetCurSel(), 3);
    EXPECT_EQ(dialog.events, std::vector<std::string>{"owner sel"});
    drawn.clear();
    // The program selects without a notification; out of range selects nothing.
    EXPECT_EQ(dialog.owner.SetCurSel(1), 1);
    EXPECT_EQ(dialog.owner.SetCurSel(9), -1);
    EXPECT_EQ(dialog.owner.GetCurSel(), -1);
    EXPECT_EQ(drawn,
              (std::vector<Drawn>{{3, 103, kDrawSelect, kItemFocus, Cell(3, 2)},
                                  {1, 101, kDrawSelect, kItemSelected, Cell(1, 2)},
                                  {3, 103, kDrawFocus, 0, Cell(3, 2)},
                                  {1, 101, kDrawFocus, kItemSelected | kItemFocus, Cell(1, 2)},
                                  {1, 101, kDrawSelect, kItemFocus, Cell(1, 2)}}));
    drawn.clear();
    // The focus leaves: the caret item's focus is drawn away.
    d.Click(kExtraButton);
    EXPECT_EQ(drawn, (std::vector<Drawn>{{1, 101, kDrawFocus, 0, Cell(1, 2)}}));
    d.DoubleClickListItem(kOwnerList, 2);
    EXPECT_EQ(dialog.events, (std::vector<std::string>{"owner sel", "owner sel", "owner dbl"}));
    d.End(kIdCancel);
  });
  dialog.DoModal();
}

TEST_F(ListBoxTest, ScrollingByColumnsDrawsTheNewlyVisibleItems) {
  ListDialog dialog;
  dialog.items = 12;  // six columns, four visible
  ExpectDialog(kTestDialog, [&](DialogDriver& d) {
    d.ProcessEvents();
    dialog.owner.drawn.clear();
    d.SelectListItem(kOwnerList, 11);  // column 5: columns 2 to 5 are shown
    d.ProcessEvents();
    EXPECT_EQ(dialog.owner.GetItemRect(11), Cell(11, 2, 2));
    EXPECT_EQ(dialog.owner.GetItemRect(0), Cell(0, 2, 2));  // left of the view
    std::vector<int> entire;
    for (const Drawn& drawn : dialog.owner.drawn)
      if (drawn.action == kDrawEntire) {
        entire.push_back(drawn.item);
        EXPECT_EQ(drawn.rect, Cell(drawn.item, 2, 2));
      }
    EXPECT_EQ(entire, (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11}));
    d.End(kIdCancel);
  });
  dialog.DoModal();
}

TEST_F(ListBoxTest, PlainListKeepsItsOrderAndNotifiesUserChoices) {
  ListDialog dialog;
  ExpectDialog(kTestDialog, [&](DialogDriver& d) {
    ListBox& list = dialog.plain;
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetText(2), L"M10");
    EXPECT_EQ(list.GetCurSel(), -1);
    EXPECT_EQ(list.SetCurSel(1), 1);  // no notification
    EXPECT_TRUE(list.SetItemData(2, -7));
    EXPECT_EQ(list.GetItemData(2), -7);
    d.SelectListItem(kPlainList, 2);
    d.DoubleClickListItem(kPlainList, 0);
    EXPECT_EQ(d.ListSelection(kPlainList), 0);
    EXPECT_EQ(list.SetCurSel(3), -1);
    EXPECT_EQ(list.GetCurSel(), -1);
    list.ResetContent();
    EXPECT_EQ(list.GetCount(), 0);
    d.End(kIdCancel);
  });
  dialog.DoModal();
  EXPECT_EQ(dialog.events, (std::vector<std::string>{"plain sel 2", "plain sel 0", "plain dbl"}));
  EXPECT_EQ(dialog.plain.GetCount(), 0);  // unbound
}

}  // namespace
}  // namespace glb::ui::testing
