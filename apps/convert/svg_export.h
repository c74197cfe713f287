// A drawing file as an SVG picture: upright, in layer colours and line types, fitted.
#pragma once

#include <string>

#include "interpreter/drawing_file_reader.h"

namespace glb::convert {

// The drawing as SVG text: y flipped so the drawing stands upright, one group per layer with
// the layer's colour, stroke width and dash pattern, on a white page whose viewBox fits the
// drawing with a small margin (the header's extents when nothing can be drawn). The picture
// is longSidePixels wide or high, strokes and dashes are sized in pixels of that picture.
std::string DrawingToSvg(const DrawingFile& file, int longSidePixels = 800);

}  // namespace glb::convert
