// The host's layer table: layers defined and selected while a part draws.
#pragma once

#include <string_view>

namespace glb::host {

class LayerTable;

// A new, empty table, owned by the caller; DestroyLayerTable ends it (null is allowed).
LayerTable* ConstructLayerTable();
void DestroyLayerTable(LayerTable* table);

// Defines a layer: 1, or 0 when the number is outside 0 to 255 (nothing changes then). The part
// interpreter passes AddLayer(table, 1, number, 1, 0, 1, L"bb", 1, -1.0, -1): visible, colour 1,
// line type 0, plotted, name, style 1, default width, no parent.
int AddLayer(LayerTable& table, int visible, int number, int colour, int lineType, int plotted,
             std::wstring_view name, int style, double width, int parent);

// Makes a defined layer current; returns it, or 0 when the number is refused or undefined.
int SelectLayer(LayerTable& table, int number);

}  // namespace glb::host
