// Truncating pixel coordinates without undefined conversions, and handing segments to a device.
#include "render/pixels.h"

#include <cstdint>
#include <limits>

namespace glb {

namespace {

constexpr double kMax = static_cast<double>(std::numeric_limits<std::int32_t>::max());
constexpr double kMin = static_cast<double>(std::numeric_limits<std::int32_t>::min());

}  // namespace

// NaN is 0, and nothing lies beyond the 32-bit range.
int TruncatePixel(double value) {
  if (value != value) return 0;
  return static_cast<int>(value >= kMax ? kMax : value <= kMin ? kMin : value);
}

void DrawSegment(ui::DeviceContext& dc, ui::Point from, ui::Point to) {
  dc.MoveTo(from.x, from.y);
  dc.LineTo(to.x, to.y);
}

}  // namespace glb
