// The module's resource table: its dialog templates and bitmaps, for the window layer.
#pragma once

#include "platform/ui/resources.h"

namespace glb::res {

// The table the module registers with the window layer when it is loaded; valid for the life
// of the process.
const ui::ResourceTable& ModuleResources();

// The individual resources (also reachable through the table).
extern const ui::DialogTemplate kSeriesDialogTemplate;      // 239
extern const ui::DialogTemplate kAddLibraryDialogTemplate;  // 1207
extern const ui::DialogTemplate kBrowserDialogTemplate;     // 1282
extern const ui::BitmapResource kLibraryBitmapResource;     // 146
extern const ui::BitmapResource kSubLibraryBitmapResource;  // 156

}  // namespace glb::res
