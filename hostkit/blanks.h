// Blanks around the keys and fields of host text files (data files, settings, expressions).
#pragma once

#include <string_view>

namespace glb::hostkit {

// True for blanks, tabs and line ends.
constexpr bool IsBlank(wchar_t c) {
  return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n' || c == L'\v' || c == L'\f';
}

// text without leading and trailing blanks, tabs and line ends.
constexpr std::wstring_view TrimBlanks(std::wstring_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsBlank(text[begin]))
    ++begin;
  while (end > begin && IsBlank(text[end - 1]))
    --end;
  return text.substr(begin, end - begin);
}

}  // namespace glb::hostkit
