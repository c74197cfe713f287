// The host's string services.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace glb::host {

// The fields of text between separators, in order; empty fields are kept, so n separators
// give n + 1 fields ("a,,b," gives "a", "", "b", ""). An empty text gives no fields.
std::vector<std::wstring> SplitString(wchar_t separator, std::wstring_view text);

// Rewrites a number text in place to the key form of the data files: "10.000000" -> "10",
// "2.500000" -> "2.5", "-0.000000" -> "0". The number is rounded to six decimals first, as "%f"
// prints it, and blanks around it are dropped. A text that is no decimal number ("10Z", "M10",
// "inf") is left alone.
void NormalizeNumberText(std::wstring& text);

// A filter applied to lines of text; the host's leaves them as they are.
class LineFilter {
 public:
  virtual void FilterLine(std::wstring& line) = 0;
  virtual void Release() = 0;

 protected:
  virtual ~LineFilter() = default;
};
// The host's filter, owned by the host: valid for the life of the process; Release may be called
// or not.
LineFilter* GetLineFilter();

}  // namespace glb::host
