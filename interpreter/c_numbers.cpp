// Number conversions in the "C" locale, whatever locale the process runs in.
#include "interpreter/c_numbers.h"

#include <locale.h>

#include <climits>
#include <cwchar>

namespace glb {

namespace {

// The "C" locale, made once; the wide conversions run under it for the length of one call.
locale_t CLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return locale;
}

class ScopedCLocale {
 public:
  ScopedCLocale() : m_previous(uselocale(CLocale())) {}
  ~ScopedCLocale() { uselocale(m_previous); }
  ScopedCLocale(const ScopedCLocale&) = delete;
  ScopedCLocale& operator=(const ScopedCLocale&) = delete;

 private:
  locale_t m_previous;
};

// The conversions need a terminated text; number fields are short, so a copy is cheap.
std::wstring Terminated(std::wstring_view text) {
  return std::wstring(text);
}

}  // namespace

int CIntValue(std::wstring_view text) {
  const std::wstring s = Terminated(text);
  const long value = wcstol_l(s.c_str(), nullptr, 10, CLocale());
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

double CDecimalValue(std::wstring_view text) {
  const std::wstring s = Terminated(text);
  return wcstod_l(s.c_str(), nullptr, CLocale());
}

std::wstring CFixedText(double value, int decimals) {
  if (decimals < 0) decimals = 0;
  if (decimals > 17) decimals = 17;
  // The largest double has 309 integer digits; sign, point and decimals fit in the rest.
  wchar_t buffer[400];
  int n;
  {
    ScopedCLocale c;
    n = std::swprintf(buffer, sizeof buffer / sizeof buffer[0], L"%.*f", decimals, value);
  }
  return n > 0 ? std::wstring(buffer, static_cast<std::size_t>(n)) : std::wstring();
}

std::wstring ShownValueText(double value, int decimals) {
  std::wstring text = CFixedText(value, decimals);
  while (!text.empty() && text.back() == L'0')
    text.pop_back();
  while (!text.empty() && text.back() == L'.')
    text.pop_back();
  return text;
}

}  // namespace glb
