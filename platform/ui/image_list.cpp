// Image lists of small pictures.
#include "platform/ui/image_list.h"

#include "platform/ui/resource_module.h"

namespace glb::ui {

ImageList::ImageList(int width, int height, bool masked, int initial, int /*grow*/)
    : m_width(width), m_height(height), m_masked(masked) {
  m_images.reserve(initial > 0 ? std::size_t(initial) : 0);  // it grows as needed
}

void ImageList::Create(int width, int height, bool masked, int initial, int grow) {
  *this = ImageList(width, height, masked, initial, grow);
}

int ImageList::Add(const BitmapResource& bitmap, Colour mask) {
  if (m_width <= 0 || bitmap.height != m_height || bitmap.width < m_width) return -1;
  const int first = Count();
  for (int left = 0; left + m_width <= bitmap.width; left += m_width) {
    Icon icon = Icon::FromBitmap(bitmap, m_masked ? std::optional<Colour>(mask) : std::nullopt,
                                 left, m_width);
    if (icon.IsNull()) break;
    m_images.push_back(std::move(icon));
  }
  return Count() > first ? first : -1;
}

int ImageList::AddBitmap(int resourceId, Colour mask) {
  const BitmapResource* bitmap = FindBitmap(resourceId);
  return bitmap ? Add(*bitmap, mask) : -1;
}

Icon ImageList::At(int index) const {
  return index >= 0 && index < Count() ? m_images[std::size_t(index)] : Icon();
}

}  // namespace glb::ui
