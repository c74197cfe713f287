// Decimal number texts: recognising and converting them, and their key form in data files.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace glb::hostkit {

// Length of the decimal number at the start of text, 0 when there is none:
//   decimal  := [sign] (digits ["." [digits]] | "." digits) [exponent]
//   exponent := ("e" | "E") [sign] digits
// An "e" without digits after it is not part of the number. No blanks, no "inf" or "nan".
std::size_t ScanDecimal(std::wstring_view text, bool allowSign);

// The value of a text that ScanDecimal accepts whole: correctly rounded, whatever the locale.
// A magnitude too large gives an infinity, one too small 0.
double DecimalValue(std::wstring_view decimal);

// Whether text, blanks around it allowed, is one finite decimal number; its value into value
// (value untouched otherwise).
bool ParseNumberText(std::wstring_view text, double& value);

// The key form of a number in data files: printed with six decimals (as "%f" does), then
// trailing zeros and a trailing point dropped; "-0" becomes "0".
std::wstring NumberKeyForm(double value);

}  // namespace glb::hostkit
