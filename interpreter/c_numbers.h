// Number conversions of the part language, done as the C library does them in the "C" locale.
#pragma once

#include <string>
#include <string_view>

namespace glb {

// The integer wcstol reads from the start of text (leading blanks skipped, base 10); 0 when there
// is none. Values beyond the range of int are clamped to it.
int CIntValue(std::wstring_view text);

// The number wcstod reads from the start of text (its leading numeric part); 0 when there is none.
double CDecimalValue(std::wstring_view text);

// value printed by swprintf with "%.<decimals>f" (decimals 0 to 17), as the C locale prints it.
std::wstring CFixedText(double value, int decimals);

// The shown form of a value: CFixedText, then trailing '0' characters removed, then trailing '.'
// characters removed (12.50000 -> 12.5, 30.00000 -> 30). Dimension labels use 5 decimals, the
// redrawn label and the value text statement 6.
std::wstring ShownValueText(double value, int decimals);

}  // namespace glb
