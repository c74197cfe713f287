// How a layer of a drawing file looks in the converted drawings: colour and line type.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "interpreter/drawing_file_reader.h"
#include "platform/ui/types.h"

namespace glb::convert {

// A line type as the layer statement numbers it, with its DXF definition. Dash lengths are
// drawing units (millimetres), positive for a dash, negative for a gap, 0 for a dot.
struct LineType {
  std::string_view name;         // DXF name
  std::string_view description;  // as DXF readers list it
  std::span<const double> dashes;
};

// ORDER: the line-type numbers of the layer statement (1 CONTINUOUS, 2 HIDDEN, 3 CENTER,
// 4 PHANTOM), the names the interpreter keeps for them.
std::span<const LineType> LineTypes();

struct LayerStyle {
  ui::Colour colour;  // on a white page
  int dxfColour = 7;  // DXF colour number
  const LineType* lineType = nullptr;
  bool thick = false;  // continuous lines are outlines, drawn thicker than the others
};

// The style of a layer number as the records carry it. The colour is the palette colour of the
// layer's colour index, except that the palette's black and white both become the drawing
// colour (DXF colour 7: black on a light page, white on a dark one). As in the preview, a layer
// beyond the table has the attributes of layer 0 and a colour index outside the palette is
// light grey. A line-type number outside 1..4 draws continuous and thin.
LayerStyle StyleOfLayer(const DrawingFile& file, std::uint8_t layer);

// The DXF colour number nearest to a palette colour (0..15); 7 for black, white and others.
int DxfColourOfPalette(int index);

}  // namespace glb::convert
