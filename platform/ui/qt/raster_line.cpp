// The closed form of the 1-pixel line walk, and the steps of it inside a box.
#include "platform/ui/qt/raster_line.h"

#include <algorithm>
#include <cstdlib>

namespace glb::ui::qt {

LineWalk::LineWalk(Point a, Point b) {
  const std::int64_t dx = std::int64_t{b.x} - a.x, dy = std::int64_t{b.y} - a.y;
  m_xMajor = std::abs(dx) >= std::abs(dy);
  const std::int64_t major = m_xMajor ? dx : dy, minor = m_xMajor ? dy : dx;
  m_major = std::abs(major);
  m_minor = static_cast<std::uint64_t>(std::abs(minor));
  m_majorStart = m_xMajor ? a.x : a.y;
  m_minorStart = m_xMajor ? a.y : a.x;
  m_majorStep = major < 0 ? -1 : 1;
  m_minorStep = minor < 0 ? -1 : 1;
}

std::int64_t LineWalk::MinorOffset(std::int64_t step) const {
  // Both factors are below 2^32, so the product fits.
  const std::uint64_t major = static_cast<std::uint64_t>(m_major);
  const std::uint64_t product = static_cast<std::uint64_t>(step) * m_minor;
  const std::uint64_t r = product % major;
  return static_cast<std::int64_t>(product / major + (2 * r >= major ? 1 : 0));
}

std::int64_t LineWalk::FirstStepBeyond(std::int64_t limit) const {
  if (limit < 0) return 0;
  if (limit >= static_cast<std::int64_t>(m_minor)) return m_major;
  std::int64_t lo = 0, hi = m_major;  // the offset never decreases along the walk
  while (lo < hi) {
    const std::int64_t mid = lo + (hi - lo) / 2;
    if (MinorOffset(mid) > limit)
      hi = mid;
    else
      lo = mid + 1;
  }
  return lo;
}

LineWalk::StepRange LineWalk::Within(const PixelBox& box) const {
  if (m_major == 0 || box.Empty()) return {};
  const std::int64_t majorLo = m_xMajor ? box.left : box.top;
  const std::int64_t majorHi = (m_xMajor ? box.right : box.bottom) - 1;
  const std::int64_t minorLo = m_xMajor ? box.top : box.left;
  const std::int64_t minorHi = (m_xMajor ? box.bottom : box.right) - 1;
  // Steps whose major coordinate lies in the box.
  std::int64_t first = m_majorStep > 0 ? majorLo - m_majorStart : m_majorStart - majorHi;
  std::int64_t end = (m_majorStep > 0 ? majorHi - m_majorStart : m_majorStart - majorLo) + 1;
  // Steps whose minor offset lies in the box's range of offsets.
  const std::int64_t offsetLo = m_minorStep > 0 ? minorLo - m_minorStart : m_minorStart - minorHi;
  const std::int64_t offsetHi = m_minorStep > 0 ? minorHi - m_minorStart : m_minorStart - minorLo;
  first = std::max({first, std::int64_t{0}, FirstStepBeyond(offsetLo - 1)});
  end = std::min({end, m_major, FirstStepBeyond(offsetHi)});
  if (first >= end) return {};
  return {first, end};
}

}  // namespace glb::ui::qt
