// PreviewPartFile: the first part of a file drawn into a window, fitted to what it draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "interpreter/pdraw_class.h"
#include "platform/ui/testing/automation.h"
#include "platform/ui/testing/recording_window.h"
#include "tests/support/temp_part_file.h"

namespace glb {
namespace {

using ui::testing::RecordingWindow;

TEST(PreviewPartFile, AnEmptyPathShowsTheMessageAndDrawsNothing) {
  RecordingWindow window({0, 0, 600, 300});
  ui::testing::ExpectMessageBox(ui::kIdOk);
  PreviewPartFile(L"", &window);
  const auto& shown = ui::testing::MessageBoxesShown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, L"没有GLB文件");
  EXPECT_EQ(shown[0].buttons, ui::MessageButtons::Ok);
  EXPECT_TRUE(window.Calls().empty());
}

TEST(PreviewPartFile, DrawsTheFirstPartFittedToEverythingItDraws) {
  testing::TempPartFile file(
      L"*First 2,100,50\nrange 0,0,10,10\nline_2p 0,0,d[0],d[1]\neop\n*Second 0\n"
      L"line_2p 0,0,1,1\neop\n");
  RecordingWindow window({0, 0, 600, 300});
  PreviewPartFile(file.Path(), &window);
  std::vector<std::string> segments;
  for (const std::string& call : window.Calls())
    if (call.rfind("MoveTo", 0) == 0 || call.rfind("LineTo", 0) == 0) segments.push_back(call);
  // Mode 1 at the range's scale 28, (0, 0) at pixel (160, 290): the line runs far out of the
  // window and is cut 256 pixels beyond its right edge. Then mode 0 at the drawn box's scale:
  // (0, 0)-(100, 50) gives min(280 / 50, 580 / 100) = 5.6, (0, 0) at pixel (20, 290).
  const std::vector<std::string> expected = {"MoveTo 160 290", "LineTo 856 -58", "MoveTo 20 290",
                                             "LineTo 580 10"};
  EXPECT_EQ(segments, expected);
  EXPECT_TRUE(ui::testing::MessageBoxesShown().empty());
}

TEST(PreviewPartFile, AFileThatCannotBeOpenedDrawsNothingAndSaysNothing) {
  RecordingWindow window({0, 0, 600, 300});
  PreviewPartFile(L"/no/such/folder/part.glb", &window);
  EXPECT_TRUE(window.Calls().empty());
  EXPECT_TRUE(ui::testing::MessageBoxesShown().empty());
}

}  // namespace
}  // namespace glb
