// The host's dialog icon: a hexagon nut seen from above, 16 by 16.
#include <array>
#include <string_view>

#include "host/dialogs.h"

namespace glb::host {
namespace {

// K black outline, G grey flank, S silver face, W white washer face, '.' transparent.
constexpr std::array<std::string_view, 16> kPicture{
    "................", ".....KKKKKK.....", "....KSSSSSSK....", "...KSSSSSSSSK...",
    "..KSSSWWWWSSSK..", ".KSSSWGGGGWSSSK.", ".KSSWGK..KGWSSK.", ".KSSWGK..KGWSSK.",
    ".KSSWGK..KGWSSK.", ".KSSSWGGGGWSSSK.", "..KSSSWWWWSSSK..", "...KGSSSSSSGK...",
    "....KGGGGGGK....", ".....KKKKKK.....", "................", "................",
};

std::uint32_t Argb(char c) {
  switch (c) {
    case 'K':
      return 0xff000000u;
    case 'G':
      return 0xff808080u;
    case 'S':
      return 0xffc0c0c0u;
    case 'W':
      return 0xffffffffu;
    default:
      return 0;
  }
}

}  // namespace

ui::Icon GetDialogIcon() {
  static const ui::Icon icon = [] {
    std::vector<std::uint32_t> pixels;
    for (std::string_view row : kPicture)
      for (char c : row)
        pixels.push_back(Argb(c));
    return ui::Icon(16, 16, std::move(pixels));
  }();
  return icon;
}

}  // namespace glb::host
