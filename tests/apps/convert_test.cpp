// The converters: DXF tables and entities, the SVG picture, the PNG drawing, as text and calls.
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "apps/convert/dxf_export.h"
#include "apps/convert/layer_style.h"
#include "apps/convert/png_export.h"
#include "apps/convert/svg_export.h"
#include "platform/ui/testing/recording_window.h"

namespace glb::convert {
namespace {

PrimRecord Entity(std::uint8_t type, std::uint8_t layer, std::initializer_list<double> values) {
  PrimRecord e;
  e.type = type;
  e.layer = layer;
  std::size_t i = 0;
  for (double v : values)
    e.v[i++] = v;
  return e;
}

// Layer 1 black continuous, layer 3 red hidden, layer 4 pure blue (index 9) center.
DrawingFile SampleDrawing() {
  DrawingFile file;
  for (auto& layer : file.layers)
    layer = {0, 1};
  file.layers[3] = {12, 2};
  file.layers[4] = {9, 3};
  file.entities = {
      Entity(kPrimLine, 1, {0, 0, 100, 50}), Entity(kPrimCircle, 3, {50, 25, 10}),
      Entity(kPrimArc, 4, {0, 0, 20, 350, 370}),  // crosses 0 degrees
      Entity(kPrimArc, 4, {0, 0, 5, 30, 400}),    // a whole turn and more: a circle
  };
  return file;
}

// The group code and value pairs of DXF text.
std::vector<std::pair<int, std::string>> Groups(const std::string& dxf) {
  std::vector<std::pair<int, std::string>> groups;
  std::size_t at = 0;
  while (at < dxf.size()) {
    const std::size_t codeEnd = dxf.find('\n', at);
    const std::size_t valueEnd = dxf.find('\n', codeEnd + 1);
    if (codeEnd == std::string::npos || valueEnd == std::string::npos) break;
    groups.emplace_back(std::stoi(dxf.substr(at, codeEnd - at)),
                        dxf.substr(codeEnd + 1, valueEnd - codeEnd - 1));
    at = valueEnd + 1;
  }
  return groups;
}

// Each entity or table entry of a DXF text: its type and its groups.
struct DxfObject {
  std::string type;
  std::multimap<int, std::string> groups;
};

std::vector<DxfObject> Objects(const std::string& dxf) {
  std::vector<DxfObject> objects;
  for (const auto& [code, value] : Groups(dxf)) {
    if (code == 0)
      objects.push_back({value, {}});
    else if (!objects.empty())
      objects.back().groups.emplace(code, value);
  }
  return objects;
}

std::vector<const DxfObject*> OfType(const std::vector<DxfObject>& objects, std::string_view type) {
  std::vector<const DxfObject*> found;
  for (const auto& o : objects)
    if (o.type == type) found.push_back(&o);
  return found;
}

TEST(DxfExport, HasALayerPerUsedLayerWithItsColourAndLineType) {
  const auto objects = Objects(DrawingToDxf(SampleDrawing()));
  std::map<std::string, std::pair<std::string, std::string>> layers;  // name: colour, line type
  for (const DxfObject* layer : OfType(objects, "LAYER"))
    layers[layer->groups.find(2)->second] = {layer->groups.find(62)->second,
                                             layer->groups.find(6)->second};
  const std::map<std::string, std::pair<std::string, std::string>> expected = {
      {"0", {"7", "CONTINUOUS"}},
      {"1", {"7", "CONTINUOUS"}},
      {"3", {"1", "HIDDEN"}},
      {"4", {"5", "CENTER"}},
  };
  EXPECT_EQ(layers, expected);
  std::vector<std::string> lineTypes;
  for (const DxfObject* type : OfType(objects, "LTYPE"))
    lineTypes.push_back(type->groups.find(2)->second);
  EXPECT_EQ(lineTypes, (std::vector<std::string>{"CONTINUOUS", "HIDDEN", "CENTER", "PHANTOM"}));
}

TEST(DxfExport, WritesArcsCounterClockwiseAsStoredAndWholeTurnsAsCircles) {
  const auto objects = Objects(DrawingToDxf(SampleDrawing()));
  ASSERT_EQ(OfType(objects, "LINE").size(), 1u);
  const auto arcs = OfType(objects, "ARC");
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_EQ(arcs[0]->groups.find(8)->second, "4");
  EXPECT_EQ(arcs[0]->groups.find(40)->second, "20");
  EXPECT_EQ(arcs[0]->groups.find(50)->second, "350");
  EXPECT_EQ(arcs[0]->groups.find(51)->second, "10");
  const auto circles = OfType(objects, "CIRCLE");
  ASSERT_EQ(circles.size(), 2u);
  EXPECT_EQ(circles[1]->groups.find(40)->second, "5");
  const DxfObject* line = OfType(objects, "LINE")[0];
  EXPECT_EQ(line->groups.find(11)->second, "100");
  EXPECT_EQ(line->groups.find(21)->second, "50");
}

TEST(DxfExport, LeavesOutWhatCannotBeDrawn) {
  DrawingFile file = SampleDrawing();
  file.entities = {Entity(kPrimLine, 2, {0, 0, NAN, 1}), Entity(kPrimCircle, 2, {0, 0, 0}),
                   Entity(kPrimArc, 2, {0, 0, 3, 40, 40}), Entity(kPrimCircle, 2, {0, 0, -1})};
  const auto objects = Objects(DrawingToDxf(file));
  EXPECT_TRUE(OfType(objects, "LINE").empty());
  EXPECT_TRUE(OfType(objects, "CIRCLE").empty());
  EXPECT_TRUE(OfType(objects, "ARC").empty());
  EXPECT_EQ(OfType(objects, "LAYER").size(), 1u) << "layer 0 alone";
}

TEST(LayerStyle, MapsThePaletteToTheNearestDxfColours) {
  // Black and white are DXF's one drawing colour; the pure colours are DXF's first six.
  const int expected[16] = {7, 174, 94, 134, 214, 54, 14, 9, 8, 5, 3, 4, 1, 6, 2, 7};
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(DxfColourOfPalette(i), expected[i]) << "index " << i;
  DrawingFile file;
  file.layers[5] = {200, 9};
  const LayerStyle outside = StyleOfLayer(file, 5);
  EXPECT_EQ(outside.dxfColour, 9) << "outside the palette: light grey, as the preview";
  EXPECT_EQ(outside.lineType->name, "CONTINUOUS");
  file.layers[0] = {12, 4};
  EXPECT_EQ(StyleOfLayer(file, 150).lineType->name, "PHANTOM") << "beyond the table: layer 0";
}

TEST(SvgExport, DrawsUprightInLayerColoursAndDashesFittedToTheViewBox) {
  const std::string svg = DrawingToSvg(SampleDrawing(), 800);
  // The drawing spans x -5..100 and y -5..50 (the arc through 0 degrees reaches x 20, the
  // circle of radius 5 about the origin the rest); a margin of 3% of 105 on every side.
  const std::size_t box = svg.find("viewBox=\"");
  ASSERT_NE(box, std::string::npos);
  double x = 0, y = 0, w = 0, h = 0;
  ASSERT_EQ(std::sscanf(svg.c_str() + box, "viewBox=\"%lf %lf %lf %lf", &x, &y, &w, &h), 4);
  EXPECT_NEAR(x, -5 - 3.15, 1e-9);
  EXPECT_NEAR(y, -50 - 3.15, 1e-9);
  EXPECT_NEAR(w, 105 + 6.3, 1e-9);
  EXPECT_NEAR(h, 55 + 6.3, 1e-9);
  EXPECT_NE(svg.find("width=\"800\" height=\"441\""), std::string::npos);
  // y flipped: (100, 50) is drawn at (100, -50).
  EXPECT_NE(svg.find("<line x1=\"0\" y1=\"0\" x2=\"100\" y2=\"-50\"/>"), std::string::npos);
  EXPECT_NE(svg.find("<g id=\"layer-3\" stroke=\"#ff0000\""), std::string::npos);
  EXPECT_NE(svg.find("<g id=\"layer-1\" stroke=\"#000000\""), std::string::npos);
  EXPECT_NE(svg.find("<g id=\"layer-4\" stroke=\"#0000ff\""), std::string::npos);
  const std::size_t hidden = svg.find("<g id=\"layer-3\"");
  EXPECT_NE(svg.substr(hidden, svg.find('>', hidden) - hidden).find("stroke-dasharray"),
            std::string::npos);
  const std::size_t continuous = svg.find("<g id=\"layer-1\"");
  EXPECT_EQ(svg.substr(continuous, svg.find('>', continuous) - continuous).find("dasharray"),
            std::string::npos);
  // The arc from 350 to 10 degrees: a small counter-clockwise arc, sweep flag 0 on the page.
  EXPECT_NE(svg.find(" A20 20 0 0 0 "), std::string::npos);
  EXPECT_NE(svg.find("<circle cx=\"0\" cy=\"0\" r=\"5\"/>"), std::string::npos);
}

TEST(PngDrawing, FitsTheDrawingIntoTheWindowWithLayerPens) {
  DrawingFile file = SampleDrawing();
  file.entities = {Entity(kPrimLine, 3, {0, 0, 100, 100})};
  ui::testing::RecordingWindow window(ui::Rect{0, 0, 320, 320});
  std::string error;
  ASSERT_TRUE(DrawDrawing(file, window, &error)) << error;
  // Margin 10, scale 3: (0, 0) at pixel (10, 310), (100, 100) at (310, 10).
  const std::vector<std::string> expected = {"GetDC", "SelectPen dash 1 255 0 0", "MoveTo 10 310",
                                             "LineTo 310 10"};
  ASSERT_GE(window.Calls().size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(window.Calls().begin(), window.Calls().begin() + 4), expected);
}

TEST(PngDrawing, ReportsAWindowThatCannotBeDrawnInto) {
  ui::testing::RecordingWindow window(ui::Rect{0, 0, 100, 100});
  window.FailNextGetDC();
  std::string error;
  EXPECT_FALSE(DrawDrawing(SampleDrawing(), window, &error));
  EXPECT_NE(error.find("cannot draw"), std::string::npos);
}

}  // namespace
}  // namespace glb::convert
