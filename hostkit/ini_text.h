// The text of an INI file as lines: settings looked up and changed in place, every other line
// kept as it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glb::hostkit {

//   line    := "[" section "]" | key "=" value | comment | anything else (skipped)
//   comment := ";" ... | "#" ...
// Blanks around sections, keys and values are not part of them. Sections and keys compare
// without regard to letter case; key lines before the first section belong to none. Of several
// equal keys the first counts, in whichever section of that name it stands.
class IniText {
 public:
  // Splits text into lines at LF (a CR before it is dropped).
  explicit IniText(std::wstring_view text);

  std::optional<std::wstring> Find(std::wstring_view section, std::wstring_view key) const;

  // Replaces the line of the key, else adds it at the end of the first section of that name,
  // else adds the section and the key at the end. Section, key and value must be storable
  // (IsStorable).
  void Set(std::wstring_view section, std::wstring_view key, std::wstring_view value);

  // The lines, each ended by CR LF.
  std::wstring Text() const;

  // Whether Set can store these so that Find gives them back unchanged.
  static bool IsStorable(std::wstring_view section, std::wstring_view key, std::wstring_view value);

 private:
  struct Entry {
    std::size_t line;
    std::wstring_view value;
  };
  // The line and value of the key's first occurrence.
  std::optional<Entry> Locate(std::wstring_view section, std::wstring_view key) const;

  std::vector<std::wstring> m_lines;
};

}  // namespace glb::hostkit
