// The host's text output: texts placed and scaled by the view, measured in drawing units.
#include "host/text_output.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/ui/canvas_window.h"

namespace glb::host {
namespace {

// The host's own view, set for one test and released with it.
class TestView {
 public:
  TestView(double scale, double x, double y) : m_view(CreateView()) {
    m_view->SetView(scale, x, y);
  }
  ~TestView() { m_view->Release(); }
  TestView(const TestView&) = delete;
  TestView& operator=(const TestView&) = delete;
  operator View&() { return *m_view; }

 private:
  View* m_view;
};

struct InkBox {
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1, count = 0;
};

InkBox Ink(const ui::CanvasWindow& canvas, ui::Colour ink) {
  InkBox box;
  const ui::Rect r = canvas.ClientRect();
  for (int y = 0; y < r.bottom; ++y)
    for (int x = 0; x < r.right; ++x)
      if (canvas.PixelAt(x, y) == ink) {
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
               std::max(box.bottom, y + 1), box.count + 1};
      }
  return box;
}

TextStyle Style(double height) {
  TextStyle style;
  ConstructTextStyle(style, 5.0, 0.0, 0.0, 0.0, 2, 1, 0, 0, 0.0, 0.0, 0);
  style.SetHeight(height);
  return style;
}

// Writes text as the preview renderer does, into rect of a fresh 300 by 200 canvas.
std::unique_ptr<ui::CanvasWindow> Write(const std::wstring& text, double x, double y, double height,
                                        View& view, ui::Rect rect, ui::Colour colour = {0, 0, 0}) {
  auto canvas = ui::CanvasWindow::Create(300, 200);
  auto dc = canvas->GetDC();
  HostDC* host = WrapDC(*dc, rect, 0);
  if (host->BeginDraw(0, 0)) {
    host->SetColourEntry(255, colour);
    const TextStyle style = Style(height);
    GetTextWriter()->WriteText(text, 0, *host, view, x, y, x, y, 0, style, 0);
    host->EndDraw();
  }
  host->Release();
  return canvas;
}

TEST(TextOutputTest, TextStandsOnItsInsertionPointScaledByTheView) {
  // The rectangle's lower-left corner (pixel 20, 180) is drawing point (0, 0).
  TestView view(2.0, 0.0, 0.0);
  auto canvas = Write(L"EH", 10, 10, 20, view, {20, 10, 280, 180});
  const InkBox ink = Ink(*canvas, {0, 0, 0});
  EXPECT_GE(ink.left, 40);  // pixel x of drawing x 10
  EXPECT_LE(ink.left, 44);
  EXPECT_EQ(ink.bottom, 160);           // capitals sit on the baseline at drawing y 10
  EXPECT_GT(ink.bottom - ink.top, 20);  // the em is 40 pixels
  EXPECT_LE(ink.bottom - ink.top, 40);

  // Twice the scale, twice the size; the view's origin moves the text.
  TestView larger(4.0, 5.0, -10.0);
  auto big = Write(L"EH", 10, 10, 20, larger, {20, 10, 280, 180});
  const InkBox bigInk = Ink(*big, {0, 0, 0});
  EXPECT_GE(bigInk.left, 40);     // 20 + (10 - 5) * 4
  EXPECT_LE(bigInk.left, 52);     // the side bearing of an 80-pixel E
  EXPECT_EQ(bigInk.bottom, 100);  // 180 - (10 + 10) * 4
  EXPECT_NEAR(bigInk.bottom - bigInk.top, 2 * (ink.bottom - ink.top), 3);
}

TEST(TextOutputTest, TextIsDrawnInColourEntry255AndClippedToTheRectangle) {
  TestView view(1.0, 0.0, 0.0);
  auto canvas = Write(L"标准件库", 0, 10, 40, view, {0, 0, 60, 200}, {255, 0, 0});
  const InkBox ink = Ink(*canvas, {255, 0, 0});
  EXPECT_GT(ink.count, 50);
  EXPECT_LE(ink.right, 60);
  EXPECT_EQ(Ink(*canvas, {0, 0, 0}).count, 0);
}

TEST(TextOutputTest, NothingIsDrawnOutsideBeginDrawOrWhenTheRectangleIsEmpty) {
  auto canvas = ui::CanvasWindow::Create(100, 100);
  auto dc = canvas->GetDC();
  TestView view(1.0, 0.0, 0.0);
  const TextStyle style = Style(30);
  HostDC* empty = WrapDC(*dc, {10, 10, 10, 50}, 0);
  EXPECT_EQ(empty->BeginDraw(0, 0), 0);
  GetTextWriter()->WriteText(L"H", 0, *empty, view, 0, 0, 0, 0, 0, style, 0);
  empty->Release();
  HostDC* host = WrapDC(*dc, {0, 0, 100, 100}, 0);
  GetTextWriter()->WriteText(L"H", 0, *host, view, 0, 0, 0, 0, 0, style, 0);  // not begun
  EXPECT_EQ(host->BeginDraw(0, 0), 1);
  host->EndDraw();
  GetTextWriter()->WriteText(L"H", 0, *host, view, 0, 0, 0, 0, 0, style, 0);  // ended
  host->Release();
  EXPECT_EQ(Ink(*canvas, {0, 0, 0}).count, 0);
}

TEST(TextOutputTest, MeasureGivesDrawingUnitsAtTheScale) {
  const TextStyle style = Style(5.0);
  double w2 = 0, h2 = 0, w4 = 0, h4 = 0, wTiny = 0, hTiny = 0;
  GetTextWriter()->MeasureText(L"M16", w2, h2, 2.0, style);
  GetTextWriter()->MeasureText(L"M16", w4, h4, 4.0, style);
  GetTextWriter()->MeasureText(L"M16", wTiny, hTiny, 0.01, style);
  EXPECT_EQ(h2, 5.0);
  EXPECT_EQ(hTiny, 5.0);
  EXPECT_GT(w2, 5.0);  // three characters, each more than a third of the height
  EXPECT_LT(w2, 15.0);
  EXPECT_NEAR(w4, w2, 0.15 * w2);
  EXPECT_NEAR(wTiny, w2, 0.15 * w2);

  // The measured width covers what is drawn.
  TestView view(4.0, 0.0, 0.0);
  auto canvas = Write(L"M16", 0, 10, 5.0, view, {0, 0, 300, 200});
  const InkBox ink = Ink(*canvas, {0, 0, 0});
  EXPECT_LE(ink.right, w4 * 4.0 + 1);
  EXPECT_GE(ink.right, w4 * 4.0 * 0.8);
}

TEST(TextOutputTest, StyleRecordKeepsItsHeightAtByte16) {
  TextStyle style;
  ConstructTextStyle(style, 5.0, 0.0, 0.0, 0.0, 2, 1, 0, 0, 0.0, 0.0, 0);
  double stored = 0;
  std::memcpy(&stored, style.bytes + 16, sizeof stored);
  EXPECT_EQ(stored, 5.0);
  const double height = 7.5;
  std::memcpy(style.bytes + 16, &height, sizeof height);  // as the renderer overwrites it
  EXPECT_EQ(style.Height(), 7.5);
  EXPECT_EQ(GetHostContext()->Query(), 1);
}

}  // namespace
}  // namespace glb::host
