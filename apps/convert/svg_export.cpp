// A drawing file as an SVG picture.
#include "apps/convert/svg_export.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "apps/convert/drawing_geometry.h"
#include "apps/convert/layer_style.h"
#include "interpreter/angle_units.h"

namespace glb::convert {

namespace {

constexpr double kMarginShare = 0.03;  // of the larger side of the drawing
constexpr double kThickPixels = 2;
constexpr double kThinPixels = 1;

// Ten significant digits: far finer than any picture shows, without the noise of the last bits.
void AppendNumber(std::string& out, double value) {
  char buffer[32];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 10);
  out.append(buffer, result.ptr);
}

// name="value" with a number.
void Attribute(std::string& out, std::string_view name, double value) {
  out += ' ';
  out += name;
  out += "=\"";
  AppendNumber(out, value);
  out += '"';
}

// Page y from drawing y; never "-0".
double PageY(double y) {
  return 0.0 - y;
}

std::string ColourText(ui::Colour c) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", c.r, c.g, c.b);
  return buffer;
}

// The box the picture shows, in drawing units.
Bounds PageOf(const DrawingFile& file) {
  Bounds b = BoundsOf(file);
  if (b.Empty()) {
    const auto& h = file.header;
    const bool usable = std::isfinite(h.minX) && std::isfinite(h.minY) && std::isfinite(h.maxX) &&
                        std::isfinite(h.maxY) && h.minX < h.maxX && h.minY < h.maxY;
    b = Bounds{};
    b.Add(usable ? h.minX : 0, usable ? h.minY : 0);
    b.Add(usable ? h.maxX : 300, usable ? h.maxY : 300);
  }
  double margin = std::max(b.maxX - b.minX, b.maxY - b.minY) * kMarginShare;
  if (!(margin > 0)) margin = 1;
  b.minX -= margin, b.minY -= margin, b.maxX += margin, b.maxY += margin;
  return b;
}

void WriteShape(std::string& out, const Shape& s) {
  switch (s.kind) {
    case ShapeKind::None:
      return;
    case ShapeKind::Line:
      out += "<line";
      Attribute(out, "x1", s.x1);
      Attribute(out, "y1", PageY(s.y1));
      Attribute(out, "x2", s.x2);
      Attribute(out, "y2", PageY(s.y2));
      out += "/>\n";
      return;
    case ShapeKind::Circle:
      out += "<circle";
      Attribute(out, "cx", s.cx);
      Attribute(out, "cy", PageY(s.cy));
      Attribute(out, "r", s.r);
      out += "/>\n";
      return;
    case ShapeKind::Arc: {
      const double a0 = s.start * kRadPerDeg, a1 = (s.start + s.sweep) * kRadPerDeg;
      // Counter-clockwise in the drawing is counter-clockwise on the flipped page: SVG's
      // negative-angle sense, sweep flag 0.
      out += "<path d=\"M";
      AppendNumber(out, s.cx + s.r * std::cos(a0));
      out += ' ';
      AppendNumber(out, PageY(s.cy + s.r * std::sin(a0)));
      out += " A";
      AppendNumber(out, s.r);
      out += ' ';
      AppendNumber(out, s.r);
      out += s.sweep > 180 ? " 0 1 0 " : " 0 0 0 ";
      AppendNumber(out, s.cx + s.r * std::cos(a1));
      out += ' ';
      AppendNumber(out, PageY(s.cy + s.r * std::sin(a1)));
      out += "\"/>\n";
      return;
    }
  }
}

}  // namespace

std::string DrawingToSvg(const DrawingFile& file, int longSidePixels) {
  const Bounds page = PageOf(file);
  const double w = page.maxX - page.minX, h = page.maxY - page.minY;
  const double pixelsPerUnit = std::max(longSidePixels, 1) / std::max(w, h);
  const double unitsPerPixel = 1 / pixelsPerUnit;

  std::string out;
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"";
  Attribute(out, "width", std::round(w * pixelsPerUnit));
  Attribute(out, "height", std::round(h * pixelsPerUnit));
  out += " viewBox=\"";
  AppendNumber(out, page.minX);
  out += ' ';
  AppendNumber(out, PageY(page.maxY));
  out += ' ';
  AppendNumber(out, w);
  out += ' ';
  AppendNumber(out, h);
  out += "\">\n<rect";
  Attribute(out, "x", page.minX);
  Attribute(out, "y", PageY(page.maxY));
  Attribute(out, "width", w);
  Attribute(out, "height", h);
  out += " fill=\"#ffffff\" stroke=\"none\"/>\n";
  out += "<g fill=\"none\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";

  std::array<bool, 256> used{};
  for (const PrimRecord& e : file.entities)
    if (ShapeOf(e).kind != ShapeKind::None) used[e.layer] = true;
  for (int layer = 0; layer < 256; ++layer) {
    if (!used[layer]) continue;
    const LayerStyle style = StyleOfLayer(file, static_cast<std::uint8_t>(layer));
    out +=
        "<g id=\"layer-" + std::to_string(layer) + "\" stroke=\"" + ColourText(style.colour) + "\"";
    Attribute(out, "stroke-width", (style.thick ? kThickPixels : kThinPixels) * unitsPerPixel);
    if (!style.lineType->dashes.empty()) {
      // The line type's dash lengths, read as pixels of the picture.
      out += " stroke-dasharray=\"";
      bool first = true;
      for (double dash : style.lineType->dashes) {
        if (!first) out += ',';
        first = false;
        AppendNumber(out, std::fabs(dash) * unitsPerPixel);
      }
      out += '"';
    }
    out += ">\n";
    for (const PrimRecord& e : file.entities)
      if (e.layer == layer) WriteShape(out, ShapeOf(e));
    out += "</g>\n";
  }
  out += "</g>\n</svg>\n";
  return out;
}

}  // namespace glb::convert
