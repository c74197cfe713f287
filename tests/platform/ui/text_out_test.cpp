// Text in device contexts: anchored at its top-left or on its baseline, and Chinese characters
// drawn as glyphs, not as boxes.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/ui/canvas_window.h"

namespace glb::ui {
namespace {

const Colour kInk{0, 0, 0}, kWhite{255, 255, 255};

struct Ink {
  Rect box;  // of the inked pixels; empty when none
  std::vector<bool> mask;
  int count = 0;
};

Ink InkOf(const CanvasWindow& canvas) {
  const Rect r = canvas.ClientRect();
  Ink ink;
  ink.box = {r.right, r.bottom, 0, 0};
  for (int y = 0; y < r.bottom; ++y)
    for (int x = 0; x < r.right; ++x) {
      const bool on = canvas.PixelAt(x, y) == kInk;
      ink.mask.push_back(on);
      if (!on) continue;
      ++ink.count;
      ink.box = {std::min(ink.box.left, x), std::min(ink.box.top, y),
                 std::max(ink.box.right, x + 1), std::max(ink.box.bottom, y + 1)};
    }
  return ink;
}

Ink Draw(const std::wstring& text) {
  auto canvas = CanvasWindow::Create(80, 40);
  auto dc = canvas->GetDC();
  dc->SetTextColour(kInk);
  dc->TextOut(10, 10, text);
  return InkOf(*canvas);
}

TEST(TextOutTest, ChineseCharactersAreDrawnAsDistinctGlyphs) {
  const std::vector<std::wstring> chars{L"标", L"准", L"件", L"螺", L"栓"};
  std::set<std::vector<bool>> shapes;
  for (const std::wstring& c : chars) {
    const Ink ink = Draw(c);
    EXPECT_GT(ink.count, 20) << "no glyph for this character";
    shapes.insert(ink.mask);
  }
  // A missing glyph is drawn as the same box for every character.
  EXPECT_EQ(shapes.size(), chars.size());
  // A box is a hollow rectangle: every inked pixel lies on the border of the ink's box.
  const Ink ink = Draw(L"标");
  int inner = 0;
  for (int y = ink.box.top + 1; y + 1 < ink.box.bottom; ++y)
    for (int x = ink.box.left + 1; x + 1 < ink.box.right; ++x)
      inner += ink.mask[y * 80 + x];
  EXPECT_GT(inner, 10);
}

TEST(TextOutTest, TextOutIsAnchoredAtItsTopLeftOnAWhiteCell) {
  auto canvas = CanvasWindow::Create(80, 40);
  auto dc = canvas->GetDC();
  dc->FillRect({0, 0, 80, 40}, Brush{{0, 128, 0}});
  dc->SetTextColour(kInk);
  dc->TextOut(10, 10, L"H");
  const Ink ink = InkOf(*canvas);
  EXPECT_GE(ink.box.left, 10);
  EXPECT_LE(ink.box.left, 12);
  EXPECT_GE(ink.box.top, 10);
  EXPECT_LE(ink.box.top, 14);
  EXPECT_EQ(canvas->PixelAt(10, 10), kWhite);  // the cell is filled with the background
  EXPECT_EQ(canvas->PixelAt(9, 10), (Colour{0, 128, 0}));
  const Size size = MeasureTextPixels(L"H", 0);
  EXPECT_GE(ink.box.bottom, 10 + size.cy / 2);
  EXPECT_LE(ink.box.bottom, 10 + size.cy);
}

TEST(TextOutTest, ScaledTextSitsOnItsBaselineAtItsHeight) {
  auto canvas = CanvasWindow::Create(200, 100);
  auto dc = canvas->GetDC();
  dc->FillRect({0, 0, 200, 100}, Brush{{0, 128, 0}});
  dc->SetTextColour(kInk);
  dc->TextOutScaled(20, 80, L"EH", 40);
  const Ink ink = InkOf(*canvas);
  EXPECT_EQ(ink.box.bottom, 80);    // capitals end on the baseline
  EXPECT_GT(ink.box.Height(), 20);  // about 0.7 of the em
  EXPECT_LE(ink.box.Height(), 40);
  EXPECT_EQ(canvas->PixelAt(19, 60), (Colour{0, 128, 0}));  // no background cell
  const Size size = MeasureTextPixels(L"EH", 40);
  EXPECT_EQ(size.cy, 40);
  EXPECT_GE(size.cx, ink.box.right - 20);
  EXPECT_LT(size.cx, 80);
}

}  // namespace
}  // namespace glb::ui
