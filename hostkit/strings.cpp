// The host's string services: splitting, the key form of number texts, the line filter.
#include "host/strings.h"

#include "hostkit/number_text.h"

namespace glb::host {

std::vector<std::wstring> SplitString(wchar_t separator, std::wstring_view text) {
  std::vector<std::wstring> fields;
  if (text.empty()) return fields;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = text.find(separator, start);
    if (end == std::wstring_view::npos) {
      fields.emplace_back(text.substr(start));
      return fields;
    }
    fields.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
}

void NormalizeNumberText(std::wstring& text) {
  double value = 0;
  if (hostkit::ParseNumberText(text, value)) text = hostkit::NumberKeyForm(value);
}

namespace {

class IdentityLineFilter final : public LineFilter {
 public:
  void FilterLine(std::wstring&) override {}
  void Release() override {}
};

}  // namespace

LineFilter* GetLineFilter() {
  static IdentityLineFilter filter;
  return &filter;
}

}  // namespace glb::host
