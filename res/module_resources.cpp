// The module's resource table.
#include "res/module_resources.h"

namespace glb::res {
namespace {

const ui::DialogTemplate* const kDialogs[] = {&kSeriesDialogTemplate, &kAddLibraryDialogTemplate,
                                              &kBrowserDialogTemplate};
const ui::BitmapResource* const kBitmaps[] = {&kLibraryBitmapResource, &kSubLibraryBitmapResource};

}  // namespace

const ui::ResourceTable& ModuleResources() {
  static const ui::ResourceTable table{L"glbparts", kDialogs, kBitmaps};
  return table;
}

}  // namespace glb::res
