// The string services: splitting fields and the key form of number texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/strings.h"

namespace glb::host {
namespace {

TEST(SplitString, Cases) {
  struct {
    const wchar_t* text;
    std::vector<std::wstring> fields;
  } cases[] = {
      {L"a,b,c", {L"a", L"b", L"c"}},
      {L"a,,b,", {L"a", L"", L"b", L""}},
      {L",", {L"", L""}},
      {L"abc", {L"abc"}},
      {L" a , b", {L" a ", L" b"}},  // blanks are the caller's to trim
      {L"螺栓,垫圈", {L"螺栓", L"垫圈"}},
      {L"", {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SplitString(L',', c.text), c.fields) << c.text;
  EXPECT_EQ(SplitString(L';', L"a,b;c"), (std::vector<std::wstring>{L"a,b", L"c"}));
}

TEST(NormalizeNumberText, Cases) {
  struct {
    const wchar_t* text;
    const wchar_t* expected;
  } cases[] = {
      {L"10.000000", L"10"},
      {L"2.500000", L"2.5"},
      {L"-0.000000", L"0"},
      {L"10", L"10"},
      {L"10.0", L"10"},
      {L"0.100000", L"0.1"},
      {L"-2.5", L"-2.5"},
      {L"+3", L"3"},
      {L"007", L"7"},
      {L"1e3", L"1000"},
      {L" 12.50 ", L"12.5"},
      {L"1.2345678", L"1.234568"},
      {L"0.0000001", L"0"},
      {L"-0.0000004", L"0"},
      {L"1600.000000", L"1600"},
      {L"0.0078125", L"0.007812"},  // ties as "%f" rounds them: to even
      {L"10Z", L"10Z"},
      {L"M10", L"M10"},
      {L"", L""},
      {L"abc", L"abc"},
      {L"inf", L"inf"},
      {L"nan", L"nan"},
      {L"1,5", L"1,5"},
      {L"1e400", L"1e400"},
      {L"1 0", L"1 0"},
  };
  for (const auto& c : cases) {
    std::wstring text = c.text;
    NormalizeNumberText(text);
    EXPECT_EQ(text, c.expected) << c.text;
  }
}

}  // namespace
}  // namespace glb::host
