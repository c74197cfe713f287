// Device contexts on a window image with arguments anywhere in the int range: figures reaching
// far beyond the image draw exactly their visible pixels (as a plain walk of the whole figure
// would), carry the dash pattern through their unseen part, and invert exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/canvas_window.h"

namespace glb::ui {
namespace {

using std::int64_t;

const Colour kWhite{255, 255, 255}, kBlack{0, 0, 0}, kRed{255, 0, 0}, kBlue{0, 0, 255},
    kGrey{100, 100, 100};
constexpr int kWidth = 120, kHeight = 80;

using Image = std::vector<Colour>;  // row by row

// The classic integer walk from A to B in 64-bit arithmetic, A included, B left out: calls
// visit(step, x, y) for every pixel of it.
template <typename Visit>
void ReferenceWalk(int64_t ax, int64_t ay, int64_t bx, int64_t by, Visit visit) {
  const int64_t dx = std::llabs(bx - ax), sx = ax < bx ? 1 : -1;
  const int64_t dy = -std::llabs(by - ay), sy = ay < by ? 1 : -1;
  int64_t err = dx + dy, x = ax, y = ay;
  for (int64_t step = 0; x != bx || y != by; ++step) {
    visit(step, x, y);
    const int64_t e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

// The outermost ring of a rectangle in the order a 1-pixel pen patterns it: along the top from
// the left, down the right side, back along the bottom, up the left side; row by row when the
// rectangle is one pixel wide or high.
template <typename Visit>
void ReferenceRing(int64_t l, int64_t t, int64_t r, int64_t b, Visit visit) {
  int64_t step = 0;
  if (r - l == 1 || b - t == 1) {
    for (int64_t y = t; y < b; ++y)
      for (int64_t x = l; x < r; ++x)
        visit(step++, x, y);
    return;
  }
  for (int64_t x = l; x < r; ++x)
    visit(step++, x, t);
  for (int64_t y = t + 1; y < b; ++y)
    visit(step++, r - 1, y);
  for (int64_t x = r - 2; x >= l; --x)
    visit(step++, x, b - 1);
  for (int64_t y = b - 2; y > t; --y)
    visit(step++, l, y);
}

// Whether a dashed (18 on, 6 off) or dash-dot (9 on, 6 off, 3 on, 6 off) pen draws at a step.
bool DashDraws(int64_t step) {
  return step % 24 < 18;
}
bool DashDotDraws(int64_t step) {
  const int64_t at = step % 24;
  return at < 9 || (at >= 15 && at < 18);
}

class RasterLimits : public ::testing::Test {
 protected:
  void SetUp() override { canvas = NewCanvas(kWidth, kHeight); }

  static std::unique_ptr<CanvasWindow> NewCanvas(int width, int height) {
    auto made = CanvasWindow::Create(width, height);
    EXPECT_TRUE(made);
    return made;
  }

  static Image Snapshot(const CanvasWindow& window) {
    Image pixels;
    const Rect r = window.ClientRect();
    for (int y = 0; y < r.bottom; ++y)
      for (int x = 0; x < r.right; ++x)
        pixels.push_back(window.PixelAt(x, y));
    return pixels;
  }
  Image Snapshot() const { return Snapshot(*canvas); }
  // Makes the canvas white again.
  void Clear() { canvas->GetDC()->FillRect(canvas->ClientRect(), Brush{kWhite}); }

  // The canvas's image made by colouring each pixel as pixel(x, y) says.
  static Image Expected(const std::function<Colour(int, int)>& pixel, int width = kWidth,
                        int height = kHeight) {
    Image pixels;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        pixels.push_back(pixel(x, y));
    return pixels;
  }

  // Compares images and names the first pixel that differs.
  static ::testing::AssertionResult SameImage(const Image& got, const Image& want,
                                              std::size_t width = kWidth) {
    if (got.size() != want.size()) return ::testing::AssertionFailure() << "sizes differ";
    int differing = 0;
    std::size_t first = 0;
    for (std::size_t i = 0; i < got.size(); ++i)
      if (!(got[i] == want[i]) && differing++ == 0) first = i;
    if (differing == 0) return ::testing::AssertionSuccess();
    const auto show = [](Colour c) {
      return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    };
    return ::testing::AssertionFailure()
           << differing << " pixels differ, the first at (" << first % width << ", "
           << first / width << "): " << show(got[first]) << " instead of " << show(want[first]);
  }

  // The image of a walk drawn in colour on background, where the pattern draws, and white
  // where it leaves out, on the canvas or inside a box of it.
  static Image WalkImage(int64_t ax, int64_t ay, int64_t bx, int64_t by, Colour colour,
                         Colour background, const std::function<bool(int64_t)>& draws,
                         int64_t phase = 0, Rect box = {0, 0, kWidth, kHeight}) {
    Image pixels(std::size_t{kWidth} * kHeight, background);
    ReferenceWalk(ax, ay, bx, by, [&](int64_t step, int64_t x, int64_t y) {
      if (x >= box.left && x < box.right && y >= box.top && y < box.bottom)
        pixels[static_cast<std::size_t>(y * kWidth + x)] = draws(phase + step) ? colour : kWhite;
    });
    return pixels;
  }

  static void Line(DeviceContext& dc, int x0, int y0, int x1, int y1) {
    dc.MoveTo(x0, y0);
    dc.LineTo(x1, y1);
  }

  std::unique_ptr<CanvasWindow> canvas;
};

const auto kSolid = [](int64_t) { return true; };

struct FarLine {
  const char* name;
  int x0, y0, x1, y1;
  std::function<bool(int, int)> covers;  // the visible pixels
};

TEST_F(RasterLimits, ALineFromFarOutsideDrawsExactlyItsVisiblePixels) {
  const std::vector<FarLine> lines{
      {"row", -2000000000, 5, 2000000000, 5, [](int, int y) { return y == 5; }},
      {"row ending in view", INT_MAX, 7, 50, 7, [](int x, int y) { return y == 7 && x > 50; }},
      {"column", 9, INT_MIN, 9, INT_MAX, [](int x, int) { return x == 9; }},
      {"diagonal", INT_MIN, INT_MIN, INT_MAX, INT_MAX, [](int x, int y) { return x == y; }},
      {"diagonal back", INT_MAX, INT_MAX, INT_MIN, INT_MIN, [](int x, int y) { return x == y; }},
      {"anti-diagonal", -2000000000, 2000000079, 2000000000, -1999999921,
       [](int x, int y) { return x + y == 79; }},
      {"missing the image", INT_MIN, INT_MAX, INT_MAX, INT_MAX, [](int, int) { return false; }},
  };
  for (const FarLine& line : lines) {
    Clear();
    {
      auto dc = canvas->GetDC();
      dc->SelectPen(CreatePen(PenStyle::Solid, 1, kRed));
      Line(*dc, line.x0, line.y0, line.x1, line.y1);
    }
    EXPECT_TRUE(SameImage(
        Snapshot(), Expected([&](int x, int y) { return line.covers(x, y) ? kRed : kWhite; })))
        << line.name;
  }
}

struct LongLine {
  int x0, y0, x1, y1;
};

// Lines of every octant whose walks run far outside the image before and after it.
const std::vector<LongLine> kLongLines{{-300000, -170011, 250003, 190000},
                                       {250003, 190000, -300000, -170011},
                                       {-3, -600001, 100, 300001},
                                       {100, 300001, -3, -600001},
                                       {400003, -200001, -333333, 200000},
                                       {-333333, 200000, 400003, -200001},
                                       {-7, 500000, 90, -500000},
                                       {-400000, 41, 400000, 40},
                                       {13, -2, 87, 79},
                                       {119, 0, 0, 79}};

TEST_F(RasterLimits, ClippedLinesHaveThePixelsOfTheWholeWalk) {
  for (const LongLine& l : kLongLines) {
    for (const Rect clip : {Rect{0, 0, kWidth, kHeight}, Rect{31, 17, 83, 61}}) {
      Clear();
      {
        auto dc = canvas->GetDC();
        dc->IntersectClipRect(clip);
        dc->SelectPen(CreatePen(PenStyle::Solid, 1, kBlack));
        Line(*dc, l.x0, l.y0, l.x1, l.y1);
      }
      EXPECT_TRUE(
          SameImage(Snapshot(), WalkImage(l.x0, l.y0, l.x1, l.y1, kBlack, kWhite, kSolid, 0, clip)))
          << l.x0 << "," << l.y0 << " to " << l.x1 << "," << l.y1 << " clipped to " << clip.left
          << "," << clip.top << "," << clip.right << "," << clip.bottom;
    }
  }
}

TEST_F(RasterLimits, ALineCutByTheImageEdgeMatchesItDrawnWholeOnALargerImage) {
  // Lines wholly inside a 400 x 300 image, and the same lines moved so that the 120 x 80
  // image sees only a window of them from (150, 110).
  const std::vector<LongLine> lines{{3, 5, 397, 291},
                                    {397, 7, 2, 250},
                                    {190, 1, 230, 298},
                                    {380, 290, 10, 100},
                                    {0, 150, 399, 151}};
  const int offsetX = 150, offsetY = 110;
  for (const LongLine& l : lines) {
    auto large = NewCanvas(400, 300);
    {
      auto dc = large->GetDC();
      dc->SelectPen(CreatePen(PenStyle::DashDot, 1, kBlack));
      Line(*dc, l.x0, l.y0, l.x1, l.y1);
    }
    Clear();
    {
      auto dc = canvas->GetDC();
      dc->SelectPen(CreatePen(PenStyle::DashDot, 1, kBlack));
      Line(*dc, l.x0 - offsetX, l.y0 - offsetY, l.x1 - offsetX, l.y1 - offsetY);
    }
    EXPECT_TRUE(SameImage(Snapshot(), Expected([&](int x, int y) {
                            return large->PixelAt(x + offsetX, y + offsetY);
                          })))
        << l.x0 << "," << l.y0 << " to " << l.x1 << "," << l.y1;
    // The whole line on the larger image is the plain walk.
    const Image whole = Snapshot(*large);
    int differing = 0;
    ReferenceWalk(l.x0, l.y0, l.x1, l.y1, [&](int64_t step, int64_t x, int64_t y) {
      differing +=
          !(whole[static_cast<std::size_t>(y * 400 + x)] == (DashDotDraws(step) ? kBlack : kWhite));
    });
    EXPECT_EQ(differing, 0);
  }
}

TEST_F(RasterLimits, TheDashPatternRunsOnThroughTheUnseenPartOfALine) {
  struct Case {
    PenStyle style;
    bool (*draws)(int64_t);
  };
  for (const Case c : {Case{PenStyle::Dash, DashDraws}, Case{PenStyle::DashDot, DashDotDraws}}) {
    for (const LongLine& l : kLongLines) {
      {
        auto dc = canvas->GetDC();
        dc->FillRect({0, 0, kWidth, kHeight}, Brush{kGrey});
        dc->SelectPen(CreatePen(c.style, 1, kBlack));
        Line(*dc, l.x0, l.y0, l.x1, l.y1);
      }
      EXPECT_TRUE(SameImage(Snapshot(), WalkImage(l.x0, l.y0, l.x1, l.y1, kBlack, kGrey, c.draws)))
          << l.x0 << "," << l.y0 << " to " << l.x1 << "," << l.y1;
    }
    // A wholly unseen first segment advances the pattern of the next one by its steps.
    {
      auto dc = canvas->GetDC();
      dc->FillRect({0, 0, kWidth, kHeight}, Brush{kGrey});
      dc->SelectPen(CreatePen(c.style, 1, kBlack));
      dc->MoveTo(-5000001, 20);
      dc->LineTo(-10, -3000);
      dc->LineTo(110, 20);
    }
    EXPECT_TRUE(
        SameImage(Snapshot(), WalkImage(-10, -3000, 110, 20, kBlack, kGrey, c.draws, 4999991)));
  }
}

TEST_F(RasterLimits, ARectanglesRingIsPatternedFromItsTopLeftCornerEvenOutOfView) {
  const std::vector<Rect> rectangles{{10, 10, 50, 40},          {-100001, -20, 50, 40},
                                     {30, -300000, 200000, 60}, {-199999, -5, 90, 200000},
                                     {-700000, 10, 100, 11},    {60, -100, 61, 1000000}};
  for (const Rect& rect : rectangles) {
    Clear();
    {
      auto dc = canvas->GetDC();
      dc->SelectPen(CreatePen(PenStyle::DashDot, 1, kBlack));
      dc->SelectBrush(Brush{kGrey});
      dc->Rectangle(rect.left, rect.top, rect.right, rect.bottom);
    }
    Image expected = Expected([&](int x, int y) {
      return x > rect.left && x < rect.right - 1 && y > rect.top && y < rect.bottom - 1 ? kGrey
                                                                                        : kWhite;
    });
    ReferenceRing(rect.left, rect.top, rect.right, rect.bottom,
                  [&](int64_t step, int64_t x, int64_t y) {
                    if (x >= 0 && x < kWidth && y >= 0 && y < kHeight)
                      expected[static_cast<std::size_t>(y * kWidth + x)] =
                          DashDotDraws(step) ? kBlack : kWhite;
                  });
    EXPECT_TRUE(SameImage(Snapshot(), expected))
        << rect.left << "," << rect.top << "," << rect.right << "," << rect.bottom;
  }
}

// The pixel of column (or row) m of a line with the larger difference along x (or y): the
// nearest to the ideal line, halves rounded towards B, in 128-bit arithmetic.
__extension__ using Int128 = __int128;

Image NearestPixels(int64_t ax, int64_t ay, int64_t bx, int64_t by, int width, int height) {
  Image pixels(static_cast<std::size_t>(width) * height, kWhite);
  const bool xMajor = std::llabs(bx - ax) >= std::llabs(by - ay);
  const int64_t a = xMajor ? ax : ay, b = xMajor ? bx : by;
  const int64_t c = xMajor ? ay : ax, d = xMajor ? by : bx;
  const int64_t major = std::llabs(b - a), minor = std::llabs(d - c);
  for (int64_t m = 0; m < (xMajor ? width : height); ++m) {
    const int64_t k = b > a ? m - a : a - m;  // the step at which the walk reaches m
    if (k < 0 || k >= major) continue;
    const Int128 offset = (Int128{2} * minor * k + major) / (Int128{2} * major);
    const Int128 n = d > c ? c + offset : c - offset;
    if (n < 0 || n >= (xMajor ? height : width)) continue;
    const int64_t x = xMajor ? m : static_cast<int64_t>(n),
                  y = xMajor ? static_cast<int64_t>(n) : m;
    pixels[static_cast<std::size_t>(y * width + x)] = kBlack;
  }
  return pixels;
}

TEST_F(RasterLimits, EndPointsAnywhereInTheIntRangeDrawTheNearestPixelsOfTheLine) {
  const int width = 40, height = 30;
  canvas = NewCanvas(width, height);
  const std::vector<int> values{INT_MIN, INT_MIN + 1, -1000000007, -1,         0,
                                17,      29,          39,          2000000011, INT_MAX};
  for (int x0 : values)
    for (int y0 : values)
      for (int x1 : {INT_MIN, -5, 25, INT_MAX})
        for (int y1 : {INT_MIN, 15, 1999999999, INT_MAX}) {
          Clear();
          {
            auto dc = canvas->GetDC();
            dc->SelectPen(CreatePen(PenStyle::Solid, 1, kBlack));
            Line(*dc, x0, y0, x1, y1);
          }
          ASSERT_TRUE(SameImage(Snapshot(), NearestPixels(x0, y0, x1, y1, width, height), width))
              << x0 << "," << y0 << " to " << x1 << "," << y1;
        }
}

struct HugeFigure {
  const char* name;
  int width;  // of the pen
  std::function<void(DeviceContext&)> draw;
  std::function<Colour(int, int)> pixel;  // the expected image
};

TEST_F(RasterLimits, HugeRectanglesAndWideLinesFillWhatIsVisible) {
  const auto ring = [](int lo, int hi) {  // rows or columns lo..hi as pen, between as brush
    return [=](int v) { return v >= lo && v <= hi; };
  };
  const std::vector<HugeFigure> figures{
      {"rectangle round the image", 1,
       [](DeviceContext& dc) { dc.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX); },
       [](int, int) { return kBlue; }},
      {"band of rows", 1, [](DeviceContext& dc) { dc.Rectangle(-2000000000, 10, 2000000000, 50); },
       [](int, int y) { return y == 10 || y == 49 ? kRed
                               : y > 10 && y < 49 ? kBlue
                                                  : kWhite; }},
      {"band of rows, 3-pixel pen", 3,
       [](DeviceContext& dc) { dc.Rectangle(2000000000, 50, -2000000000, 10); },
       [=](int, int y) {
         return ring(9, 11)(y) || ring(48, 50)(y) ? kRed : y > 11 && y < 48 ? kBlue : kWhite;
       }},
      {"band of columns, 3-pixel pen", 3,
       [](DeviceContext& dc) { dc.Rectangle(30, INT_MAX, 90, INT_MIN); },
       [=](int x, int) {
         return ring(29, 31)(x) || ring(88, 90)(x) ? kRed : x > 31 && x < 88 ? kBlue : kWhite;
       }},
      {"corner in view, 3-pixel pen", 3,
       [](DeviceContext& dc) { dc.Rectangle(INT_MIN, INT_MIN, 61, 41); },
       [=](int x, int y) {
         if (x > 61 || y > 41) return kWhite;
         if (ring(59, 61)(x) || ring(39, 41)(y)) return kRed;
         return kBlue;
       }},
      {"row, 3-pixel pen", 3,
       [](DeviceContext& dc) {
         dc.MoveTo(-2000000000, 40);
         dc.LineTo(2000000000, 40);
       },
       [=](int, int y) { return ring(39, 41)(y) ? kRed : kWhite; }},
      {"diagonal, 3-pixel pen", 3,
       [](DeviceContext& dc) {
         dc.MoveTo(INT_MIN, INT_MIN);
         dc.LineTo(INT_MAX, INT_MAX);
       },
       // within 1.5 pixels of the line x = y
       [](int x, int y) { return std::abs(x - y) <= 2 ? kRed : kWhite; }},
      {"row out of view, 4096-pixel pen", 4096,
       [](DeviceContext& dc) {
         dc.MoveTo(INT_MIN, 2100);
         dc.LineTo(INT_MAX, 2100);
       },
       [](int, int y) { return y >= 2100 - 2048 ? kRed : kWhite; }},
      {"beyond the corner, 4096-pixel pen", 4096,
       [](DeviceContext& dc) {
         dc.MoveTo(INT_MAX, INT_MAX);
         dc.LineTo(INT_MAX, INT_MAX);
       },
       [](int, int) { return kWhite; }},
  };
  for (const HugeFigure& figure : figures) {
    Clear();
    {
      auto dc = canvas->GetDC();
      dc->SelectPen(CreatePen(PenStyle::Solid, figure.width, kRed));
      dc->SelectBrush(Brush{kBlue});
      figure.draw(*dc);
    }
    EXPECT_TRUE(SameImage(Snapshot(), Expected(figure.pixel))) << figure.name;
  }
}

// The pen's ring with the brush inside, for corners anywhere in the int range: a 1-pixel pen
// covers the outermost ring, a 3-pixel one every pixel at most one pixel away from it (its
// rounding at the corners still takes the diagonal neighbours).
TEST_F(RasterLimits, RectanglesWithCornersAnywhereInTheIntRange) {
  const int width = 40, height = 30;
  canvas = NewCanvas(width, height);
  const std::vector<int> across{INT_MIN, -1, 0, 17, 40, INT_MAX};
  const std::vector<int> down{INT_MIN, -1, 0, 17, 30, INT_MAX};
  for (int pen : {1, 3})
    for (int left : across)
      for (int top : down)
        for (int right : across)
          for (int bottom : {INT_MIN, 0, 29, INT_MAX}) {
            Clear();
            {
              auto dc = canvas->GetDC();
              dc->SelectPen(CreatePen(PenStyle::Solid, pen, kRed));
              dc->SelectBrush(Brush{kBlue});
              dc->Rectangle(left, top, right, bottom);
            }
            const int64_t l = std::min(left, right), r = std::max(left, right);
            const int64_t t = std::min(top, bottom), b = std::max(top, bottom);
            const int64_t reach = pen / 2;
            const auto near = [&](int64_t v, int64_t side) {
              return std::llabs(v - side) <= reach;
            };
            ASSERT_TRUE(SameImage(
                Snapshot(),
                Expected(
                    [&](int x, int y) {
                      if (r <= l || b <= t) return kWhite;
                      const bool stroke =
                          x >= l - reach && x < r + reach && y >= t - reach && y < b + reach &&
                          (near(x, l) || near(x, r - 1) || near(y, t) || near(y, b - 1));
                      if (stroke) return kRed;
                      return x > l && x < r - 1 && y > t && y < b - 1 ? kBlue : kWhite;
                    },
                    width, height),
                width))
                << pen << "-pixel pen, " << left << "," << top << "," << right << "," << bottom;
          }
}

TEST_F(RasterLimits, FillRectFocusRectAndTextTakeAnyCoordinates) {
  {
    auto dc = canvas->GetDC();
    dc->FillRect({INT_MAX, INT_MAX, INT_MIN, INT_MIN}, Brush{kGrey});
    dc->FocusRect({INT_MIN, 10, INT_MAX, INT_MAX});  // only its top side is in view
    dc->FocusRect({INT_MIN, INT_MIN, INT_MAX, INT_MAX});
    dc->FocusRect({7, INT_MIN, 8, INT_MAX});  // one column, each pixel of it once
    dc->SetTextColour(kBlack);
    for (int at : {INT_MIN, -100000000, 100000000, INT_MAX}) {
      dc->TextOut(at, 10, L"M16 螺栓");
      dc->TextOut(10, at, L"M16 螺栓");
      dc->TextOutScaled(at, at, L"M16 螺栓", INT_MAX);
    }
    dc->TextOutScaled(INT_MIN, 40, L"M16", 1 << 20);
  }
  EXPECT_TRUE(
      SameImage(Snapshot(), Expected([](int x, int y) {
                  return (y == 10 || x == 7) && (x + y) % 2 == 0 ? Colour{155, 155, 155} : kGrey;
                })));
}

// Inverting white makes black exactly where a black pen and brush would draw: each pixel is
// inverted once per call, where pen and brush overlap too.
TEST_F(RasterLimits, InvertingTurnsEachCoveredPixelOnce) {
  const std::vector<std::function<void(DeviceContext&)>> figures{
      [](DeviceContext& dc) { dc.Rectangle(-2000000000, 5, 63, 2000000000); },
      [](DeviceContext& dc) { dc.Rectangle(-20, 30, 50, 31); },
      [](DeviceContext& dc) { dc.Rectangle(INT_MIN, INT_MIN, INT_MAX, 40); },
      [](DeviceContext& dc) {
        dc.MoveTo(INT_MIN, 70);
        dc.LineTo(90, 25);
      },
  };
  for (int width : {1, 2, 3, 7, 40}) {
    for (const auto& figure : figures) {
      const auto draw = [&](RasterOp op) {
        Clear();
        auto dc = canvas->GetDC();
        dc->SetRasterOp(op);
        dc->SelectPen(CreatePen(PenStyle::Solid, width, kBlack));
        dc->SelectBrush(Brush{kBlack});
        figure(*dc);
      };
      draw(RasterOp::Copy);
      const Image copied = Snapshot();
      draw(RasterOp::Invert);
      EXPECT_TRUE(SameImage(Snapshot(), copied)) << width << "-pixel pen";
    }
  }
}

TEST_F(RasterLimits, InvertingHugeFiguresTwiceRestoresTheImage) {
  {
    auto dc = canvas->GetDC();
    dc->SelectPen(CreatePen(PenStyle::Solid, 3, kRed));
    Line(*dc, 0, 0, 119, 79);
    dc->SelectBrush(Brush{kGrey});
    dc->Rectangle(20, 10, 70, 60);
  }
  const Image before = Snapshot();
  const auto draw = [&] {
    auto dc = canvas->GetDC();
    dc->SetRasterOp(RasterOp::Invert);
    dc->SelectPen(CreatePen(PenStyle::Solid, 1, kBlack));
    dc->Rectangle(INT_MIN, 30, 100, INT_MAX);
    dc->SelectPen(CreatePen(PenStyle::DashDot, 1, kBlack));
    dc->Rectangle(-1000001, -20, 50, 40);  // its ring is patterned from far outside
    for (int width : {3, 7}) {
      dc->SelectPen(CreatePen(PenStyle::Solid, width, kBlack));
      dc->Rectangle(-2000000000, 5, 60 + width, 2000000000);
      dc->MoveTo(INT_MIN, 70);
      dc->LineTo(90, 25);
      dc->LineTo(90, INT_MIN);  // crosses itself at the joint
    }
    for (PenStyle style : {PenStyle::Dash, PenStyle::DashDot}) {
      dc->SelectPen(CreatePen(style, 1, kBlack));
      dc->MoveTo(-1999999999, -1000000000);
      dc->LineTo(2000000000, 1000000050);
      dc->LineTo(7, INT_MAX);
    }
  };
  draw();
  const Image once = Snapshot();
  EXPECT_NE(once, before);
  draw();
  EXPECT_TRUE(SameImage(Snapshot(), before));
}

}  // namespace
}  // namespace glb::ui
