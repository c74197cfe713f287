// The host's geometry routines: distances, arc angles, and intersections of lines and circles.
#include "host/geometry.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace glb::host {
namespace {

// Two distances that differ by no more than this fraction of the radius count as touching.
constexpr double kTangentTolerance = 1e-9;
// Lines whose directions make an angle with a sine no larger than this count as parallel.
constexpr double kParallelTolerance = 1e-12;
// A point nearer to a line than this fraction of the coordinates' size counts as on it.
constexpr double kOnLineTolerance = 1e-12;

bool AllFinite(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

double Cross(double ax, double ay, double bx, double by) {
  return ax * by - ay * bx;
}

// A line through (x, y) with the unit direction (ux, uy).
struct Line {
  double x, y, ux, uy;

  // Signed distance of a point from the line, positive on its left.
  double Side(double px, double py) const { return Cross(ux, uy, px - x, py - y); }
};

// False for a degenerate line (two equal points).
bool MakeLine(double x1, double y1, double x2, double y2, Line& line) {
  double length = std::hypot(x2 - x1, y2 - y1);
  if (!(length > 0.0) || !std::isfinite(length)) return false;
  line = {x1, y1, (x2 - x1) / length, (y2 - y1) / length};
  return true;
}

// Where b crosses a, as a distance along a from its point; false when they are parallel.
bool Crossing(const Line& a, const Line& b, double& t) {
  double sine = Cross(a.ux, a.uy, b.ux, b.uy);
  if (std::fabs(sine) <= kParallelTolerance) return false;
  t = Cross(b.x - a.x, b.y - a.y, b.ux, b.uy) / sine;
  return true;
}

bool OnLine(const Line& line, double px, double py, double side) {
  double size = std::max({1.0, std::fabs(px), std::fabs(py), std::fabs(line.x), std::fabs(line.y)});
  return std::fabs(side) <= kOnLineTolerance * size;
}

}  // namespace

double PointDistance(double x1, double y1, double x2, double y2) {
  return std::hypot(x2 - x1, y2 - y1);
}

void NormalizeArcAngles(double& start, double& end) {
  if (!std::isfinite(start) || !std::isfinite(end)) return;
  double reduced = std::fmod(start, 360.0);
  if (reduced < 0.0) reduced += 360.0;
  if (reduced >= 360.0) reduced = 0.0;  // a tiny negative start rounds up to 360
  reduced += 0.0;                       // no -0
  end += reduced - start;
  start = reduced;
  if (end < start) {
    // Whole turns at once: a loop of single turns would not end for huge angles.
    end += 360.0 * std::ceil((start - end) / 360.0);
    if (end < start) end += 360.0;  // rounding of the sum
    // Angles so large that a turn is below their precision: the turn within 360 is all there is.
    if (end < start) end = start + std::fmod(end - start, 360.0) + 360.0;
  }
}

int IntersectLineCircle(double cx, double cy, double r, double x1, double y1, double x2, double y2,
                        double& X1, double& Y1, double& X2, double& Y2, int /*mode*/) {
  Line line;
  if (!AllFinite({cx, cy, r}) || !(r > 0.0) || !MakeLine(x1, y1, x2, y2, line)) return 0;
  double along = (cx - line.x) * line.ux + (cy - line.y) * line.uy;
  double footX = line.x + along * line.ux;
  double footY = line.y + along * line.uy;
  double distance = std::fabs(line.Side(cx, cy));
  double tolerance = kTangentTolerance * r;
  if (!AllFinite({footX, footY, distance}) || distance > r + tolerance) return 0;
  if (distance >= r - tolerance) {
    X1 = X2 = footX;
    Y1 = Y2 = footY;
    return 1;
  }
  double half = std::sqrt((r - distance) * (r + distance));
  double ax = footX - half * line.ux, ay = footY - half * line.uy;
  double bx = footX + half * line.ux, by = footY + half * line.uy;
  if (!AllFinite({ax, ay, bx, by})) return 0;
  X1 = ax, Y1 = ay, X2 = bx, Y2 = by;
  return 2;
}

int IntersectCircleCircle(double c1x, double c1y, double r1, double c2x, double c2y, double r2,
                          double& X1, double& Y1, double& X2, double& Y2) {
  if (!AllFinite({c1x, c1y, r1, c2x, c2y, r2}) || !(r1 > 0.0) || !(r2 > 0.0)) return 0;
  double d = std::hypot(c2x - c1x, c2y - c1y);
  if (!(d > 0.0) || !std::isfinite(d)) return 0;  // concentric
  double ux = (c2x - c1x) / d, uy = (c2y - c1y) / d;
  double tolerance = kTangentTolerance * std::max(r1, r2);
  if (d > r1 + r2 + tolerance || d < std::fabs(r1 - r2) - tolerance) return 0;

  // Touching: the point midway between the two circles along the line of centres, which is
  // the touching point itself when they touch exactly.
  double touch = 0.0;
  bool touching = true;
  if (d >= r1 + r2 - tolerance) {
    touch = (d + r1 - r2) / 2;  // outside each other
  } else if (d <= std::fabs(r1 - r2) + tolerance) {
    touch = r1 >= r2 ? (r1 + d + r2) / 2 : (d - r2 - r1) / 2;  // one inside the other
  } else {
    touching = false;
  }
  if (touching) {
    X1 = X2 = c1x + touch * ux;
    Y1 = Y2 = c1y + touch * uy;
    return 1;
  }
  double along = (d + (r1 - r2) * (r1 + r2) / d) / 2;  // from the first centre to the chord
  double half = std::sqrt(std::max(0.0, (r1 - along) * (r1 + along)));
  double mx = c1x + along * ux, my = c1y + along * uy;
  double lx = mx - half * uy, ly = my + half * ux;  // left of the first centre's view
  double rx = mx + half * uy, ry = my - half * ux;
  if (!AllFinite({lx, ly, rx, ry})) return 0;
  X1 = lx, Y1 = ly, X2 = rx, Y2 = ry;
  return 2;
}

int LineLineCircle(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                   double y4, double x5, double y5, double x6, double y6, double r,
                   std::array<double, 8>& out) {
  Line first, second;
  if (!AllFinite({x5, y5, x6, y6, r}) || !(r > 0.0) || !MakeLine(x1, y1, x2, y2, first) ||
      !MakeLine(x3, y3, x4, y4, second)) {
    return 0;
  }
  double side5 = first.Side(x5, y5);
  double side6 = second.Side(x6, y6);
  if (OnLine(first, x5, y5, side5) || OnLine(second, x6, y6, side6)) return 0;
  // The centre lies on both lines moved by r towards P5 and P6 respectively.
  double shift1 = side5 > 0 ? r : -r;
  double shift2 = side6 > 0 ? r : -r;
  Line moved1{first.x - shift1 * first.uy, first.y + shift1 * first.ux, first.ux, first.uy};
  Line moved2{second.x - shift2 * second.uy, second.y + shift2 * second.ux, second.ux, second.uy};
  double atCentre = 0, atCrossing = 0;
  if (!Crossing(moved1, moved2, atCentre) || !Crossing(first, second, atCrossing)) return 0;
  double cx = moved1.x + atCentre * moved1.ux, cy = moved1.y + atCentre * moved1.uy;
  std::array<double, 8> result = {cx,
                                  cy,
                                  first.x + atCrossing * first.ux,
                                  first.y + atCrossing * first.uy,
                                  cx + shift1 * first.uy,
                                  cy - shift1 * first.ux,
                                  cx + shift2 * second.uy,
                                  cy - shift2 * second.ux};
  for (double v : result) {
    if (!std::isfinite(v)) return 0;
  }
  out = result;
  return 1;
}

int PerpendicularFoot(int /*mode*/, double x1, double y1, double x2, double y2, double px,
                      double py, double& X, double& Y) {
  Line line;
  if (!AllFinite({px, py}) || !MakeLine(x1, y1, x2, y2, line)) return 0;
  double along = (px - line.x) * line.ux + (py - line.y) * line.uy;
  double fx = line.x + along * line.ux, fy = line.y + along * line.uy;
  if (!AllFinite({fx, fy})) return 0;
  X = fx, Y = fy;
  return 1;
}

int IntersectLines(int /*mode*/, double x1, double y1, double x2, double y2, double x3, double y3,
                   double x4, double y4, double& X, double& Y, int /*flag*/) {
  Line first, second;
  double along = 0;
  if (!MakeLine(x1, y1, x2, y2, first) || !MakeLine(x3, y3, x4, y4, second) ||
      !Crossing(first, second, along)) {
    return 0;
  }
  double ix = first.x + along * first.ux, iy = first.y + along * first.uy;
  if (!AllFinite({ix, iy})) return 0;
  X = ix, Y = iy;
  return 1;
}

}  // namespace glb::host
