// The small host objects: view, layer table, line filter.
#include <gtest/gtest.h>

#include <string>

#include "host/layer_table.h"
#include "host/strings.h"
#include "host/view.h"

namespace glb::host {
namespace {

TEST(View, KeepsTheLastSetView) {
  View* view = CreateView();
  EXPECT_EQ(view->Scale(), 1);
  EXPECT_EQ(view->OriginX(), 0);
  EXPECT_EQ(view->OriginY(), 0);
  view->SetView(2.5, -10, 20);
  view->SetView(4, 1.5, -3);
  EXPECT_EQ(view->Scale(), 4);
  EXPECT_EQ(view->OriginX(), 1.5);
  EXPECT_EQ(view->OriginY(), -3);
  view->Release();
}

TEST(LayerTable, DefinesAndSelectsLayersZeroTo255) {
  LayerTable* table = ConstructLayerTable();
  EXPECT_EQ(SelectLayer(*table, 7), 0) << "an undefined layer";
  for (int number : {0, 7, 255}) {
    EXPECT_EQ(AddLayer(*table, 1, number, 1, 0, 1, L"bb", 1, -1.0, -1), 1) << number;
  }
  EXPECT_EQ(SelectLayer(*table, 7), 7);
  EXPECT_EQ(SelectLayer(*table, 255), 255);
  EXPECT_EQ(SelectLayer(*table, 0), 0);
  for (int number : {-1, 256, 100000, -2147483647 - 1}) {
    EXPECT_EQ(AddLayer(*table, 1, number, 1, 0, 1, L"bb", 1, -1.0, -1), 0) << number;
    EXPECT_EQ(SelectLayer(*table, number), 0) << number;
  }
  DestroyLayerTable(table);
  DestroyLayerTable(nullptr);
}

TEST(LineFilter, LeavesLinesAsTheyAre) {
  LineFilter* filter = GetLineFilter();
  ASSERT_NE(filter, nullptr);
  std::wstring line = L"螺栓,GlbTab\\bolt.glb\n";
  filter->FilterLine(line);
  EXPECT_EQ(line, L"螺栓,GlbTab\\bolt.glb\n");
  filter->Release();
  EXPECT_EQ(GetLineFilter(), filter) << "the host's one filter";
}

}  // namespace
}  // namespace glb::host
