// Truncating pixel coordinates without undefined conversions, and handing segments to a device.
#include "render/pixels.h"

#include <cmath>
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

namespace {

double NanToZero(double v) {
  return v != v ? 0.0 : v;
}

// Cuts the segment to the box of 32-bit coordinates (Liang-Barsky); false when it misses it.
bool CutToPixelRange(PixelPos& a, PixelPos& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  double t0 = 0, t1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x - kMin, kMax - a.x, a.y - kMin, kMax - a.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      if (t > t1) return false;
      if (t > t0) t0 = t;
    } else {
      if (t < t0) return false;
      if (t < t1) t1 = t;
    }
  }
  const PixelPos start = a;
  if (t1 < 1) b = {start.x + t1 * dx, start.y + t1 * dy};
  if (t0 > 0) a = {start.x + t0 * dx, start.y + t0 * dy};
  return true;
}

bool WithinPixelRange(PixelPos p) {
  return p.x >= kMin && p.x <= kMax && p.y >= kMin && p.y <= kMax;
}

// The truncated ends of a segment; false when it misses the 32-bit range (and so every window).
// Infinite ends have no direction to keep and are clamped as single points are.
bool SegmentEnds(PixelPos from, PixelPos to, ui::Point& a, ui::Point& b) {
  from = {NanToZero(from.x), NanToZero(from.y)};
  to = {NanToZero(to.x), NanToZero(to.y)};
  const bool finite = std::isfinite(from.x + from.y + to.x + to.y);
  if ((!WithinPixelRange(from) || !WithinPixelRange(to)) && finite && !CutToPixelRange(from, to))
    return false;
  a = TruncatePixel(from.x, from.y);
  b = TruncatePixel(to.x, to.y);
  return true;
}

}  // namespace

void DrawSegment(ui::DeviceContext& dc, PixelPos from, PixelPos to) {
  ui::Point a, b;
  if (!SegmentEnds(from, to, a, b)) return;
  dc.MoveTo(a.x, a.y);
  dc.LineTo(b.x, b.y);
}

void PolylineCursor::Draw(ui::DeviceContext& dc, PixelPos from, PixelPos to) {
  ui::Point a, b;
  if (!SegmentEnds(from, to, a, b)) {
    m_drawn = false;
    return;
  }
  if (!m_drawn || !(m_at == a)) dc.MoveTo(a.x, a.y);
  dc.LineTo(b.x, b.y);
  m_at = b;
  m_drawn = true;
}

}  // namespace glb
