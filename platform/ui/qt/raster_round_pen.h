// The pixels of a round pen wider than 1 pixel drawn along a segment, found row by row, so the
// cost follows the rows and pixels asked for, not the segment's length or box.
#pragma once

#include <cstdint>

#include "platform/ui/types.h"

namespace glb::ui::qt {

// Pixels [begin, end) of one row.
struct PixelSpan {
  std::int64_t begin = 0, end = 0;
  bool Empty() const { return end <= begin; }
};

// Every pixel whose centre lies within width / 2 of the segment from A to B, both ends
// included (a point when A is B).
class RoundPenStroke {
 public:
  RoundPenStroke(Point a, Point b, int width);

  // The rows the stroke may cover: [Top(), Bottom()).
  std::int64_t Top() const { return m_top; }
  std::int64_t Bottom() const { return m_bottom; }

  // The covered pixels of row y among [lo, hi): one span, since the pen's shape is convex.
  PixelSpan Row(std::int64_t y, std::int64_t lo, std::int64_t hi) const;

 private:
  bool Covers(std::int64_t x, std::int64_t y) const;

  std::int64_t m_ax, m_ay;
  double m_ex, m_ey, m_len2, m_len;
  double m_radius, m_radius2;
  std::int64_t m_top, m_bottom;
};

}  // namespace glb::ui::qt
