// Boxes of pixels in 64-bit coordinates: any rectangle of int corners, grown by a pen's reach,
// can be formed and intersected without overflow.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/ui/types.h"

namespace glb::ui::qt {

// Left and top included, right and bottom left out.
struct PixelBox {
  std::int64_t left = 0, top = 0, right = 0, bottom = 0;

  bool Empty() const { return right <= left || bottom <= top; }
  bool operator==(const PixelBox&) const = default;
};

// The box of a rectangle given by any two opposite corners.
inline PixelBox BoxOf(const Rect& r) {
  return {std::min<std::int64_t>(r.left, r.right), std::min<std::int64_t>(r.top, r.bottom),
          std::max<std::int64_t>(r.left, r.right), std::max<std::int64_t>(r.top, r.bottom)};
}

// Empty boxes intersect to an empty box; the result is never larger than either.
inline PixelBox Intersection(const PixelBox& a, const PixelBox& b) {
  PixelBox r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
             std::min(a.bottom, b.bottom)};
  if (r.Empty()) r = {};
  return r;
}

// The smallest box holding both; an empty box adds nothing.
inline PixelBox Union(const PixelBox& a, const PixelBox& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

}  // namespace glb::ui::qt
