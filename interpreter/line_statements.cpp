// Line statements (two-point, from the last point, continuation), the line emitter and the two
// direction helpers that the line and arc statements share.
#include <cmath>
#include <numbers>

#include "interpreter/angle_units.h"
#include "interpreter/pdraw_class.h"

namespace glb {

// line_2p P1, P2 — a line from P1 to P2.
void PDrawClass::StmtLine2P(std::wstring& line) {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  ReadPoint(line, x1, y1);
  ReadPoint(line, x2, y2);
  EmitLine(x1, y1, x2, y2);
}

// line_o P — a line from the last point read to P; a chain of them draws a polyline.
void PDrawClass::StmtLineFrom(std::wstring& line) {
  const double startX = m_lastX, startY = m_lastY;
  double x = 0, y = 0;
  ReadPoint(line, x, y);
  EmitLine(startX, startY, x, y);
}

// line P   — after a line: from the current position to P.
// line L   — after an arc (or a circle): from the current position, length L along the tangent,
//            away from the arc; a negative L reverses the direction.
// The current position is where the last arc ended; lines never move it.
void PDrawClass::StmtLineCont(std::wstring& line) {
  const double startX = m_curX, startY = m_curY;
  double endX = 0, endY = 0;
  if (m_prevPrim.type == kPrimLine) {
    ReadPoint(line, endX, endY);
  } else {
    const double length = ReadValue(line);
    // The radial direction of the previous arc (or circle) at the current position.
    const double a = Angle(m_prevPrim.v[0], m_prevPrim.v[1], startX, startY);
    if (NearerToStart()) {  // leave the arc's start backwards, clockwise
      endX = startX + length * std::sin(a);
      endY = startY - length * std::cos(a);
    } else {  // leave the arc's end in its own, counter-clockwise sense
      endX = startX - length * std::sin(a);
      endY = startY + length * std::cos(a);
    }
  }
  EmitLine(startX, startY, endX, endY);
}

void PDrawClass::OutputGeometry() {
  DrawPrimitive();
  RememberPrimitive();
  NotifyObserver();
  if (m_bWriteFile == 1) {
    WriteRecord();
    m_nEntities += 1;
  }
}

void PDrawClass::EmitLine(double x1, double y1, double x2, double y2) {
  m_prim.type = kPrimLine;
  m_prim.v[0] = x1;
  m_prim.v[1] = y1;
  m_prim.v[2] = x2;
  m_prim.v[3] = y2;
  OutputGeometry();
}

double PDrawClass::Angle(double x1, double y1, double x2, double y2) {
  constexpr double kPi = std::numbers::pi;
  const double dx = x2 - x1, dy = y2 - y1;
  if (std::fabs(dx) <= 1e-6) return dy >= 0 ? kPi / 2 : 3 * kPi / 2;
  double a = std::atan(dy / dx);
  if (dx < 0) a += kPi;
  if (dy < 0 && dx > 0) a += 2 * kPi;
  return a;
}

bool PDrawClass::NearerToStart() const {
  const double cx = m_prevPrim.v[0], cy = m_prevPrim.v[1], r = m_prevPrim.v[2];
  const double start = m_prevPrim.v[3] * kRadPerDeg, end = m_prevPrim.v[4] * kRadPerDeg;
  const double sx = cx + r * std::cos(start) - m_curX, sy = cy + r * std::sin(start) - m_curY;
  const double ex = cx + r * std::cos(end) - m_curX, ey = cy + r * std::sin(end) - m_curY;
  return sx * sx + sy * sy < ex * ex + ey * ey;  // a tie counts as the end
}

}  // namespace glb
