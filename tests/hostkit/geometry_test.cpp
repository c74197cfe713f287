// The geometry routines: intersections, their point order, and their degenerate cases.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "host/geometry.h"

namespace glb::host {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kUntouched = 1234.5;

struct Point {
  double x, y;
};

#define EXPECT_POINT(px, py, ex, ey) \
  do {                               \
    EXPECT_NEAR(px, ex, 1e-9);       \
    EXPECT_NEAR(py, ey, 1e-9);       \
  } while (0)

// With no point the outputs stay untouched; with one or two they hold the expected points
// (a single point is given twice).
void ExpectTwoPoints(int count, double X1, double Y1, double X2, double Y2, Point first,
                     Point second) {
  if (count == 0) {
    EXPECT_EQ(X1, kUntouched);
    EXPECT_EQ(Y2, kUntouched);
  } else {
    EXPECT_POINT(X1, Y1, first.x, first.y);
    EXPECT_POINT(X2, Y2, second.x, second.y);
  }
}

struct LineCircleCase {
  const char* name;
  double cx, cy, r, x1, y1, x2, y2;
  int count;
  Point first, second;
};

TEST(IntersectLineCircle, Cases) {
  const LineCircleCase cases[] = {
      {"through the centre", 0, 0, 5, -10, 0, 10, 0, 2, {-5, 0}, {5, 0}},
      {"through the centre, reversed", 0, 0, 5, 10, 0, -10, 0, 2, {5, 0}, {-5, 0}},
      {"vertical chord", 0, 0, 5, 3, -10, 3, 10, 2, {3, -4}, {3, 4}},
      {"points inside the circle", 0, 0, 5, 3, -1, 3, 1, 2, {3, -4}, {3, 4}},
      {"off-centre circle, oblique line", 1, 1, std::sqrt(2.0), 0, 0, 3, 3, 2, {0, 0}, {2, 2}},
      {"tangent", 0, 0, 5, -10, 5, 10, 5, 1, {0, 5}, {0, 5}},
      {"tangent within tolerance",
       0,
       0,
       5,
       -10,
       5 + 4e-9,
       10,
       5 + 4e-9,
       1,
       {0, 5 + 4e-9},
       {0, 5 + 4e-9}},
      {"just missing", 0, 0, 5, -10, 5 + 1e-7, 10, 5 + 1e-7, 0, {}, {}},
      {"missing", 0, 0, 5, -10, 6, 10, 6, 0, {}, {}},
      {"degenerate line", 0, 0, 5, 1, 1, 1, 1, 0, {}, {}},
      {"radius 0", 0, 0, 0, -10, 0, 10, 0, 0, {}, {}},
      {"negative radius", 0, 0, -5, -10, 0, 10, 0, 0, {}, {}},
      {"not a number", 0, 0, 5, -10, kNaN, 10, 0, 0, {}, {}},
  };
  for (const LineCircleCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (int mode : {1, 0}) {  // the constant argument changes nothing
      double X1 = kUntouched, Y1 = kUntouched, X2 = kUntouched, Y2 = kUntouched;
      ASSERT_EQ(IntersectLineCircle(c.cx, c.cy, c.r, c.x1, c.y1, c.x2, c.y2, X1, Y1, X2, Y2, mode),
                c.count);
      ExpectTwoPoints(c.count, X1, Y1, X2, Y2, c.first, c.second);
    }
  }
}

struct CircleCircleCase {
  const char* name;
  double c1x, c1y, r1, c2x, c2y, r2;
  int count;
  Point first, second;
};

TEST(IntersectCircleCircle, Cases) {
  const CircleCircleCase cases[] = {
      {"crossing, first point left of C1 to C2", 0, 0, 5, 8, 0, 5, 2, {4, 3}, {4, -3}},
      {"crossing, swapped circles", 8, 0, 5, 0, 0, 5, 2, {4, -3}, {4, 3}},
      {"crossing vertically", 0, 0, 5, 0, 8, 5, 2, {-3, 4}, {3, 4}},
      {"unequal radii", 0, 0, 5, 4, 0, 3, 2, {4, 3}, {4, -3}},
      {"touching outside", 0, 0, 2, 5, 0, 3, 1, {2, 0}, {2, 0}},
      {"touching inside the first", 0, 0, 5, 2, 0, 3, 1, {5, 0}, {5, 0}},
      {"touching inside the second", 0, 0, 3, 2, 0, 5, 1, {-3, 0}, {-3, 0}},
      {"touching within tolerance", 0, 0, 2, 5 + 1e-9, 0, 3, 1, {2, 0}, {2, 0}},
      {"apart", 0, 0, 1, 5, 0, 1, 0, {}, {}},
      {"one inside the other", 0, 0, 5, 1, 0, 1, 0, {}, {}},
      {"concentric, equal", 0, 0, 5, 0, 0, 5, 0, {}, {}},
      {"concentric, unequal", 0, 0, 5, 0, 0, 3, 0, {}, {}},
      {"radius 0", 0, 0, 0, 1, 0, 1, 0, {}, {}},
      {"infinite centre", 0, 0, 5, std::numeric_limits<double>::infinity(), 0, 5, 0, {}, {}},
  };
  for (const CircleCircleCase& c : cases) {
    SCOPED_TRACE(c.name);
    double X1 = kUntouched, Y1 = kUntouched, X2 = kUntouched, Y2 = kUntouched;
    ASSERT_EQ(IntersectCircleCircle(c.c1x, c.c1y, c.r1, c.c2x, c.c2y, c.r2, X1, Y1, X2, Y2),
              c.count);
    ExpectTwoPoints(c.count, X1, Y1, X2, Y2, c.first, c.second);
  }
}

struct FilletCase {
  const char* name;
  std::array<double, 12> points;  // P1 to P6
  double r;
  bool found;
  Point centre, crossing, onFirst, onSecond;
};

TEST(LineLineCircle, Cases) {
  const double s = 1 + std::sqrt(2.0);  // centre x of a radius-1 fillet between y=0 and y=x
  const FilletCase cases[] = {
      {"first quadrant",
       {0, 0, 10, 0, 0, 0, 0, 10, 5, 5, 5, 5},
       2,
       true,
       {2, 2},
       {0, 0},
       {2, 0},
       {0, 2}},
      {"third quadrant",
       {0, 0, 10, 0, 0, 0, 0, 10, 5, -5, -5, 5},
       2,
       true,
       {-2, -2},
       {0, 0},
       {-2, 0},
       {0, -2}},
      {"lines given the other way",
       {10, 0, 0, 0, 0, 10, 0, 0, 5, 5, 5, 5},
       2,
       true,
       {2, 2},
       {0, 0},
       {2, 0},
       {0, 2}},
      {"lines crossing away from their points",
       {5, 3, 9, 3, 1, 6, 1, 8, 4, 4, 4, 4},
       1,
       true,
       {2, 4},
       {1, 3},
       {2, 3},
       {1, 4}},
      {"45 degrees",
       {0, 0, 10, 0, 0, 0, 10, 10, 5, 1, 5, 1},
       1,
       true,
       {s, 1},
       {0, 0},
       {s, 0},
       {(s + 1) / 2, (s + 1) / 2}},
      {"parallel", {0, 0, 10, 0, 0, 5, 10, 5, 1, 1, 1, 1}, 1, false, {}, {}, {}, {}},
      {"P5 on the first line", {0, 0, 10, 0, 0, 0, 0, 10, 5, 0, 5, 5}, 1, false, {}, {}, {}, {}},
      {"P6 on the second line", {0, 0, 10, 0, 0, 0, 0, 10, 5, 5, 0, 3}, 1, false, {}, {}, {}, {}},
      {"radius 0", {0, 0, 10, 0, 0, 0, 0, 10, 5, 5, 5, 5}, 0, false, {}, {}, {}, {}},
      {"degenerate first line", {1, 1, 1, 1, 0, 0, 0, 10, 5, 5, 5, 5}, 1, false, {}, {}, {}, {}},
      {"degenerate second line", {0, 0, 10, 0, 2, 2, 2, 2, 5, 5, 5, 5}, 1, false, {}, {}, {}, {}},
  };
  for (const FilletCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::array<double, 8> out;
    out.fill(kUntouched);
    const auto& p = c.points;
    ASSERT_EQ(LineLineCircle(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9], p[10],
                             p[11], c.r, out),
              c.found ? 1 : 0);
    if (!c.found) {
      for (double v : out)
        EXPECT_EQ(v, kUntouched);
      continue;
    }
    EXPECT_POINT(out[0], out[1], c.centre.x, c.centre.y);
    EXPECT_POINT(out[2], out[3], c.crossing.x, c.crossing.y);
    EXPECT_POINT(out[4], out[5], c.onFirst.x, c.onFirst.y);
    EXPECT_POINT(out[6], out[7], c.onSecond.x, c.onSecond.y);
    // The tangent points lie at r from the centre.
    EXPECT_NEAR(PointDistance(out[0], out[1], out[4], out[5]), c.r, 1e-9);
    EXPECT_NEAR(PointDistance(out[0], out[1], out[6], out[7]), c.r, 1e-9);
  }
}

TEST(PerpendicularFoot, Cases) {
  struct {
    const char* name;
    double x1, y1, x2, y2, px, py;
    bool found;
    Point foot;
  } cases[] = {
      {"horizontal line", 0, 0, 10, 0, 3, 4, true, {3, 0}},
      {"oblique line", 0, 0, 1, 1, 2, 0, true, {1, 1}},
      {"beyond the points", 0, 0, 1, 0, -5, 2, true, {-5, 0}},
      {"point on the line", 0, 0, 2, 2, 5, 5, true, {5, 5}},
      {"degenerate line", 1, 1, 1, 1, 3, 4, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    double X = kUntouched, Y = kUntouched;
    ASSERT_EQ(PerpendicularFoot(0, c.x1, c.y1, c.x2, c.y2, c.px, c.py, X, Y), c.found ? 1 : 0);
    if (c.found) {
      EXPECT_POINT(X, Y, c.foot.x, c.foot.y);
    } else {
      EXPECT_EQ(X, kUntouched);
    }
  }
}

TEST(IntersectLines, Cases) {
  struct {
    const char* name;
    double x1, y1, x2, y2, x3, y3, x4, y4;
    bool found;
    Point crossing;
  } cases[] = {
      {"axis and vertical", 0, 0, 10, 0, 3, -1, 3, 1, true, {3, 0}},
      {"diagonals", 0, 0, 1, 1, 0, 2, 2, 0, true, {1, 1}},
      {"crossing beyond both segments", 0, 0, 1, 0, 5, 1, 5, 2, true, {5, 0}},
      {"parallel", 0, 0, 1, 1, 0, 1, 1, 2, false, {}},
      {"coincident", 0, 0, 1, 1, 2, 2, 3, 3, false, {}},
      {"degenerate first", 1, 1, 1, 1, 0, 0, 0, 1, false, {}},
      {"degenerate second", 0, 0, 1, 0, 2, 2, 2, 2, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    double X = kUntouched, Y = kUntouched;
    ASSERT_EQ(IntersectLines(0, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, X, Y, 1),
              c.found ? 1 : 0);
    if (c.found) {
      EXPECT_POINT(X, Y, c.crossing.x, c.crossing.y);
    } else {
      EXPECT_EQ(X, kUntouched);
    }
  }
}

TEST(PointDistance, Distance) {
  EXPECT_EQ(PointDistance(0, 0, 3, 4), 5);
  EXPECT_EQ(PointDistance(1, 1, 1, 1), 0);
  EXPECT_EQ(PointDistance(-1, -2, 2, 2), 5);
}

TEST(NormalizeArcAngles, Cases) {
  struct {
    double start, end, expectedStart, expectedEnd;
  } cases[] = {
      {0, 90, 0, 90},   {370, 400, 10, 40},   {-90, 0, 270, 360}, {350, 10, 350, 370},
      {720, 0, 0, 0},   {-30, -60, 330, 660}, {10, 10, 10, 10},   {90, -1000, 90, 440},
      {0, 720, 0, 720}, {360, 360, 0, 0},     {-360, 0, 0, 360},  {-1e-20, 5, 0, 5},
  };
  for (const auto& c : cases) {
    double start = c.start, end = c.end;
    NormalizeArcAngles(start, end);
    EXPECT_DOUBLE_EQ(start, c.expectedStart) << c.start << " " << c.end;
    EXPECT_DOUBLE_EQ(end, c.expectedEnd) << c.start << " " << c.end;
  }
}

TEST(NormalizeArcAngles, HugeAndNonFiniteAnglesEnd) {
  double start = 1e300, end = -1e300;
  NormalizeArcAngles(start, end);  // must not loop for ever
  EXPECT_GE(start, 0);
  EXPECT_LT(start, 360);
  EXPECT_GE(end, start);

  double infStart = std::numeric_limits<double>::infinity(), finiteEnd = 10;
  NormalizeArcAngles(infStart, finiteEnd);
  EXPECT_EQ(finiteEnd, 10);
}

}  // namespace
}  // namespace glb::host
