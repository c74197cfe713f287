// Icons and small images: pixels with transparency, made from bitmap resources.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/resources.h"

namespace glb::ui {

// A picture of width by height pixels, each 0xAARRGGBB (alpha 0 is transparent). Copies share
// the pixels. A default Icon is null.
class Icon {
 public:
  Icon() = default;
  Icon(int width, int height, std::vector<std::uint32_t> argb);

  // The part of a bitmap from column left, width pixels wide; pixels of the transparent colour
  // become transparent. A null icon when the part lies outside the bitmap.
  static Icon FromBitmap(const BitmapResource& bitmap, std::optional<Colour> transparent,
                         int left = 0, int width = -1);

  bool IsNull() const { return !m_pixels; }
  int Width() const { return m_width; }
  int Height() const { return m_height; }
  // 0 outside the picture.
  std::uint32_t Pixel(int x, int y) const;
  const std::vector<std::uint32_t>& Pixels() const;

 private:
  int m_width = 0, m_height = 0;
  std::shared_ptr<const std::vector<std::uint32_t>> m_pixels;
};

}  // namespace glb::ui
