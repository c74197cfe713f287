// Resource data: dialog templates and bitmaps, as plain tables that a module keeps.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/ui/types.h"

namespace glb::ui {

// Style flags of dialog templates and their controls; each flag means what it says only for the
// kinds named beside it.
namespace style {
inline constexpr std::uint32_t kVisible = 1u << 0;  // any
inline constexpr std::uint32_t kTabStop = 1u << 1;  // any
inline constexpr std::uint32_t kBorder = 1u << 2;   // list box, edit
inline constexpr std::uint32_t kHScroll = 1u << 3;  // list box: a horizontal scroll bar
inline constexpr std::uint32_t kVScroll = 1u << 4;  // list box: a vertical scroll bar
// list box: the scroll bars are always shown (disabled while there is nothing to scroll)
inline constexpr std::uint32_t kScrollBarsAlways = 1u << 5;
inline constexpr std::uint32_t kDefaultButton = 1u << 6;  // push button
inline constexpr std::uint32_t kTextLeft = 1u << 7;       // push button
// list box: items run down a column, then the next column to the right
inline constexpr std::uint32_t kMultiColumn = 1u << 8;
inline constexpr std::uint32_t kNotify = 1u << 9;             // list box: reports clicks
inline constexpr std::uint32_t kNoIntegralHeight = 1u << 10;  // list box
// list box: items of one fixed height, drawn by the owner (ListBox::DrawItem)
inline constexpr std::uint32_t kOwnerDrawFixed = 1u << 11;
inline constexpr std::uint32_t kHasButtons = 1u << 12;   // tree: expand buttons
inline constexpr std::uint32_t kHasLines = 1u << 13;     // tree
inline constexpr std::uint32_t kLinesAtRoot = 1u << 14;  // tree: lines and buttons at the top level
inline constexpr std::uint32_t kShowSelAlways = 1u << 15;  // tree: selection shown without focus
inline constexpr std::uint32_t kAutoHScroll = 1u << 16;    // edit
inline constexpr std::uint32_t kWhiteRect = 1u << 17;      // static: a white rectangle
inline constexpr std::uint32_t kBlackFrame = 1u << 18;     // static: a black frame
inline constexpr std::uint32_t kSunken = 1u << 19;         // static: a sunken edge
inline constexpr std::uint32_t kModalFrame = 1u << 20;     // dialog
inline constexpr std::uint32_t kCentre = 1u << 21;         // dialog: centred on its parent
inline constexpr std::uint32_t kCaption = 1u << 22;        // dialog: a title bar
inline constexpr std::uint32_t kSysMenu = 1u << 23;        // dialog: the window menu and close box

// The usual combinations: a modal dialog with caption and system menu, centred; a button a user
// works with.
inline constexpr std::uint32_t kModalDialog =
    kModalFrame | kCentre | kCaption | kSysMenu | kVisible;
inline constexpr std::uint32_t kButton = kVisible | kTabStop;
}  // namespace style

enum class ControlKind { PushButton, ListBox, TreeView, Edit, Static, GroupBox };

// One control; the rectangle is left, top, width, height in dialog units.
struct ControlTemplate {
  int id;
  ControlKind kind;
  std::wstring_view text;
  int x, y, width, height;
  std::uint32_t styles;
};

// A dialog: its client size in dialog units, the font its units are measured in, its controls
// (the first is on top and first in the tab order).
struct DialogTemplate {
  int id;
  std::wstring_view caption;
  int width, height;
  std::wstring_view fontFace;
  int fontPoints;
  std::uint32_t styles;
  std::span<const ControlTemplate> controls;
};

// A palette bitmap: one palette index per pixel, rows from the top.
struct BitmapResource {
  int id;
  int width, height;
  std::span<const Colour> palette;
  std::span<const std::uint8_t> pixels;
};

// The resources of one module, found by number.
struct ResourceTable {
  std::wstring_view name;
  std::span<const DialogTemplate* const> dialogs;
  std::span<const BitmapResource* const> bitmaps;

  const DialogTemplate* Dialog(int id) const;
  const BitmapResource* Bitmap(int id) const;
};

}  // namespace glb::ui
