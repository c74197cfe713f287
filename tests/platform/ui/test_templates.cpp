// Dialog templates of the window-layer tests.
#include "tests/platform/ui/test_templates.h"

#include "platform/ui/resource_module.h"

namespace glb::ui::testing {
namespace {

using namespace style;

constexpr ControlTemplate kControls[] = {
    {kEdit, ControlKind::Edit, L"", 10, 10, 100, 12, kVisible | kTabStop | kBorder},
    {kOwnerList, ControlKind::ListBox, L"", 10, 30, 120, 40,
     kVisible | kTabStop | kOwnerDrawFixed | kMultiColumn | kNotify | kNoIntegralHeight | kHScroll |
         kScrollBarsAlways},
    {kPlainList, ControlKind::ListBox, L"", 140, 30, 60, 60,
     kVisible | kTabStop | kNotify | kBorder},
    {kTree, ControlKind::TreeView, L"", 10, 80, 100, 60,
     kVisible | kTabStop | kHasButtons | kHasLines | kLinesAtRoot | kShowSelAlways},
    {kStatic, ControlKind::Static, L"", 120, 100, 80, 40, kVisible | kWhiteRect},
    {-1, ControlKind::GroupBox, L"分组", 115, 95, 90, 50, kVisible},
    {kExtraButton, ControlKind::PushButton, L"其他", 10, 150, 40, 14, kVisible | kTabStop},
    {1, ControlKind::PushButton, L"确定", 100, 150, 40, 14, kVisible | kTabStop | kDefaultButton},
    {2, ControlKind::PushButton, L"取消", 150, 150, 40, 14, kVisible | kTabStop},
};

constexpr DialogTemplate kDialog{kTestDialog,
                                 L"测试",
                                 220,
                                 170,
                                 L"MS Shell Dlg",
                                 9,
                                 kModalFrame | kCentre | kCaption | kSysMenu | kVisible,
                                 kControls};
const DialogTemplate* const kDialogs[] = {&kDialog};

}  // namespace

const ResourceTable& TestResources() {
  static const ResourceTable table{L"tests", kDialogs, {}};
  return table;
}

TestModule::TestModule() {
  RegisterResourceModule(TestResources());
}
TestModule::~TestModule() {
  UnregisterResourceModule(TestResources());
}

}  // namespace glb::ui::testing
