// The host's layer table: layers 0 to 255, defined and made current.
#include "host/layer_table.h"

#include <array>

namespace glb::host {

class LayerTable {
 public:
  static constexpr int kLayers = 256;

  static bool InRange(int number) { return number >= 0 && number < kLayers; }

  void Define(int number) { m_defined[number] = true; }
  bool IsDefined(int number) const { return m_defined[number]; }
  void Select(int number) { m_current = number; }
  int Current() const { return m_current; }

 private:
  std::array<bool, kLayers> m_defined{};
  int m_current = 0;
};

LayerTable* ConstructLayerTable() {
  return new LayerTable;
}

void DestroyLayerTable(LayerTable* table) {
  delete table;
}

int AddLayer(LayerTable& table, int /*visible*/, int number, int /*colour*/, int /*lineType*/,
             int /*plotted*/, std::wstring_view /*name*/, int /*style*/, double /*width*/,
             int /*parent*/) {
  if (!LayerTable::InRange(number)) return 0;
  table.Define(number);
  return 1;
}

int SelectLayer(LayerTable& table, int number) {
  if (!LayerTable::InRange(number) || !table.IsDefined(number)) return 0;
  table.Select(number);
  return number;
}

}  // namespace glb::host
