// Lookups in one module's resource table.
#include "platform/ui/resources.h"

namespace glb::ui {

const DialogTemplate* ResourceTable::Dialog(int id) const {
  for (const DialogTemplate* dialog : dialogs)
    if (dialog && dialog->id == id) return dialog;
  return nullptr;
}

const BitmapResource* ResourceTable::Bitmap(int id) const {
  for (const BitmapResource* bitmap : bitmaps)
    if (bitmap && bitmap->id == id) return bitmap;
  return nullptr;
}

}  // namespace glb::ui
