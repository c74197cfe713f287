// Intersection statements: construction points computed by the host's geometry routines and
// stored in variables relative to the current origin. They draw nothing.
#include <array>

#include "host/geometry.h"
#include "interpreter/pdraw_class.h"

namespace glb {

namespace {

struct Point {
  double x = 0, y = 0;
};

// Reads the two variable references that receive a result point.
void ReadResultRefs(PDrawClass& pd, std::wstring& line, int& refX, int& refY) {
  std::wstring field;
  pd.ReadField(line, field, L',');
  refX = PDrawClass::ParseVarRef(field);
  pd.ReadField(line, field, L',');
  refY = PDrawClass::ParseVarRef(field);
}

// Stores one of two intersections, the one nearer to q (the second on a tie); both variables
// stay 0 when there is none.
void StoreNearer(PDrawClass& pd, int count, Point first, Point second, Point q, int refX,
                 int refY) {
  pd.SetVar(refX, 0);
  pd.SetVar(refY, 0);
  if (count <= 0) return;
  Point chosen = first;
  if (count >= 2 && host::PointDistance(q.x, q.y, second.x, second.y) <=
                        host::PointDistance(q.x, q.y, first.x, first.y))
    chosen = second;
  pd.SetVar(refX, chosen.x - pd.m_x0);
  pd.SetVar(refY, chosen.y - pd.m_y0);
}

}  // namespace

// intsec_LC P1, P2, C, r, Q, x, y — the line P1 P2 with the circle (C, r); of two points the one
// nearer to Q goes into the variables x and y.
void PDrawClass::StmtIntsecLC(std::wstring& line) {
  Point p1, p2, c, q;
  ReadPoint(line, p1.x, p1.y);
  ReadPoint(line, p2.x, p2.y);
  ReadPoint(line, c.x, c.y);
  const double r = ReadValue(line);
  ReadPoint(line, q.x, q.y);
  int refX = 0, refY = 0;
  ReadResultRefs(*this, line, refX, refY);
  Point first, second;
  const int count = host::IntersectLineCircle(c.x, c.y, r, p1.x, p1.y, p2.x, p2.y, first.x, first.y,
                                              second.x, second.y, 1);
  StoreNearer(*this, count, first, second, q, refX, refY);
}

// intsec_CC C1, r1, C2, r2, Q, x, y — two circles; of two points the one nearer to Q goes into
// the variables x and y.
void PDrawClass::StmtIntsecCC(std::wstring& line) {
  Point c1, c2, q;
  ReadPoint(line, c1.x, c1.y);
  const double r1 = ReadValue(line);
  ReadPoint(line, c2.x, c2.y);
  const double r2 = ReadValue(line);
  ReadPoint(line, q.x, q.y);
  int refX = 0, refY = 0;
  ReadResultRefs(*this, line, refX, refY);
  Point first, second;
  const int count = host::IntersectCircleCircle(c1.x, c1.y, r1, c2.x, c2.y, r2, first.x, first.y,
                                                second.x, second.y);
  StoreNearer(*this, count, first, second, q, refX, refY);
}

// intsec_LLC P1, P2, P3, P4, P5, P6, r, x1, y1, x2, y2, x3, y3 — the circle of radius r tangent
// to the lines P1 P2 and P3 P4 on the sides of P5 and P6: its centre into x1, y1 and the two
// tangent points into x2, y2 and x3, y3. Without a result the variables keep their values.
void PDrawClass::StmtIntsecLLC(std::wstring& line) {
  Point p[6];
  for (Point& point : p)
    ReadPoint(line, point.x, point.y);
  const double r = ReadValue(line);
  int refs[6] = {0, 0, 0, 0, 0, 0};
  std::wstring field;
  for (int& ref : refs) {
    ReadField(line, field, L',');
    ref = ParseVarRef(field);
  }
  std::array<double, 8> out{};
  if (!host::LineLineCircle(p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y, p[4].x,
                            p[4].y, p[5].x, p[5].y, r, out))
    return;
  // The routine's third point (the lines' intersection) is not used.
  constexpr int kUsed[3] = {0, 4, 6};
  for (int i = 0; i < 3; ++i) {
    SetVar(refs[2 * i], out[kUsed[i]] - m_x0);
    SetVar(refs[2 * i + 1], out[kUsed[i] + 1] - m_y0);
  }
}

// intsec_VPL P1, P2, P3, x, y — the foot of the perpendicular from P3 on the line P1 P2.
// Without a result the variables keep their values.
void PDrawClass::StmtIntsecVPL(std::wstring& line) {
  Point p1, p2, p3;
  ReadPoint(line, p1.x, p1.y);
  ReadPoint(line, p2.x, p2.y);
  ReadPoint(line, p3.x, p3.y);
  int refX = 0, refY = 0;
  ReadResultRefs(*this, line, refX, refY);
  Point foot;
  if (!host::PerpendicularFoot(0, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, foot.x, foot.y)) return;
  SetVar(refX, foot.x - m_x0);
  SetVar(refY, foot.y - m_y0);
}

// intsec_LLP P1, P2, P3, P4, x, y — the intersection of the lines P1 P2 and P3 P4.
// Without a result the variables keep their values.
void PDrawClass::StmtIntsecLLP(std::wstring& line) {
  Point p1, p2, p3, p4;
  ReadPoint(line, p1.x, p1.y);
  ReadPoint(line, p2.x, p2.y);
  ReadPoint(line, p3.x, p3.y);
  ReadPoint(line, p4.x, p4.y);
  int refX = 0, refY = 0;
  ReadResultRefs(*this, line, refX, refY);
  Point meet;
  if (!host::IntersectLines(0, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, p4.x, p4.y, meet.x, meet.y, 1))
    return;
  SetVar(refX, meet.x - m_x0);
  SetVar(refY, meet.y - m_y0);
}

}  // namespace glb
