// The host's own dialog templates (input and symbol dialogs) and their control ids.
#pragma once

#include "platform/ui/resources.h"

namespace glb::hostkit {

inline constexpr int kInputDialogTemplate = 30001;
inline constexpr int kInputPrompt = 30100;
inline constexpr int kInputEdit = 30101;

inline constexpr int kSymbolDialogTemplate = 30002;
inline constexpr int kSymbolFolder = 30200;  // static: the folder listed
inline constexpr int kSymbolList = 30201;

// The host's resource module; its dialogs make it current while they run.
const ui::ResourceTable& HostResources();

}  // namespace glb::hostkit
