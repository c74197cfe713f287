// Comparing wide text without regard to letter case, the same in every locale.
#pragma once

#include <string>
#include <string_view>

namespace glb::text {

// The lower-case form of one character (Unicode simple case mapping; other characters as they
// are). Independent of the process locale.
wchar_t FoldCase(wchar_t c);

// text with every character folded.
std::wstring FoldCase(std::wstring_view text);

// Whether a and b are equal once folded.
bool EqualsIgnoringCase(std::wstring_view a, std::wstring_view b);

}  // namespace glb::text
