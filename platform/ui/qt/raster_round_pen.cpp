// Rows of a round pen's stroke: the row's interval of the shape, trimmed by the exact test.
#include "platform/ui/qt/raster_round_pen.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace glb::ui::qt {

namespace {
constexpr double kInfinity = std::numeric_limits<double>::infinity();
}  // namespace

RoundPenStroke::RoundPenStroke(Point a, Point b, int width)
    : m_ax(a.x),
      m_ay(a.y),
      m_ex(static_cast<double>(std::int64_t{b.x} - a.x)),
      m_ey(static_cast<double>(std::int64_t{b.y} - a.y)),
      m_len2(m_ex * m_ex + m_ey * m_ey),
      m_len(std::sqrt(m_len2)),
      m_radius(width / 2.0),
      // A pixel centre exactly on the pen's edge is covered, whatever the rounding.
      m_radius2(m_radius * m_radius + 1e-9) {
  const std::int64_t reach = width / 2 + 1;
  m_top = std::min<std::int64_t>(a.y, b.y) - reach;
  m_bottom = std::max<std::int64_t>(a.y, b.y) + reach + 1;
}

bool RoundPenStroke::Covers(std::int64_t x, std::int64_t y) const {
  const double px = static_cast<double>(x - m_ax), py = static_cast<double>(y - m_ay);
  double t = m_len2 > 0 ? (px * m_ex + py * m_ey) / m_len2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  const double nx = t * m_ex - px, ny = t * m_ey - py;  // to the nearest point of the segment
  return nx * nx + ny * ny <= m_radius2;
}

PixelSpan RoundPenStroke::Row(std::int64_t y, std::int64_t lo, std::int64_t hi) const {
  if (lo >= hi || y < m_top || y >= m_bottom) return {};
  // The row's interval of the shape in u = x - ax: the union of its parts in the discs around
  // both ends and in the band between them, which overlap since the shape is convex.
  double uLeft = kInfinity, uRight = -kInfinity;
  const auto add = [&](double left, double right) {
    if (left > right) return;
    uLeft = std::min(uLeft, left);
    uRight = std::max(uRight, right);
  };
  const double dy = static_cast<double>(y - m_ay);
  const auto disc = [&](double centre, double rise) {
    const double h = m_radius2 - rise * rise;
    if (h >= 0) add(centre - std::sqrt(h), centre + std::sqrt(h));
  };
  disc(0, dy);
  disc(m_ex, dy - m_ey);
  if (m_len2 > 0) {
    double left = -kInfinity, right = kInfinity;
    const auto within = [&](double u1, double u2) {
      left = std::max(left, std::min(u1, u2));
      right = std::min(right, std::max(u1, u2));
    };
    // Across the segment: |u ey - dy ex| <= radius len.
    const double across = dy * m_ex, reach = m_radius * m_len;
    if (m_ey != 0)
      within((across - reach) / m_ey, (across + reach) / m_ey);
    else if (std::abs(across) > reach)
      right = -kInfinity;
    // Along it: 0 <= u ex + dy ey <= len2.
    const double along = dy * m_ey;
    if (m_ex != 0)
      within(-along / m_ex, (m_len2 - along) / m_ex);
    else if (along < 0 || along > m_len2)
      right = -kInfinity;
    add(left, right);
  }
  if (uLeft > uRight) return {};
  // Half a pixel of margin against rounding; the exact test trims it.
  const double left = static_cast<double>(m_ax) + uLeft - 0.5;
  const double right = static_cast<double>(m_ax) + uRight + 0.5;
  if (left > static_cast<double>(hi - 1) || right < static_cast<double>(lo)) return {};
  std::int64_t begin =
      left <= static_cast<double>(lo) ? lo : static_cast<std::int64_t>(std::ceil(left));
  std::int64_t last =
      right >= static_cast<double>(hi - 1) ? hi - 1 : static_cast<std::int64_t>(std::floor(right));
  while (begin <= last && !Covers(begin, y))
    ++begin;
  while (last >= begin && !Covers(last, y))
    --last;
  return {begin, last + 1};
}

}  // namespace glb::ui::qt
