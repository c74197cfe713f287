// Icons made from bitmap resources.
#include "platform/ui/icon.h"

namespace glb::ui {

Icon::Icon(int width, int height, std::vector<std::uint32_t> argb)
    : m_width(width), m_height(height) {
  if (width > 0 && height > 0 && argb.size() == std::size_t(width) * height)
    m_pixels = std::make_shared<const std::vector<std::uint32_t>>(std::move(argb));
  else
    m_width = m_height = 0;
}

Icon Icon::FromBitmap(const BitmapResource& bitmap, std::optional<Colour> transparent, int left,
                      int width) {
  if (width < 0) width = bitmap.width - left;
  if (left < 0 || width <= 0 || left + width > bitmap.width || bitmap.height <= 0 ||
      bitmap.pixels.size() < std::size_t(bitmap.width) * bitmap.height)
    return {};
  std::vector<std::uint32_t> argb;
  argb.reserve(std::size_t(width) * bitmap.height);
  for (int y = 0; y < bitmap.height; ++y)
    for (int x = left; x < left + width; ++x) {
      const std::uint8_t index = bitmap.pixels[std::size_t(y) * bitmap.width + x];
      const Colour c = index < bitmap.palette.size() ? bitmap.palette[index] : Colour{};
      const bool clear = transparent && c == *transparent;
      argb.push_back(
          clear ? 0u : 0xff000000u | std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b);
    }
  return Icon(width, bitmap.height, std::move(argb));
}

std::uint32_t Icon::Pixel(int x, int y) const {
  if (!m_pixels || x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
  return (*m_pixels)[std::size_t(y) * m_width + x];
}

const std::vector<std::uint32_t>& Icon::Pixels() const {
  static const std::vector<std::uint32_t> none;
  return m_pixels ? *m_pixels : none;
}

}  // namespace glb::ui
