// Drawing the current primitive: lines, arcs as 10-degree chords, circles; or, while measuring,
// widening the extents by it.
#include <cmath>

#include "host/geometry.h"
#include "interpreter/pdraw_class.h"
#include "platform/ui/error.h"
#include "platform/ui/window.h"
#include "render/pens.h"
#include "render/pixels.h"

namespace glb {

namespace {

constexpr double kDegree = 0.017453292519943295;
constexpr double kChordDegrees = 10;
// A sweep of more than two turns is drawn as one turn: the chords beyond it would retrace it.
constexpr double kLongestSweep = 720;

}  // namespace

void PDrawClass::DrawPrimitive() {
  if (!m_pWnd) return;
  const LayerAttr attr = AttributesOfLayer(*this, m_prim.layer);
  try {
    auto dc = m_pWnd->GetDC();
    ApplyClip(*dc);
    PenSelection pen(*dc, PrimitivePen(attr));
    switch (m_prim.type) {
      case kPrimLine:
        DrawLine(*dc);
        break;
      case kPrimArc:
        DrawArc(*dc);
        break;
      case kPrimCircle:
        DrawCircle(*dc);
        break;
      case kPrimText:
        DrawHostText(*dc);
        break;
      default:
        break;
    }
  } catch (const ui::Error& error) {
    // A device context or pen that cannot be made: the user sees the window layer's report and
    // the run goes on with the next statement.
    ui::ReportError(error);
  }
}

void PDrawClass::DrawLine(ui::DeviceContext& dc) {
  const double* v = m_prim.v;
  if (m_bMeasure == 1) {
    GrowExtents(v[0], v[1]);
    GrowExtents(v[2], v[3]);
    return;
  }
  DrawSegment(dc, PixelPosOf(*this, v[0], v[1]), PixelPosOf(*this, v[2], v[3]));
}

// An arc is a polyline of 10-degree chords from its start angle, the last one shorter and
// ending exactly at its end angle; measured, it is the box of its full circle.
void PDrawClass::DrawArc(ui::DeviceContext& dc) {
  double* v = m_prim.v;
  host::NormalizeArcAngles(v[3], v[4]);
  const double cx = v[0], cy = v[1], r = v[2];
  if (m_bMeasure == 1) {
    GrowExtents(cx + r, cy);
    GrowExtents(cx, cy + r);
    GrowExtents(cx - r, cy);
    GrowExtents(cx, cy - r);
    return;
  }
  const double start = v[3];
  double end = v[4];
  if (!std::isfinite(start) || !std::isfinite(end)) return;
  if (end - start > kLongestSweep) end = start + 360;

  const double pcx = PixelX(*this, cx), pcy = PixelY(*this, cy);
  const double pr = r * m_scale;
  const auto pixelAt = [&](double angle) {
    return PixelPos{pcx + pr * std::cos(angle * kDegree), pcy - pr * std::sin(angle * kDegree)};
  };
  PolylineCursor polyline;
  PixelPos previous = pixelAt(start);
  double a = start;
  // The count bounds the loop where a step of 10 degrees no longer changes a huge angle.
  for (int chords = 1;; ++chords) {
    a += kChordDegrees;
    if (end <= a || chords > kLongestSweep / kChordDegrees) {
      polyline.Draw(dc, previous, pixelAt(end));
      return;
    }
    const PixelPos next = pixelAt(a);
    polyline.Draw(dc, previous, next);
    previous = next;
  }
}

// A circle is the arc from 0 to 360 degrees; the record keeps those angles.
void PDrawClass::DrawCircle(ui::DeviceContext& dc) {
  m_prim.v[3] = 0;
  m_prim.v[4] = 360;
  DrawArc(dc);
}

}  // namespace glb
