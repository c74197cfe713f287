// Palette, pen tables and layer attributes of the preview.
#include "render/pens.h"

namespace glb {

namespace {

// ORDER: colour indices 0 to 15 of the "layer" statement's "C" key (the names there map to 10
// "blue", 9 "green", 5 "cyan", 12 "red", 14 "yellow", 8 "magenta", 15 for anything else).
constexpr ui::Colour kPalette[16] = {
    {0, 0, 0},   {0, 0, 128},     {0, 128, 0},     {0, 128, 128},   {128, 0, 128}, {128, 128, 0},
    {128, 0, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255},     {0, 255, 0},   {0, 255, 255},
    {255, 0, 0}, {255, 0, 255},   {255, 255, 0},   {255, 255, 255},
};

// An index outside the palette draws light grey, which shows on the white background of a
// window preview and on the black one of a given rectangle alike.
constexpr int kOutsidePaletteIndex = 7;

struct PenShape {
  ui::PenStyle style;
  int width;
};

// ORDER: line-type indices 0 to 3 of the "layer" statement's "L" key; every index from 4 on
// draws as 0. Lines, arcs, circles and texts take the first column, arrowheads the second,
// which differs for 3 and for the indices not listed.
constexpr PenShape kPenShapes[4][2] = {
    {{ui::PenStyle::DashDot, 1}, {ui::PenStyle::Dash, 1}},
    {{ui::PenStyle::Solid, 3}, {ui::PenStyle::Solid, 3}},
    {{ui::PenStyle::Solid, 1}, {ui::PenStyle::Solid, 1}},
    {{ui::PenStyle::Dash, 1}, {ui::PenStyle::DashDot, 1}},
};

PenShape ShapeOf(std::uint8_t lineType, bool arrowhead) {
  return kPenShapes[lineType < 4 ? lineType : 0][arrowhead ? 1 : 0];
}

ui::Colour ColourOf(LayerAttr attr) {
  return PDrawClass::PaletteColour(static_cast<std::int8_t>(attr.colour));
}

}  // namespace

ui::Colour PDrawClass::PaletteColour(int index) {
  if (index < 0 || index > 15) index = kOutsidePaletteIndex;
  return kPalette[index];
}

LayerAttr AttributesOfLayer(const PDrawClass& p, std::uint8_t layer) {
  const int number = static_cast<std::int8_t>(layer);
  return p.m_layerAttr[number >= 0 && number < kLayerCount ? number : 0];
}

ui::Pen PrimitivePen(LayerAttr attr) {
  const PenShape shape = ShapeOf(attr.lineType, false);
  return ui::CreatePen(shape.style, shape.width, ColourOf(attr));
}

ui::Pen ArrowPen(LayerAttr attr) {
  const PenShape shape = ShapeOf(attr.lineType, true);
  return ui::CreatePen(shape.style, shape.width, ColourOf(attr));
}

}  // namespace glb
