// Decimal number texts and their key form.
#include "hostkit/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "hostkit/blanks.h"

namespace glb::hostkit {
namespace {

constexpr bool IsDigit(wchar_t c) {
  return c >= L'0' && c <= L'9';
}

// Powers of ten that a double holds exactly.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The general conversion, for texts the exact fast path cannot take.
double ConvertSlowly(std::wstring_view decimal) {
  std::string narrow;
  narrow.reserve(decimal.size());
  for (wchar_t c : decimal) {
    if (c != L'+') narrow.push_back(static_cast<char>(c));
  }
  // from_chars wants no '+' at all, also in the exponent; a '+' was dropped above.
  double value = 0;
  const char* first = narrow.data();
  const char* last = first + narrow.size();
  auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
  if (error == std::errc::result_out_of_range) {
    // Too large or too small for a double: the place of the first significant digit decides.
    bool negative = narrow[0] == '-';
    std::size_t e = narrow.find_first_of("eE");
    std::string_view digits(narrow.data(), e == std::string::npos ? narrow.size() : e);
    long magnitude = e == std::string::npos ? 0 : std::strtol(narrow.c_str() + e + 1, nullptr, 10);
    std::size_t point = digits.find('.');
    if (point == std::string_view::npos) point = digits.size();
    std::size_t lead = digits.find_first_of("123456789");
    if (lead == std::string_view::npos) return negative ? -0.0 : 0.0;
    // The power of ten of the first significant digit.
    long power =
        lead < point ? static_cast<long>(point - lead) - 1 : -static_cast<long>(lead - point);
    bool large = magnitude > -power;  // power + magnitude > 0, without overflow
    if (large) return negative ? -HUGE_VAL : HUGE_VAL;
    return negative ? -0.0 : 0.0;
  }
  return value;
}

}  // namespace

std::size_t ScanDecimal(std::wstring_view text, bool allowSign) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  if (allowSign && i < n && (text[i] == L'+' || text[i] == L'-')) ++i;
  bool digits = false;
  while (i < n && IsDigit(text[i]))
    ++i, digits = true;
  if (i < n && text[i] == L'.') {
    ++i;
    while (i < n && IsDigit(text[i]))
      ++i, digits = true;
  }
  if (!digits) return 0;
  if (i < n && (text[i] == L'e' || text[i] == L'E')) {
    std::size_t j = i + 1;
    if (j < n && (text[j] == L'+' || text[j] == L'-')) ++j;
    if (j < n && IsDigit(text[j])) {
      while (j < n && IsDigit(text[j]))
        ++j;
      i = j;
    }
  }
  return i;
}

double DecimalValue(std::wstring_view decimal) {
  // Exact fast path: at most 15 significant digits and a power of ten a double holds exactly;
  // one correctly rounded multiplication or division then gives the correctly rounded value.
  std::size_t i = 0;
  const std::size_t n = decimal.size();
  bool negative = false;
  if (i < n && (decimal[i] == L'+' || decimal[i] == L'-')) negative = decimal[i++] == L'-';
  long long mantissa = 0;
  int significant = 0;
  int scale = 0;  // value = mantissa * 10^scale
  bool point = false;
  for (; i < n; ++i) {
    wchar_t c = decimal[i];
    if (c == L'.') {
      point = true;
      continue;
    }
    if (!IsDigit(c)) break;
    if (mantissa == 0 && c == L'0') {
      if (point) --scale;
      continue;
    }
    if (++significant > 15) return ConvertSlowly(decimal);
    mantissa = mantissa * 10 + (c - L'0');
    if (point) --scale;
  }
  if (i < n) {  // exponent
    ++i;
    bool negativeExponent = false;
    if (i < n && (decimal[i] == L'+' || decimal[i] == L'-'))
      negativeExponent = decimal[i++] == L'-';
    int exponent = 0;
    for (; i < n; ++i) {
      exponent = exponent * 10 + (decimal[i] - L'0');
      if (exponent > 1000) return ConvertSlowly(decimal);
    }
    scale += negativeExponent ? -exponent : exponent;
  }
  double value = static_cast<double>(mantissa);
  if (mantissa != 0) {
    if (scale < -22 || scale > 22) return ConvertSlowly(decimal);
    value = scale < 0 ? value / kExactPowers[-scale] : value * kExactPowers[scale];
  }
  return negative ? -value : value;
}

bool ParseNumberText(std::wstring_view text, double& value) {
  std::wstring_view number = TrimBlanks(text);
  if (number.empty() || ScanDecimal(number, true) != number.size()) return false;
  double parsed = DecimalValue(number);
  if (!std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

std::wstring NumberKeyForm(double value) {
  char buffer[400];  // six decimals of the largest double fit
  auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
  if (error != std::errc()) return L"0";
  std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  if (text.find('.') != std::string_view::npos) {
    while (text.back() == '0')
      text.remove_suffix(1);
    if (text.back() == '.') text.remove_suffix(1);
  }
  if (text == "-0") text = "0";
  return std::wstring(text.begin(), text.end());
}

}  // namespace glb::hostkit
