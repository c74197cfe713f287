// A drawing file as an ASCII DXF drawing: header, line-type and layer tables, entities.
#include "apps/convert/dxf_export.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "apps/convert/drawing_geometry.h"
#include "apps/convert/layer_style.h"

namespace glb::convert {

namespace {

// DXF text: a group code line, then a value line.
class DxfText {
 public:
  void Group(int code, std::string_view value) {
    AppendInt(code);
    m_text += '\n';
    m_text += value;
    m_text += '\n';
  }
  void Group(int code, int value) {
    AppendInt(code);
    m_text += '\n';
    AppendInt(value);
    m_text += '\n';
  }
  void Number(int code, double value) {
    AppendInt(code);
    m_text += '\n';
    // Shortest text that reads back as the same double, independent of the locale.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    m_text.append(buffer, result.ptr);
    m_text += '\n';
  }
  void Point(int code, double x, double y) {
    Number(code, x);
    Number(code + 10, y);
    Number(code + 20, 0.0);
  }
  std::string Take() { return std::move(m_text); }

 private:
  void AppendInt(int value) {
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    m_text.append(buffer, result.ptr);
  }
  std::string m_text;
};

std::string LayerName(int layer) {
  return std::to_string(layer);
}

void WriteHeader(DxfText& dxf, const Bounds& bounds) {
  dxf.Group(0, "SECTION");
  dxf.Group(2, "HEADER");
  dxf.Group(9, "$ACADVER");
  dxf.Group(1, "AC1009");
  dxf.Group(9, "$INSBASE");
  dxf.Point(10, 0, 0);
  dxf.Group(9, "$EXTMIN");
  dxf.Point(10, bounds.Empty() ? 0 : bounds.minX, bounds.Empty() ? 0 : bounds.minY);
  dxf.Group(9, "$EXTMAX");
  dxf.Point(10, bounds.Empty() ? 0 : bounds.maxX, bounds.Empty() ? 0 : bounds.maxY);
  dxf.Group(0, "ENDSEC");
}

void WriteLineTypes(DxfText& dxf) {
  dxf.Group(0, "TABLE");
  dxf.Group(2, "LTYPE");
  dxf.Group(70, static_cast<int>(LineTypes().size()));
  for (const LineType& type : LineTypes()) {
    double length = 0;
    for (double dash : type.dashes)
      length += std::fabs(dash);
    dxf.Group(0, "LTYPE");
    dxf.Group(2, type.name);
    dxf.Group(70, 0);
    dxf.Group(3, type.description);
    dxf.Group(72, 65);  // alignment 'A'
    dxf.Group(73, static_cast<int>(type.dashes.size()));
    dxf.Number(40, length);
    for (double dash : type.dashes)
      dxf.Number(49, dash);
  }
  dxf.Group(0, "ENDTAB");
}

void WriteLayers(DxfText& dxf, const DrawingFile& file, const std::array<bool, 256>& used) {
  int count = 0;
  for (bool u : used)
    count += u ? 1 : 0;
  dxf.Group(0, "TABLE");
  dxf.Group(2, "LAYER");
  dxf.Group(70, count);
  for (int layer = 0; layer < 256; ++layer) {
    if (!used[layer]) continue;
    const LayerStyle style = StyleOfLayer(file, static_cast<std::uint8_t>(layer));
    dxf.Group(0, "LAYER");
    dxf.Group(2, LayerName(layer));
    dxf.Group(70, 0);
    dxf.Group(62, style.dxfColour);
    dxf.Group(6, style.lineType->name);
  }
  dxf.Group(0, "ENDTAB");
}

void WriteEntity(DxfText& dxf, const PrimRecord& e, const Shape& s) {
  switch (s.kind) {
    case ShapeKind::None:
      return;
    case ShapeKind::Line:
      dxf.Group(0, "LINE");
      dxf.Group(8, LayerName(e.layer));
      dxf.Point(10, s.x1, s.y1);
      dxf.Point(11, s.x2, s.y2);
      return;
    case ShapeKind::Circle:
      dxf.Group(0, "CIRCLE");
      dxf.Group(8, LayerName(e.layer));
      dxf.Point(10, s.cx, s.cy);
      dxf.Number(40, s.r);
      return;
    case ShapeKind::Arc: {
      double end = s.start + s.sweep;
      if (end >= 360) end -= 360;
      dxf.Group(0, "ARC");
      dxf.Group(8, LayerName(e.layer));
      dxf.Point(10, s.cx, s.cy);
      dxf.Number(40, s.r);
      dxf.Number(50, s.start);
      dxf.Number(51, end);
      return;
    }
  }
}

}  // namespace

std::string DrawingToDxf(const DrawingFile& file) {
  std::array<bool, 256> used{};
  used[0] = true;  // every DXF drawing has layer 0
  for (const PrimRecord& e : file.entities)
    if (ShapeOf(e).kind != ShapeKind::None) used[e.layer] = true;

  DxfText dxf;
  WriteHeader(dxf, BoundsOf(file));
  dxf.Group(0, "SECTION");
  dxf.Group(2, "TABLES");
  WriteLineTypes(dxf);
  WriteLayers(dxf, file, used);
  dxf.Group(0, "ENDSEC");
  dxf.Group(0, "SECTION");
  dxf.Group(2, "BLOCKS");
  dxf.Group(0, "ENDSEC");
  dxf.Group(0, "SECTION");
  dxf.Group(2, "ENTITIES");
  for (const PrimRecord& e : file.entities)
    WriteEntity(dxf, e, ShapeOf(e));
  dxf.Group(0, "ENDSEC");
  dxf.Group(0, "EOF");
  return dxf.Take();
}

}  // namespace glb::convert
