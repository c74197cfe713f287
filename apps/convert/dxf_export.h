// A drawing file as an ASCII DXF drawing (R12), which every common DXF reader opens.
#pragma once

#include <string>

#include "interpreter/drawing_file_reader.h"

namespace glb::convert {

// The drawing as DXF text: one layer per layer number the entities use (named by the number,
// layer "0" always), each with the DXF colour nearest to its palette colour and its line type;
// the line types CONTINUOUS, HIDDEN, CENTER and PHANTOM defined; LINE, CIRCLE and ARC entities
// in file order, arcs counter-clockwise from their start angle to their end angle as stored.
// Entities that cannot be drawn (see ShapeOf) are left out.
std::string DrawingToDxf(const DrawingFile& file);

}  // namespace glb::convert
