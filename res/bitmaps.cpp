// The module's bitmaps 146 (a closed book: a library) and 156 (a sheet: a sub-library),
// 16 by 16 in the 16 standard colours; white is their transparent colour.
#include <array>
#include <string_view>

#include "res/module_resources.h"
#include "res/resource_ids.h"

namespace glb::res {
namespace {

// The 16 standard colours; the pictures name them by letter. ORDER: kLetters.
constexpr ui::Colour kPalette[16] = {
    {0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},  {0, 0, 128}, {128, 0, 128},
    {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0},    {0, 255, 0}, {255, 255, 0},
    {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
// K black, M maroon, g green, o olive, N navy, p purple, t teal, S silver, G grey, R red,
// L lime, Y yellow, B blue, F fuchsia, A aqua, '.' white.
constexpr std::string_view kLetters = "KMgoNptSGRLYBFA.";
static_assert(kLetters.size() == std::size(kPalette));

using Pixels = std::array<std::uint8_t, 256>;

constexpr Pixels Paint(const std::array<std::string_view, 16>& rows) {
  Pixels pixels{};
  for (std::size_t y = 0; y < 16; ++y)
    for (std::size_t x = 0; x < 16; ++x) {
      const std::size_t colour = kLetters.find(rows[y][x]);
      if (colour == std::string_view::npos || rows[y].size() != 16)
        throw "a picture row of 16 known colour letters";  // stops the compilation
      pixels[y * 16 + x] = static_cast<std::uint8_t>(colour);
    }
  return pixels;
}

constexpr Pixels kBook = Paint({
    "................",
    "...KKKKKKKKKKK..",
    "..KNBBBBBBBBBBK.",
    "..KNBBBBBBBBBBK.",
    "..KNBBYYYYYYBBK.",
    "..KNBBYKKKKYBBK.",
    "..KNBBYYYYYYBBK.",
    "..KNBBBBBBBBBBK.",
    "..KNBBBBBBBBBBK.",
    "..KNBBBBBBBBBBK.",
    "..KNBBBBBBBBBBK.",
    "..KNBBBBBBBBBBK.",
    "..KNKKKKKKKKKKK.",
    "..KNSSSSSSSSSSK.",
    "...KKKKKKKKKKKK.",
    "................",
});

constexpr Pixels kSheet = Paint({
    "................",
    "...KKKKKKKK.....",
    "...K......KK....",
    "...K......KSK...",
    "...K......KKKK..",
    "...K.NNNNN...K..",
    "...K.........K..",
    "...K.NNNNNNN.K..",
    "...K.........K..",
    "...K.NNNNNNN.K..",
    "...K.........K..",
    "...K.NNNNN...K..",
    "...K.........K..",
    "...K.........K..",
    "...KKKKKKKKKKK..",
    "................",
});

}  // namespace

const ui::BitmapResource kLibraryBitmapResource{kLibraryBitmap, 16, 16, kPalette, kBook};
const ui::BitmapResource kSubLibraryBitmapResource{kSubLibraryBitmap, 16, 16, kPalette, kSheet};

}  // namespace glb::res
