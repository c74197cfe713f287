// The host's geometry routines. Lines are infinite lines through their two points; a degenerate
// line (two equal points), a radius not above 0 or an argument that is not finite gives no
// result. Outputs are written only when there is a result.
#pragma once

#include <array>

namespace glb::host {

double PointDistance(double x1, double y1, double x2, double y2);

// Brings start into [0, 360), moves end by the same turns, then raises end by 360 while it is
// below start (an end equal to start stays). Angles that are not finite are left alone.
void NormalizeArcAngles(double& start, double& end);

// Circle (cx, cy, r) with the line through (x1, y1), (x2, y2). Returns 0, 1 (tangent: the
// centre's distance from the line within 1e-9 r of r; the foot of the perpendicular is written
// to both pairs) or 2 points, ordered along the line from its first point to its second.
// `mode` is accepted for the caller's constant 1 and has no effect.
int IntersectLineCircle(double cx, double cy, double r, double x1, double y1, double x2, double y2,
                        double& X1, double& Y1, double& X2, double& Y2, int mode);

// Two circles. Returns 0 (also for concentric ones), 1 (touching from outside or inside: the
// distance of the centres within 1e-9 times the larger radius of r1 + r2 or |r1 - r2|; the point
// is written to both pairs) or 2 points; with two, the first (X1, Y1) lies to the left of the
// direction from the first centre to the second, the second to its right.
int IntersectCircleCircle(double c1x, double c1y, double r1, double c2x, double c2y, double r2,
                          double& X1, double& Y1, double& X2, double& Y2);

// The circle of radius r tangent to line P1P2 and line P3P4 whose centre lies on the side of the
// first line where P5 lies and on the side of the second where P6 lies (the fillet in the corner
// that P5 and P6 point into). out = centre (0, 1), the lines' intersection (2, 3), the tangent
// point on the first line (4, 5) and on the second (6, 7). 0 when the lines are parallel (the
// sine of their angle at most 1e-12), r is not above 0, or P5 or P6 lies on its line.
int LineLineCircle(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                   double y4, double x5, double y5, double x6, double y6, double r,
                   std::array<double, 8>& out);

// The foot of the perpendicular from (px, py) on the line; 0 for a degenerate line.
// `mode` is accepted for the caller's constant 0 and has no effect.
int PerpendicularFoot(int mode, double x1, double y1, double x2, double y2, double px, double py,
                      double& X, double& Y);

// The intersection of two lines; 0 when either is degenerate or they are parallel (also when
// they coincide). `mode` (0) and `flag` (1) are accepted for the caller's constants and have no
// effect.
int IntersectLines(int mode, double x1, double y1, double x2, double y2, double x3, double y3,
                   double x4, double y4, double& X, double& Y, int flag);

}  // namespace glb::host
