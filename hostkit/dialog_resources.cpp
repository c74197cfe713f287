// The host's own dialog templates (rectangles in dialog units: left, top, width, height).
#include "hostkit/dialog_resources.h"

namespace glb::hostkit {
namespace {

using ui::ControlKind;
using namespace ui::style;

// The captions of the prompt and the buttons are replaced by the caller's.
constexpr ui::ControlTemplate kInputControls[] = {
    {kInputPrompt, ControlKind::Static, L"输入", 7, 7, 186, 10, kVisible},
    {kInputEdit, ControlKind::Edit, L"", 7, 19, 186, 12,
     kVisible | kTabStop | kBorder | kAutoHScroll},
    {1, ControlKind::PushButton, L"确定", 89, 38, 50, 14, kButton | kDefaultButton},
    {2, ControlKind::PushButton, L"取消", 143, 38, 50, 14, kButton},
};

constexpr ui::ControlTemplate kSymbolControls[] = {
    {kSymbolFolder, ControlKind::Static, L"", 7, 7, 166, 10, kVisible},
    {kSymbolList, ControlKind::ListBox, L"", 7, 19, 166, 100,
     kVisible | kTabStop | kNotify | kBorder | kVScroll},
    {1, ControlKind::PushButton, L"确定", 69, 126, 50, 14, kButton | kDefaultButton},
    {2, ControlKind::PushButton, L"取消", 123, 126, 50, 14, kButton},
};

constexpr ui::DialogTemplate kInputDialog{
    kInputDialogTemplate, L"输入", 200, 59, L"MS Shell Dlg", 9, kModalDialog, kInputControls};
constexpr ui::DialogTemplate kSymbolDialog{
    kSymbolDialogTemplate, L"符号库", 180, 147, L"MS Shell Dlg", 9, kModalDialog, kSymbolControls};
const ui::DialogTemplate* const kDialogs[] = {&kInputDialog, &kSymbolDialog};

}  // namespace

const ui::ResourceTable& HostResources() {
  static const ui::ResourceTable table{L"host", kDialogs, {}};
  return table;
}

}  // namespace glb::hostkit
