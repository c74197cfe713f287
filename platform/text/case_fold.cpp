// Case folding through the C.UTF-8 character classes, so the result never depends on the
// locale the process runs in.
#include "platform/text/case_fold.h"

#include <locale.h>
#include <wctype.h>

namespace glb::text {
namespace {

locale_t UnicodeClasses() {
  static const locale_t loc = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  return loc;
}

}  // namespace

wchar_t FoldCase(wchar_t c) {
  if (c < 0x80) return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c + 32) : c;
  const locale_t loc = UnicodeClasses();
  if (loc == static_cast<locale_t>(0)) return c;  // no Unicode classes: ASCII only
  return static_cast<wchar_t>(towlower_l(static_cast<wint_t>(c), loc));
}

std::wstring FoldCase(std::wstring_view text) {
  std::wstring out(text);
  for (wchar_t& c : out)
    c = FoldCase(c);
  return out;
}

bool EqualsIgnoringCase(std::wstring_view a, std::wstring_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i] && FoldCase(a[i]) != FoldCase(b[i])) return false;
  }
  return true;
}

}  // namespace glb::text
