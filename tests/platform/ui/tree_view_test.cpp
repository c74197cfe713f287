// Tree views: built, navigated, selected with notifications, items deleted with their children.
#include <gtest/gtest.h>

#include "platform/ui/dialog.h"
#include "platform/ui/testing/automation.h"
#include "platform/ui/testing/dialog_driver.h"
#include "platform/ui/tree_view.h"
#include "tests/platform/ui/test_templates.h"

namespace glb::ui::testing {
namespace {

class TreeDialog : public Dialog {
 public:
  TreeDialog() : Dialog(kTestDialog, nullptr, &TestResources()) {
    Connect(kTree, Notify::TreeSelChanged,
            [this] { selections.push_back(tree.GetSelectedItem()); });
  }
  TreeView tree;
  std::vector<TreeItem> selections;

 protected:
  void ExchangeData(DataExchange& dx) override { dx.Bind(kTree, tree); }
};

TEST(TreeViewTest, BuildSelectAndDeleteWithChildren) {
  TestModule module;
  TreeDialog dialog;
  ExpectDialog(kTestDialog, [&](DialogDriver& d) {
    TreeView& tree = dialog.tree;
    const TreeItem bolts = tree.InsertItem(L"螺栓", 0, 0, -1);
    const TreeItem hex = tree.InsertItem(L"六角头螺栓", 1, 1, 0, bolts);
    const TreeItem flange = tree.InsertItem(L"法兰面螺栓", 1, 1, 1, bolts);
    const TreeItem nuts = tree.InsertItem(L"螺母", 0, 0, -1);
    const TreeItem thin = tree.InsertItem(L"薄螺母", 1, 1, 2, nuts);
    EXPECT_EQ(tree.GetCount(), 5);
    EXPECT_EQ(tree.GetChildItem({}), bolts);
    EXPECT_EQ(tree.GetNextSiblingItem(bolts), nuts);
    EXPECT_EQ(tree.GetNextSiblingItem(nuts), TreeItem{});
    EXPECT_EQ(tree.GetChildItem(bolts), hex);
    EXPECT_EQ(tree.GetNextSiblingItem(hex), flange);
    EXPECT_EQ(tree.GetParentItem(flange), bolts);
    EXPECT_EQ(tree.GetParentItem(bolts), TreeItem{});
    EXPECT_TRUE(tree.ItemHasChildren(nuts));
    EXPECT_FALSE(tree.ItemHasChildren(thin));
    EXPECT_EQ(tree.GetItemData(bolts), -1);
    EXPECT_EQ(tree.GetItemData(flange), 1);
    EXPECT_EQ(tree.GetItemText(thin), L"薄螺母");
    EXPECT_EQ(tree.GetSelectedItem(), TreeItem{});
    EXPECT_TRUE(dialog.selections.empty());

    // Selecting notifies once per change, by the program or by a click.
    EXPECT_TRUE(tree.SelectItem(flange));
    EXPECT_TRUE(tree.SelectItem(flange));
    EXPECT_EQ(dialog.selections, std::vector<TreeItem>{flange});
    EXPECT_EQ(tree.GetItemState(flange, kTreeItemSelected), kTreeItemSelected);
    d.SelectTreeItem(kTree, thin);
    EXPECT_EQ(d.TreeSelection(kTree), thin);
    EXPECT_EQ(dialog.selections, (std::vector<TreeItem>{flange, thin}));
    EXPECT_EQ(d.FindTreeItem(kTree, {L"螺栓", L"法兰面螺栓"}), flange);

    EXPECT_TRUE(tree.SetItemState(thin, kTreeItemDropHighlighted, kTreeItemDropHighlighted));
    EXPECT_EQ(tree.GetItemState(thin, ~0u), kTreeItemSelected | kTreeItemDropHighlighted);
    EXPECT_TRUE(tree.SetItemState(thin, 0, kTreeItemDropHighlighted));
    EXPECT_EQ(tree.GetItemState(thin, kTreeItemDropHighlighted), 0u);

    // Deleting the library with the selected child: the previous sibling takes the selection.
    EXPECT_TRUE(tree.DeleteItem(nuts));
    EXPECT_EQ(tree.GetCount(), 3);
    EXPECT_EQ(tree.GetSelectedItem(), bolts);
    EXPECT_EQ(dialog.selections, (std::vector<TreeItem>{flange, thin, bolts}));
    EXPECT_EQ(tree.GetItemText(thin), L"");  // gone with its parent
    EXPECT_FALSE(tree.InsertItem(L"x", 1, 1, 0, thin));
    EXPECT_FALSE(tree.DeleteItem(thin));

    // Deleting an unselected item leaves the selection alone and does not notify.
    EXPECT_TRUE(tree.DeleteItem(hex));
    EXPECT_EQ(dialog.selections.size(), 3u);
    EXPECT_EQ(tree.GetChildItem(bolts), flange);

    // The last one: nothing is left to select.
    EXPECT_TRUE(tree.DeleteItem(bolts));
    EXPECT_EQ(tree.GetCount(), 0);
    EXPECT_EQ(tree.GetSelectedItem(), TreeItem{});
    EXPECT_EQ(dialog.selections.back(), TreeItem{});
    d.End(kIdCancel);
  });
  dialog.DoModal();
}

}  // namespace
}  // namespace glb::ui::testing
