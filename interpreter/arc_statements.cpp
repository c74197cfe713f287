// Arc and circle statements: the eight arc constructions, the two circles and their emitters.
// An arc is stored counter-clockwise (centre, radius, start and end in degrees, end >= start);
// a clockwise construction is stored with its ends exchanged. Arcs move the current position,
// circles do not. A construction that fails emits nothing and changes nothing but the last
// point, which its point reads have already moved.
#include <cmath>
#include <utility>

#include "interpreter/angle_units.h"
#include "interpreter/pdraw_class.h"

namespace glb {

namespace {

double Deg(double radians) {
  return radians * kDegPerRad;
}

double Distance(double x1, double y1, double x2, double y2) {
  return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

// The centre of the circle through three points: the meet of the bisectors of P1 P2 and P2 P3.
bool CentreOfThreePoints(const double* x, const double* y, double& cx, double& cy) {
  return PDrawClass::Solve2x2(
      x[1] - x[0], y[1] - y[0], ((y[1] - y[0]) * (y[1] + y[0]) + (x[1] - x[0]) * (x[1] + x[0])) / 2,
      x[1] - x[2], y[1] - y[2], ((y[1] - y[2]) * (y[1] + y[2]) + (x[1] - x[2]) * (x[1] + x[2])) / 2,
      cx, cy);
}

}  // namespace

// arc_3p P1, P2, P3 — the arc from P1 over P2 to P3; the current position becomes P3.
void PDrawClass::StmtArc3P(std::wstring& line) {
  for (int i = 1; i <= 3; ++i)
    ReadPoint(line, m_ptX[i], m_ptY[i]);
  double cx = 0, cy = 0;
  if (!CentreOfThreePoints(&m_ptX[1], &m_ptY[1], cx, cy)) return;  // collinear
  const double r = Distance(cx, cy, m_ptX[2], m_ptY[2]);
  double a1 = Deg(Angle(cx, cy, m_ptX[1], m_ptY[1]));
  const double a2 = Deg(Angle(cx, cy, m_ptX[2], m_ptY[2]));
  double a3 = Deg(Angle(cx, cy, m_ptX[3], m_ptY[3]));
  double s2 = a2 - a1, s3 = a3 - a1;
  if (s2 < 0) s2 += 360;
  if (s3 < 0) s3 += 360;
  if (s2 > s3) std::swap(a1, a3);  // P2 lies on the clockwise way from P1 to P3
  if (a1 > a3) a3 += 360;
  EmitArc(cx, cy, r, a1, a3);
  m_curX = m_ptX[3];
  m_curY = m_ptY[3];
}

// arc_al P — the arc tangent to the previous line or arc, from its end to P; the current
// position becomes P. Fails after a circle, a text or at the start of a part.
void PDrawClass::StmtArcAl(std::wstring& line) {
  double px = 0, py = 0;
  ReadPoint(line, px, py);
  const PrimRecord& prev = m_prevPrim;
  double sx = 0, sy = 0;
  double a = 0, b = 0, c = 0;  // the locus of the centre: a X + b Y = c
  if (prev.type == kPrimLine) {
    // Through the line's end, perpendicular to the line.
    sx = prev.v[2];
    sy = prev.v[3];
    a = prev.v[2] - prev.v[0];
    b = prev.v[3] - prev.v[1];
    c = a * sx + b * sy;
  } else if (prev.type == kPrimArc) {
    // Through the arc's centre and the current position, which lies on the arc.
    sx = m_curX;
    sy = m_curY;
    a = sy - prev.v[1];
    b = prev.v[0] - sx;
    c = a * prev.v[0] + b * prev.v[1];
  } else {
    return;
  }
  double cx = 0, cy = 0;
  if (!Solve2x2(a, b, c, px - sx, py - sy, ((px - sx) * (px + sx) + (py - sy) * (py + sy)) / 2, cx,
                cy))
    return;
  const double r = Distance(px, py, cx, cy);
  double start = Deg(Angle(cx, cy, sx, sy));
  double end = Deg(Angle(cx, cy, px, py));
  if (prev.type == kPrimLine) {
    // The arc turns the way the line runs round the centre.
    double w = Deg(Angle(cx, cy, prev.v[2], prev.v[3])) - Deg(Angle(cx, cy, prev.v[0], prev.v[1]));
    if (std::fabs(w) > 180) w -= w > 0 ? 360 : -360;
    if (w < 0) std::swap(start, end);
  } else {
    double v = (cx - prev.v[0]) * (cx - sx);
    if (v == 0) v = (cy - prev.v[1]) * (cy - sy);
    const bool nearerToStart = NearerToStart();
    if ((v > 0 && !nearerToStart) || (v <= 0 && nearerToStart)) std::swap(start, end);
  }
  if (end < start) end += 360;
  EmitArc(cx, cy, r, start, end);
  m_curX = px;
  m_curY = py;
}

// arc_sce S, C, E — centre C, radius from S, from the direction of S to the direction of E;
// the current position becomes the arc's end (E gives only the direction).
void PDrawClass::StmtArcSce(std::wstring& line) {
  for (int i = 1; i <= 3; ++i)
    ReadPoint(line, m_ptX[i], m_ptY[i]);
  const double cx = m_ptX[2], cy = m_ptY[2];
  const double r = Distance(m_ptX[1], m_ptY[1], cx, cy);
  const double start = Deg(Angle(cx, cy, m_ptX[1], m_ptY[1]));
  double end = Deg(Angle(cx, cy, m_ptX[3], m_ptY[3]));
  if (start > end) end += 360;
  EmitArc(cx, cy, r, start, end);
  m_curX = cx + r * std::cos(end * kRadPerDeg);
  m_curY = cy + r * std::sin(end * kRadPerDeg);
}

// arc_sca S, C, A — centre C, radius from S, sweep A degrees from S (negative: clockwise);
// the current position becomes the end of the sweep.
void PDrawClass::StmtArcSca(std::wstring& line) {
  ReadPoint(line, m_ptX[1], m_ptY[1]);
  ReadPoint(line, m_ptX[2], m_ptY[2]);
  m_ptX[3] = ReadValue(line);
  const double cx = m_ptX[2], cy = m_ptY[2], sweep = m_ptX[3];
  const double from = Deg(Angle(cx, cy, m_ptX[1], m_ptY[1]));
  const double r = Distance(m_ptX[1], m_ptY[1], cx, cy);
  double start = from, end = from + sweep, sweepEnd = end;
  if (sweep < 0) {
    sweepEnd = from + sweep;
    if (sweepEnd < 0) sweepEnd += 360;
    start = sweepEnd;
    end = from;
  }
  if (start > end) end += 360;
  EmitArc(cx, cy, r, start, end);
  m_curX = cx + r * std::cos(sweepEnd * kRadPerDeg);
  m_curY = cy + r * std::sin(sweepEnd * kRadPerDeg);
}

// arc_scl S, C, L — centre C, radius from S, counter-clockwise from S with the chord L (a
// negative L takes the longer arc); the current position becomes the arc's end. Draws nothing
// when L or the radius is 0 or the chord is longer than the diameter.
void PDrawClass::StmtArcScl(std::wstring& line) {
  ReadPoint(line, m_ptX[1], m_ptY[1]);
  ReadPoint(line, m_ptX[2], m_ptY[2]);
  m_ptX[3] = ReadValue(line);
  const double cx = m_ptX[2], cy = m_ptY[2], chord = m_ptX[3];
  const double r = Distance(m_ptX[1], m_ptY[1], cx, cy);
  if (chord == 0 || r == 0) return;
  const double halfChord = chord / 2 / r;
  if (!(std::fabs(halfChord) <= 1)) return;
  double sweep = Deg(2 * std::asin(halfChord));
  if (sweep < 0) sweep += 360;
  const double start = Deg(Angle(cx, cy, m_ptX[1], m_ptY[1]));
  const double end = start + sweep;
  EmitArc(cx, cy, r, start, end);
  m_curX = cx + r * std::cos(end * kRadPerDeg);
  m_curY = cy + r * std::sin(end * kRadPerDeg);
}

namespace {

// The arc on the chord from S (element 1) to E (element 3) that sweeps `sweep` degrees
// (negative: clockwise); the current position becomes E. A sweep of whole turns (0 among them)
// has no finite centre and draws nothing.
void ArcOnChord(PDrawClass& pd, double sweep) {
  const double sx = pd.m_ptX[1], sy = pd.m_ptY[1], ex = pd.m_ptX[3], ey = pd.m_ptY[3];
  if (!std::isfinite(sweep) || std::fmod(sweep, 360.0) == 0) return;
  const double half = sweep / 2 * kRadPerDeg;
  const double radius = Distance(sx, sy, ex, ey) / 2 / std::sin(half);
  double cx = (sx + ex) / 2, cy = (sy + ey) / 2;
  if (std::fabs(sweep) != 180) {  // a half circle has its centre on the chord's midpoint
    const double t = std::tan(half);
    cx -= (ey - sy) / 2 / t;
    cy += (ex - sx) / 2 / t;
  }
  double start = Deg(PDrawClass::Angle(cx, cy, sx, sy));
  double end = Deg(PDrawClass::Angle(cx, cy, ex, ey));
  if (sweep < 0) std::swap(start, end);
  if (start > end) end += 360;
  pd.EmitArc(cx, cy, std::fabs(radius), start, end);
  pd.m_curX = ex;
  pd.m_curY = ey;
}

}  // namespace

// arc_sea S, E, A — the arc on the chord from S to E sweeping A degrees (negative: clockwise);
// the current position becomes E.
void PDrawClass::StmtArcSea(std::wstring& line) {
  ReadPoint(line, m_ptX[1], m_ptY[1]);
  ReadPoint(line, m_ptX[3], m_ptY[3]);
  m_ptX[2] = ReadValue(line);
  ArcOnChord(*this, m_ptX[2]);
}

// arc_sed S, E, D — the counter-clockwise arc from S to E whose centre lies on the line through
// S in the direction D degrees; the current position becomes E.
void PDrawClass::StmtArcSed(std::wstring& line) {
  ReadPoint(line, m_ptX[1], m_ptY[1]);
  ReadPoint(line, m_ptX[3], m_ptY[3]);
  m_ptX[2] = ReadValue(line);
  const double sx = m_ptX[1], sy = m_ptY[1], ex = m_ptX[3], ey = m_ptY[3];
  const double d = m_ptX[2] * kRadPerDeg;
  double cx = 0, cy = 0;
  if (!Solve2x2(ex - sx, ey - sy, ((ey - sy) * (ey + sy) + (ex - sx) * (ex + sx)) / 2, std::sin(d),
                -std::cos(d), std::sin(d) * sx - std::cos(d) * sy, cx, cy))
    return;
  const double r = Distance(cx, cy, ex, ey);
  const double start = Deg(Angle(cx, cy, sx, sy));
  double end = Deg(Angle(cx, cy, ex, ey));
  if (end < start) end += 360;
  EmitArc(cx, cy, r, start, end);
  m_curX = ex;
  m_curY = ey;
}

// arc_ser S, E, R — the arc on the chord from S to E with radius R (negative: clockwise, the
// mirror image across the chord); at most a half circle; the current position becomes E.
// Draws nothing when the chord is longer than the diameter or R is 0.
void PDrawClass::StmtArcSer(std::wstring& line) {
  ReadPoint(line, m_ptX[1], m_ptY[1]);
  ReadPoint(line, m_ptX[3], m_ptY[3]);
  m_ptX[2] = ReadValue(line);
  const double radius = m_ptX[2];
  if (radius == 0) return;
  const double x = Distance(m_ptX[1], m_ptY[1], m_ptX[3], m_ptY[3]) / 2 / radius;
  if (!(std::fabs(x) <= 1)) return;
  m_ptX[2] = Deg(2 * std::asin(x));  // the sweep, as arc_sea takes it
  ArcOnChord(*this, m_ptX[2]);
}

// circle C, R — the circle of centre C and radius R.
void PDrawClass::StmtCircle(std::wstring& line) {
  double cx = 0, cy = 0;
  ReadPoint(line, cx, cy);
  const double r = ReadValue(line);
  EmitCircle(cx, cy, r);
}

// circle2p P1, P2, P3 (seventh character '2') — the circle through three points.
void PDrawClass::StmtCircle3P(std::wstring& line) {
  double x[3] = {0, 0, 0}, y[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i)
    ReadPoint(line, x[i], y[i]);
  double cx = 0, cy = 0;
  if (!CentreOfThreePoints(x, y, cx, cy)) return;  // collinear
  EmitCircle(cx, cy, Distance(x[2], y[2], cx, cy));
}

void PDrawClass::EmitArc(double cx, double cy, double r, double start, double end) {
  m_prim.type = kPrimArc;
  m_prim.v[0] = cx;
  m_prim.v[1] = cy;
  m_prim.v[2] = r;
  m_prim.v[3] = start;
  m_prim.v[4] = end;
  OutputGeometry();
}

void PDrawClass::EmitCircle(double cx, double cy, double r) {
  m_prim.type = kPrimCircle;
  m_prim.v[0] = cx;
  m_prim.v[1] = cy;
  m_prim.v[2] = r;
  OutputGeometry();
}

bool PDrawClass::Solve2x2(double a, double b, double c, double d, double e, double f, double& X,
                          double& Y) {
  const double det = a * e - d * b;
  if (std::fabs(det) < 1e-20) return false;
  X = (e * c - b * f) / det;
  Y = (a * f - d * c) / det;
  return true;
}

}  // namespace glb
