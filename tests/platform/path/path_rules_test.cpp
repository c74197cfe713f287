// The lexical path rules: absolute test, canonical form, relative paths between files.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/path/win_path.h"

namespace glb::path {
namespace {

TEST(PathRules, RelativeAndAbsoluteForms) {
  struct Case {
    std::wstring path;
    bool relative;
  };
  const std::vector<Case> cases = {
      {L"", true},      {L"a\\b", true},   {L"a/b", true},
      {L".\\a", true},  {L"..\\a", true},  {L"ab:c", true},
      {L"1:\\a", true}, {L"中:\\a", true}, {L"\\a", false},
      {L"/a", false},   {L"C:\\a", false}, {L"c:/a", false},
      {L"C:a", false},  {L"C:", false},    {L"\\\\srv\\share", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PathIsRelative(c.path), c.relative) << c.path;
}

TEST(PathRules, Canonicalize) {
  struct Case {
    std::wstring path;
    std::wstring canonical;
  };
  const std::vector<Case> cases = {
      {L"", L""},
      {L"C:\\a\\b.glb", L"C:\\a\\b.glb"},
      {L"C:\\a\\.\\b", L"C:\\a\\b"},
      {L"C:\\a\\..\\b", L"C:\\b"},
      {L"C:\\a\\b\\..\\..\\c", L"C:\\c"},
      {L"C:\\a\\..", L"C:\\"},
      {L"C:\\..\\a", L"C:\\a"},  // nothing above the root
      {L"/..", L"/"},
      {L"/a/./b/", L"/a/b/"},
      {L"/a\\b/../c", L"/a\\c"},  // each separator as it was written
      {L"a\\.", L"a"},
      {L"a\\b\\..", L"a"},
      {L"a\\..", L"."},
      {L".\\a", L"a"},
      {L"..\\a", L"..\\a"},  // a relative path keeps the steps it cannot take back
      {L"a\\..\\..\\b", L"..\\b"},
      {L"..\\..\\a\\..", L"..\\.."},
      {L"C:a\\..\\..\\b", L"C:..\\b"},
      {L"a\\\\b//c", L"a\\b/c"},
      {L"a\\..\\b:c", L".\\b:c"},  // stays relative, not a drive
      {L".\\b:c", L".\\b:c"},
      {L"C:\\a\\...\\b", L"C:\\a\\...\\b"},
      {L"C:\\a\\.b\\..c", L"C:\\a\\.b\\..c"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PathCanonicalize(c.path), c.canonical) << c.path;
}

TEST(PathRules, RelativePathTo) {
  struct Case {
    std::wstring from;
    bool fromIsDirectory;
    std::wstring to;
    std::optional<std::wstring> relative;
  };
  const std::optional<std::wstring> none;
  const std::vector<Case> cases = {
      // below
      {L"C:\\lib", true, L"C:\\lib\\nut\\m10.glb", L".\\nut\\m10.glb"},
      {L"C:\\lib\\", true, L"C:\\lib\\m10.glb", L".\\m10.glb"},
      {L"C:\\lib\\mylib.ind", false, L"C:\\lib\\nut\\m10.glb", L".\\nut\\m10.glb"},
      {L"C:\\", true, L"C:\\m10.glb", L".\\m10.glb"},
      {L"C:\\lib", true, L"C:\\lib", L"."},
      // beside and above
      {L"C:\\lib\\a", true, L"C:\\lib\\b\\x.glb", L"..\\b\\x.glb"},
      {L"/r/a/b", true, L"/r/c.glb", L"..\\..\\c.glb"},
      {L"/r/a/b/f.ind", false, L"/r/c.glb", L"..\\..\\c.glb"},
      {L"C:\\lib", true, L"C:\\library\\x", L"..\\library\\x"},
      // letter case, both separators, dots
      {L"C:\\GlbTab", true, L"c:\\glbtab\\Nut.glb", L".\\Nut.glb"},
      {L"/data/GlbTab/", true, L"\\data\\glbtab\\x.glb", L".\\x.glb"},
      {L"C:\\a\\.\\b\\..", true, L"C:\\a\\x", L".\\x"},
      {L"C:\\a\\b", true, L"C:\\a\\b\\..\\c\\x", L"..\\c\\x"},
      // network shares: server and share are part of the root
      {L"\\\\srv\\share\\a", true, L"\\\\SRV\\share\\b\\x", L"..\\b\\x"},
      {L"\\\\srv\\share\\a", true, L"\\\\srv\\other\\x", none},
      // across roots and drives, and inputs that are not fully rooted
      {L"C:\\a", true, L"D:\\a\\x", none},
      {L"C:\\a", true, L"\\a\\x", none},
      {L"/a", true, L"\\\\a\\b\\x", none},
      {L"a", true, L"C:\\a", none},
      {L"C:\\a", true, L"a\\x", none},
      {L"C:a", true, L"C:a\\x", none},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PathRelativePathTo(c.from, c.fromIsDirectory, c.to), c.relative)
        << c.from << (c.fromIsDirectory ? L" (folder) -> " : L" (file) -> ") << c.to;
  }
}

}  // namespace
}  // namespace glb::path
