// Truncating pixel coordinates without undefined conversions; segments cut to the device's reach.
#include "render/pixels.h"

#include <cstdint>
#include <limits>

namespace glb {

namespace {

constexpr double kMax = static_cast<double>(std::numeric_limits<std::int32_t>::max());
constexpr double kMin = static_cast<double>(std::numeric_limits<std::int32_t>::min());

// The value TruncatePixel starts from: NaN is 0, and nothing lies beyond the 32-bit range.
double Clamped(double value) {
  if (value != value) return 0;
  return value >= kMax ? kMax : value <= kMin ? kMin : value;
}

// Liang-Barsky: cuts the segment p + t (q - p), t in [0, 1], to the box; false when it misses.
bool CutToBox(double& x1, double& y1, double& x2, double& y2, double left, double top, double right,
              double bottom) {
  const double dx = x2 - x1, dy = y2 - y1;
  double t0 = 0, t1 = 1;
  const auto edge = [&](double p, double q) {  // p t <= q
    if (p == 0) return q >= 0;
    const double t = q / p;
    if (p < 0) {
      if (t > t1) return false;
      if (t > t0) t0 = t;
    } else {
      if (t < t0) return false;
      if (t < t1) t1 = t;
    }
    return true;
  };
  if (!edge(-dx, x1 - left) || !edge(dx, right - x1) || !edge(-dy, y1 - top) ||
      !edge(dy, bottom - y1))
    return false;
  const double sx = x1, sy = y1;
  x1 = sx + t0 * dx;
  y1 = sy + t0 * dy;
  x2 = sx + t1 * dx;
  y2 = sy + t1 * dy;
  return true;
}

}  // namespace

int TruncatePixel(double value) {
  return static_cast<int>(Clamped(value));
}

bool WithinDeviceRange(double x, double y) {
  constexpr double kRange = 16777216;
  return x >= -kRange && x <= kRange && y >= -kRange && y <= kRange;
}

void DrawSegment(ui::DeviceContext& dc, const ui::Rect& client, double x1, double y1, double x2,
                 double y2) {
  x1 = Clamped(x1);
  y1 = Clamped(y1);
  x2 = Clamped(x2);
  y2 = Clamped(y2);
  const double left = static_cast<double>(client.left) - kDeviceReach;
  const double top = static_cast<double>(client.top) - kDeviceReach;
  const double right = static_cast<double>(client.right) + kDeviceReach;
  const double bottom = static_cast<double>(client.bottom) + kDeviceReach;
  const auto within = [&](double x, double y) {
    return x >= left && x <= right && y >= top && y <= bottom;
  };
  if (!(within(x1, y1) && within(x2, y2)) && !CutToBox(x1, y1, x2, y2, left, top, right, bottom))
    return;
  dc.MoveTo(TruncatePixel(x1), TruncatePixel(y1));
  dc.LineTo(TruncatePixel(x2), TruncatePixel(y2));
}

}  // namespace glb
