// The recording device context: the call list of a drawing, and its pass-through to a window.
#include <gtest/gtest.h>

#include "platform/ui/canvas_window.h"
#include "platform/ui/error.h"
#include "platform/ui/testing/recording_window.h"

namespace glb::ui::testing {
namespace {

void DrawSample(Window& window) {
  auto dc = window.GetDC();
  dc->IntersectClipRect({0, 0, 100, 50});
  const Pen old = dc->SelectPen(CreatePen(PenStyle::DashDot, 1, {255, 0, 0}));
  const Brush oldBrush = dc->SelectBrush(Brush{{0, 0, 255}});
  dc->MoveTo(10, 20);
  dc->LineTo(30, 40);
  dc->Rectangle(1, 2, 3, 4);
  dc->FillRect({5, 6, 7, 8}, Brush{{1, 2, 3}});
  dc->SetRasterOp(RasterOp::Invert);
  dc->FocusRect({0, 0, 10, 10});
  dc->SetRasterOp(RasterOp::Copy);
  dc->SetTextColour({255, 0, 0});
  dc->TextOut(60, 5, L"螺母 M8");
  dc->TextOutScaled(6, 7, L"x", 12);
  dc->SelectPen(old);
  dc->SelectBrush(oldBrush);
}

TEST(RecordingWindowTest, ListsEveryCallWithItsArguments) {
  RecordingWindow window({0, 0, 200, 100});
  DrawSample(window);
  const std::vector<std::string> expected{
      "GetDC",
      "IntersectClipRect 0 0 100 50",
      "SelectPen dashdot 1 255 0 0",
      "SelectBrush 0 0 255",
      "MoveTo 10 20",
      "LineTo 30 40",
      "Rectangle 1 2 3 4",
      "FillRect 5 6 7 8 1 2 3",
      "SetRasterOp invert",
      "FocusRect 0 0 10 10",
      "SetRasterOp copy",
      "SetTextColour 255 0 0",
      "TextOut 60 5 螺母 M8",
      "TextOutScaled 6 7 12 x",
      "SelectPen solid 1 0 0 0",
      "SelectBrush 255 255 255",
      "Release",
  };
  EXPECT_EQ(window.Calls(), expected);
  EXPECT_EQ(window.ClientRect(), (Rect{0, 0, 200, 100}));
}

TEST(RecordingWindowTest, SelectionsReturnThePreviousObjects) {
  RecordingWindow window({0, 0, 10, 10});
  auto dc = window.GetDC();
  const Pen red = CreatePen(PenStyle::Solid, 3, {255, 0, 0});
  EXPECT_EQ(dc->SelectPen(red), Pen{});
  EXPECT_EQ(dc->SelectPen(Pen{}), red);
  EXPECT_EQ(dc->SetRasterOp(RasterOp::Invert), RasterOp::Copy);
  EXPECT_EQ(dc->SetRasterOp(RasterOp::Copy), RasterOp::Invert);
}

TEST(RecordingWindowTest, FailNextGetDCThrowsOnce) {
  RecordingWindow window({0, 0, 10, 10});
  window.FailNextGetDC();
  EXPECT_THROW(window.GetDC(), Error);
  EXPECT_NO_THROW(window.GetDC());
  EXPECT_EQ(window.Calls(), (std::vector<std::string>{"GetDC failed", "GetDC", "Release"}));
}

TEST(RecordingWindowTest, PassesTheDrawingOnToARealWindow) {
  auto canvas = CanvasWindow::Create(200, 100);
  ASSERT_TRUE(canvas);
  RecordingWindow window({0, 0, 1, 1}, canvas.get());
  DrawSample(window);
  EXPECT_EQ(window.ClientRect(), (Rect{0, 0, 200, 100}));
  EXPECT_EQ(canvas->PixelAt(10, 20), (Colour{255, 0, 0}));  // the line's first pixel
  EXPECT_EQ(canvas->PixelAt(5, 6), (Colour{1, 2, 3}));
  EXPECT_EQ(window.Calls().size(), 17u);
}

}  // namespace
}  // namespace glb::ui::testing
