// A device context that rasterises the classic integer drawing calls into a surface's image
// with the platform's pixel rules (see platform/ui/device_context.h).
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>
#include <vector>

#include "platform/ui/qt/fonts.h"
#include "platform/ui/qt/strings.h"
#include "platform/ui/qt/surface.h"

namespace glb::ui::qt {
namespace {

// Dash patterns in pixels, alternately drawn and left out. ORDER: PenStyle.
constexpr std::array<int, 2> kDash{18, 6};
constexpr std::array<int, 4> kDashDot{9, 6, 3, 6};
const QRgb kBackground = qRgb(255, 255, 255);

QRgb ToRgb(Colour c) {
  return qRgb(c.r, c.g, c.b);
}

// A set of pixels inside a bounding box, for figures whose parts overlap: every pixel is then
// written once, which keeps inversion exact.
class Coverage {
 public:
  explicit Coverage(QRect box) : m_box(box), m_marks(std::size_t(box.width()) * box.height()) {}
  void Mark(int x, int y, QRgb colour) {
    if (!m_box.contains(x, y)) return;
    Cell& cell = m_marks[std::size_t(y - m_box.top()) * m_box.width() + (x - m_box.left())];
    cell.set = true;
    cell.colour = colour;
  }
  template <typename Plot>
  void ForEach(Plot plot) const {
    for (int y = 0; y < m_box.height(); ++y)
      for (int x = 0; x < m_box.width(); ++x) {
        const Cell& cell = m_marks[std::size_t(y) * m_box.width() + x];
        if (cell.set) plot(m_box.left() + x, m_box.top() + y, cell.colour);
      }
  }

 private:
  struct Cell {
    bool set = false;
    QRgb colour = 0;
  };
  QRect m_box;
  std::vector<Cell> m_marks;
};

class RasterDeviceContext final : public DeviceContext {
 public:
  explicit RasterDeviceContext(std::shared_ptr<Surface> surface) : m_surface(std::move(surface)) {
    m_clip = m_surface->Image().rect();
  }

  void MoveTo(int x, int y) override {
    m_pos = {x, y};
    m_phase = 0;
  }

  void LineTo(int x, int y) override {
    const Point from = m_pos;
    m_pos = {x, y};
    if (m_pen.width <= 1) {
      ThinLine(from, m_pos);
    } else {
      const int r = m_pen.width / 2 + 1;
      Coverage coverage(QRect(QPoint(std::min(from.x, x) - r, std::min(from.y, y) - r),
                              QPoint(std::max(from.x, x) + r, std::max(from.y, y) + r)));
      WideSegment(coverage, from, m_pos, ToRgb(m_pen.colour));
      Apply(coverage, m_rop);
    }
  }

  void Rectangle(int left, int top, int right, int bottom) override {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    if (right - left < 1 || bottom - top < 1) return;
    const int r = m_pen.width / 2 + 1;
    Coverage coverage(QRect(QPoint(left - r, top - r), QPoint(right - 1 + r, bottom - 1 + r)));
    const QRgb brush = ToRgb(m_brush.colour);
    for (int y = top + 1; y < bottom - 1; ++y)
      for (int x = left + 1; x < right - 1; ++x)
        coverage.Mark(x, y, brush);
    const QRgb pen = ToRgb(m_pen.colour);
    if (m_pen.width <= 1) {
      int phase = 0;
      for (const QPoint& p : Ring(left, top, right, bottom))
        coverage.Mark(p.x(), p.y(), PatternColour(phase++, pen));
    } else {
      const std::array<Point, 5> corners{{{left, top},
                                          {right - 1, top},
                                          {right - 1, bottom - 1},
                                          {left, bottom - 1},
                                          {left, top}}};
      for (std::size_t i = 0; i + 1 < corners.size(); ++i)
        WideSegment(coverage, corners[i], corners[i + 1], pen);
    }
    Apply(coverage, m_rop);
  }

  void FillRect(const Rect& rect, const Brush& brush) override {
    const QRect area = Clipped(ToQRect(rect));
    if (area.isEmpty()) return;
    QImage& image = m_surface->Image();
    const QRgb colour = ToRgb(brush.colour);
    for (int y = area.top(); y <= area.bottom(); ++y) {
      QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      std::fill(line + area.left(), line + area.right() + 1, colour);
    }
    m_surface->Changed(area);
  }

  void FocusRect(const Rect& rect) override {
    const QRect box = ToQRect(rect);
    if (box.isEmpty()) return;
    Coverage coverage(box);
    for (int x = box.left(); x <= box.right(); ++x) {
      coverage.Mark(x, box.top(), 0);
      coverage.Mark(x, box.bottom(), 0);
    }
    for (int y = box.top(); y <= box.bottom(); ++y) {
      coverage.Mark(box.left(), y, 0);
      coverage.Mark(box.right(), y, 0);
    }
    QImage& image = m_surface->Image();
    coverage.ForEach([&](int x, int y, QRgb) {
      if ((x + y) % 2 == 0 && Inside(x, y)) Invert(image, x, y);
    });
    m_surface->Changed(Clipped(box));
  }

  Pen SelectPen(const Pen& pen) override { return std::exchange(m_pen, pen); }
  Brush SelectBrush(const Brush& brush) override { return std::exchange(m_brush, brush); }

  void IntersectClipRect(const Rect& rect) override {
    QRect r = ToQRect(rect);
    m_clip = r.isEmpty() ? QRect() : m_clip.intersected(r);
  }

  RasterOp SetRasterOp(RasterOp op) override { return std::exchange(m_rop, op); }
  void SetTextColour(Colour colour) override { m_text = colour; }

  void TextOut(int x, int y, const std::wstring& text) override {
    const QFont font = DeviceFont(0);
    const QFontMetrics metrics(font);
    const QString qtext = ToQt(text);
    const QRect cell(x, y, metrics.horizontalAdvance(qtext), metrics.height());
    DrawText(font, cell, QPoint(x, y + metrics.ascent()), qtext, true);
  }

  void TextOutScaled(int x, int baselineY, const std::wstring& text, int pixelHeight) override {
    const QFont font = DeviceFont(std::max(pixelHeight, 1));
    const QFontMetrics metrics(font);
    const QString qtext = ToQt(text);
    const QRect cell(x, baselineY - metrics.ascent(), metrics.horizontalAdvance(qtext),
                     metrics.height());
    DrawText(font, cell, QPoint(x, baselineY), qtext, false);
  }

 private:
  static QRect ToQRect(const Rect& r) {
    return QRect(QPoint(std::min(r.left, r.right), std::min(r.top, r.bottom)),
                 QPoint(std::max(r.left, r.right) - 1, std::max(r.top, r.bottom) - 1));
  }
  QRect Clipped(const QRect& r) {
    return r.intersected(m_clip).intersected(m_surface->Image().rect());
  }
  bool Inside(int x, int y) {
    return m_clip.contains(x, y) && m_surface->Image().rect().contains(x, y);
  }
  static void Invert(QImage& image, int x, int y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    line[x] = (~line[x] & 0x00ffffffu) | 0xff000000u;
  }

  // The outermost pixels of a rectangle, each once: along the top from the left, down the
  // right side, back along the bottom, up the left side.
  static std::vector<QPoint> Ring(int left, int top, int right, int bottom) {
    std::vector<QPoint> ring;
    if (right - left == 1 || bottom - top == 1) {
      for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
          ring.emplace_back(x, y);
      return ring;
    }
    for (int x = left; x < right; ++x)
      ring.emplace_back(x, top);
    for (int y = top + 1; y < bottom; ++y)
      ring.emplace_back(right - 1, y);
    for (int x = right - 2; x >= left; --x)
      ring.emplace_back(x, bottom - 1);
    for (int y = bottom - 2; y > top; --y)
      ring.emplace_back(left, y);
    return ring;
  }

  std::span<const int> Pattern() const {
    if (m_pen.width > 1) return {};
    switch (m_pen.style) {
      case PenStyle::Dash:
        return kDash;
      case PenStyle::DashDot:
        return kDashDot;
      case PenStyle::Solid:
        break;
    }
    return {};
  }

  // The pen colour where the pattern draws at this step, the background where it leaves out.
  QRgb PatternColour(int step, QRgb pen) const {
    const std::span<const int> pattern = Pattern();
    if (pattern.empty()) return pen;
    int cycle = 0;
    for (int n : pattern)
      cycle += n;
    int at = step % cycle;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
      if (at < pattern[i]) return i % 2 == 0 ? pen : kBackground;
      at -= pattern[i];
    }
    return pen;
  }

  // Visits the pixels from a to b, a included, b left out (Bresenham).
  template <typename Visit>
  static void Walk(Point a, Point b, Visit visit) {
    const int dx = std::abs(b.x - a.x), sx = a.x < b.x ? 1 : -1;
    const int dy = -std::abs(b.y - a.y), sy = a.y < b.y ? 1 : -1;
    int err = dx + dy;
    int x = a.x, y = a.y;
    while (x != b.x || y != b.y) {
      visit(x, y);
      const int e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        x += sx;
      }
      if (e2 <= dx) {
        err += dx;
        y += sy;
      }
    }
  }

  void ThinLine(Point a, Point b) {
    QImage& image = m_surface->Image();
    const QRgb pen = ToRgb(m_pen.colour);
    Walk(a, b, [&](int x, int y) {
      const QRgb colour = PatternColour(m_phase++, pen);
      if (!Inside(x, y)) return;
      if (m_rop == RasterOp::Invert)
        Invert(image, x, y);
      else
        reinterpret_cast<QRgb*>(image.scanLine(y))[x] = colour;
    });
    m_surface->Changed(QRect(QPoint(std::min(a.x, b.x), std::min(a.y, b.y)),
                             QPoint(std::max(a.x, b.x), std::max(a.y, b.y))));
  }

  // Every pixel whose centre lies within width / 2 of the segment a–b.
  void WideSegment(Coverage& coverage, Point a, Point b, QRgb colour) const {
    const double r = m_pen.width / 2.0, r2 = r * r + 1e-9;
    const int reach = m_pen.width / 2 + 1;
    const double ex = b.x - a.x, ey = b.y - a.y, len2 = ex * ex + ey * ey;
    for (int y = std::min(a.y, b.y) - reach; y <= std::max(a.y, b.y) + reach; ++y)
      for (int x = std::min(a.x, b.x) - reach; x <= std::max(a.x, b.x) + reach; ++x) {
        double t = len2 > 0 ? ((x - a.x) * ex + (y - a.y) * ey) / len2 : 0.0;
        t = std::clamp(t, 0.0, 1.0);
        const double px = a.x + t * ex - x, py = a.y + t * ey - y;
        if (px * px + py * py <= r2) coverage.Mark(x, y, colour);
      }
  }

  void Apply(const Coverage& coverage, RasterOp op) {
    QImage& image = m_surface->Image();
    QRect changed;
    coverage.ForEach([&](int x, int y, QRgb colour) {
      if (!Inside(x, y)) return;
      if (op == RasterOp::Invert)
        Invert(image, x, y);
      else
        reinterpret_cast<QRgb*>(image.scanLine(y))[x] = colour;
      changed |= QRect(x, y, 1, 1);
    });
    m_surface->Changed(changed);
  }

  void DrawText(const QFont& font, const QRect& cell, QPoint baseline, const QString& text,
                bool opaque) {
    QImage& image = m_surface->Image();
    const QRect clip = m_clip.intersected(image.rect());
    if (clip.isEmpty() || text.isEmpty()) return;
    {
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing, false);
      painter.setRenderHint(QPainter::TextAntialiasing, false);
      painter.setClipRect(clip);
      if (opaque) painter.fillRect(cell, QColor(kBackground));
      painter.setFont(font);
      painter.setPen(QColor(ToRgb(m_text)));
      painter.drawText(baseline, text);
    }
    m_surface->Changed(cell.adjusted(-2, -2, 2, 2).intersected(clip));
  }

  std::shared_ptr<Surface> m_surface;
  Point m_pos;
  Pen m_pen;
  Brush m_brush;
  RasterOp m_rop = RasterOp::Copy;
  QRect m_clip;
  Colour m_text;
  int m_phase = 0;
};

}  // namespace

std::unique_ptr<DeviceContext> MakeDeviceContext(std::shared_ptr<Surface> surface) {
  return std::make_unique<RasterDeviceContext>(std::move(surface));
}

}  // namespace glb::ui::qt
