// The pixels of a 1-pixel line in closed form: the part of the walk from A to B that lies in a
// box is found without stepping through the rest, for any int end points.
#pragma once

#include <cstdint>

#include "platform/ui/qt/raster_box.h"
#include "platform/ui/types.h"

namespace glb::ui::qt {

// The walk from A to B covers A and leaves out B. It takes one step per pixel along the major
// axis (the one of the larger difference; x on a tie); at step k the minor coordinate has
// moved floor(k * minor / major + 1/2) pixels, halves rounded towards B. This is the pixel set
// of the classic integer walk (error term err = dx - dy, stepping x while 2 err >= -dy and y
// while 2 err <= dx).
class LineWalk {
 public:
  LineWalk(Point a, Point b);

  // Steps of the whole walk, one pixel each: max(|dx|, |dy|), at most 2^32 - 1.
  std::int64_t Steps() const { return m_major; }

  // The steps [first, end) whose pixels lie in the box; first >= end when none does. A walk's
  // pixels inside a box are consecutive steps.
  struct StepRange {
    std::int64_t first = 0, end = 0;
  };
  StepRange Within(const PixelBox& box) const;

  // Calls visit(step, x, y) for each step of the range, in order. Coordinates are 64-bit:
  // steps outside a box reach beyond the int range.
  template <typename Visit>
  void ForEach(StepRange range, Visit visit) const {
    if (range.first >= range.end) return;
    // The minor offset at step k is q + (2 r >= major), q and r the quotient and remainder of
    // k * minor / major.
    const std::uint64_t major = static_cast<std::uint64_t>(m_major);
    const std::uint64_t product = static_cast<std::uint64_t>(range.first) * m_minor;
    std::uint64_t q = product / major, r = product % major;
    for (std::int64_t k = range.first; k < range.end; ++k) {
      const std::int64_t offset = static_cast<std::int64_t>(q + (2 * r >= major ? 1 : 0));
      const std::int64_t along = m_majorStart + m_majorStep * k;
      const std::int64_t across = m_minorStart + m_minorStep * offset;
      if (m_xMajor)
        visit(k, along, across);
      else
        visit(k, across, along);
      r += m_minor;
      if (r >= major) {
        r -= major;
        ++q;
      }
    }
  }

 private:
  std::int64_t MinorOffset(std::int64_t step) const;
  // The first step in [0, Steps()] at which the minor offset exceeds limit (Steps() when none).
  std::int64_t FirstStepBeyond(std::int64_t limit) const;

  bool m_xMajor = true;
  std::int64_t m_major = 0;
  std::uint64_t m_minor = 0;
  std::int64_t m_majorStart = 0, m_majorStep = 1, m_minorStart = 0, m_minorStep = 1;
};

}  // namespace glb::ui::qt
