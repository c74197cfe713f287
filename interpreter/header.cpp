// The header line of a part: initial variable values, then parameter descriptors or a standard
// header.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "interpreter/c_numbers.h"
#include "interpreter/pdraw_class.h"
#include "platform/text/case_fold.h"

namespace glb {

namespace {

// A number field truncated toward zero; values beyond int (and NaN) are clamped (NaN to 0).
int TruncatedInt(double value) {
  if (!(value == value)) return 0;
  if (value >= 2147483647.0) return 2147483647;
  if (value <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(value);
}

std::wstring Cut(const std::wstring& text, std::size_t chars) {
  return text.substr(0, chars);
}

// Whether a standard header's B text names a data file: it holds '.', a 't' and an 'a'.
bool NamesDataFile(std::wstring_view text) {
  return text.find(L'.') != std::wstring_view::npos &&
         text.find_first_of(L"tT") != std::wstring_view::npos &&
         text.find_first_of(L"aA") != std::wstring_view::npos;
}

}  // namespace

// header := *name {blank word} [, n, v1 .. vn [, descriptors | , JGJ, code {, var, name [, text]}]]
// The header never reads past its own line except where the line ends in a backslash in place
// of the next field: every field below is read only while the rest of the line is not empty.
void PDrawClass::ParseHeader(std::wstring& line) {
  std::wstring field;
  // The words before the part's own star word are skipped; a line without one has no values.
  for (;;) {
    if (line.empty()) return;
    field.clear();
    ReadField(line, field, L' ');
    if (!field.empty() && field[0] == L'*') break;
  }
  // Reads the next comma field into `field`; false when the line has ended.
  const auto next = [&]() {
    if (line.empty()) return false;
    field.clear();
    ReadField(line, field, L',');
    return true;
  };

  if (!next()) return;
  const int count = CIntValue(field);
  // A count of 0 ends the header: descriptors and standard header stay as an earlier one left
  // them.
  if (count == 0) return;
  // The values set here are those the part sets from plain numbers (m_nVars).
  m_nVars = 0;
  for (int i = 0; i < count; ++i) {
    if (!next()) break;
    if (i >= kVarCount) continue;  // beyond variable 99 nothing is stored
    m_var[i] = CDecimalValue(field);
    m_nVars = i + 1;
  }

  m_nParams = 0;
  m_nStdParams = 0;
  m_bHasL = 0;
  m_bHasLH = 0;
  m_bBIsFile = 0;
  m_varL = m_varB = m_varZ = m_varM = -1;
  if (!next()) return;

  if (text::EqualsIgnoringCase(field, L"JGJ")) {
    // Standard header: code, then entries of a variable index and a name; "B" and "LH" carry a
    // text. The first 20 entries are kept in the tables; later ones are read and still set the
    // L, Z, B, LH and M indices.
    if (!next()) return;
    m_stdCode = Cut(field, 13);
    while (next()) {
      const int var = CIntValue(field);
      if (!next()) return;
      const std::wstring name = Cut(field, 5);
      if (m_nStdParams < kStdEntries) {
        m_stdVar[m_nStdParams] = var;
        m_stdName[m_nStdParams] = name;
        ++m_nStdParams;
      }
      if (text::EqualsIgnoringCase(name, L"L")) {
        m_varL = var;
        m_bHasL = 1;
      } else if (text::EqualsIgnoringCase(name, L"Z")) {
        m_varZ = var;
      } else if (text::EqualsIgnoringCase(name, L"M")) {
        m_varM = var;
      } else if (text::EqualsIgnoringCase(name, L"B")) {
        m_varB = var;
        if (!next()) return;
        m_textB = Cut(field, 80);
        m_bBIsFile = NamesDataFile(m_textB) ? 1 : 0;
      } else if (text::EqualsIgnoringCase(name, L"LH")) {
        m_varLH = var;
        m_bHasLH = 1;
        if (!next()) return;
        m_textLH = Cut(field, 12);
      }
    }
    return;
  }

  // Descriptors: var, name, kind, and by kind further fields. The first 14 are counted; the
  // fifteenth and every later one land in the fifteenth slot. A kind outside 1..4 is dropped:
  // its slot is taken by the next descriptor.
  for (;;) {
    const int slot = std::clamp(m_nParams, 0, kParamSlots - 1);
    ParamDesc& desc = m_params[static_cast<std::size_t>(slot)];
    desc.var = CIntValue(field);
    if (!next()) return;
    desc.name = Cut(field, 13);
    if (!next()) return;
    desc.kind = TruncatedInt(CDecimalValue(field));
    bool kept = true;
    switch (desc.kind) {
      case 1:
        desc.a = -1;
        desc.b = -1;
        desc.longText.clear();
        break;
      case 2:
      case 4: {
        if (!next()) return;
        desc.a = CIntValue(field);
        if (!next()) return;
        const int b = CIntValue(field);
        if (b > 0) {
          desc.b = b;
        } else {
          desc.shortText = Cut(field, desc.kind == 2 ? 13 : 6);
          desc.b = desc.kind == 2 ? -1 : -2;
        }
        break;
      }
      case 3:
        if (!next()) return;
        desc.longText = Cut(field, 80);
        desc.a = -1;
        desc.b = -1;
        break;
      default:
        kept = false;
        break;
    }
    if (kept && m_nParams < kParamSlots - 1) ++m_nParams;
    if (!next()) return;
  }
}

}  // namespace glb
