// Builds the code page 936 decoding table by asking iconv about one- and two-byte sequences.
#include "platform/text/cp936_table.h"

#include <iconv.h>

#include <cerrno>

namespace glb::text::detail {
namespace {

enum class Outcome { kChar, kIncomplete, kInvalid };

// Converts bytes [in, in + n) as one unit; out receives the character when there is exactly one.
Outcome ConvertUnit(iconv_t cd, const unsigned char* in, std::size_t n, wchar_t& out) {
  iconv(cd, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
  char src[2] = {static_cast<char>(in[0]), n > 1 ? static_cast<char>(in[1]) : '\0'};
  wchar_t dst[2] = {};
  char* srcPtr = src;
  std::size_t srcLeft = n;
  char* dstPtr = reinterpret_cast<char*>(dst);
  std::size_t dstLeft = sizeof dst;
  if (iconv(cd, &srcPtr, &srcLeft, &dstPtr, &dstLeft) == static_cast<std::size_t>(-1)) {
    return errno == EINVAL ? Outcome::kIncomplete : Outcome::kInvalid;
  }
  if (srcLeft != 0 || dstLeft != sizeof dst - sizeof(wchar_t)) return Outcome::kInvalid;
  out = dst[0];
  return Outcome::kChar;
}

}  // namespace

const Cp936Table& Cp936Table::Get() {
  static const Cp936Table table;
  return table;
}

Cp936Table::Cp936Table() {
  for (unsigned b = 0; b < 0x80; ++b) {
    m_kind[b] = ByteKind::kSingle;
    m_single[b] = static_cast<wchar_t>(b);
  }
  for (unsigned b = 0x80; b < 0x100; ++b) {
    m_kind[b] = ByteKind::kInvalid;
    m_single[b] = kReplacement;
  }
  const iconv_t cd = iconv_open("WCHAR_T", "CP936");
  if (cd == reinterpret_cast<iconv_t>(-1)) return;  // no converter: every non-ASCII byte is invalid
  for (unsigned b = 0x80; b < 0x100; ++b) {
    const unsigned char lead = static_cast<unsigned char>(b);
    wchar_t w = 0;
    switch (ConvertUnit(cd, &lead, 1, w)) {
      case Outcome::kChar:
        m_kind[b] = ByteKind::kSingle;
        m_single[b] = w;
        break;
      case Outcome::kIncomplete:
        m_kind[b] = ByteKind::kLead;
        break;
      case Outcome::kInvalid:
        break;
    }
  }
  iconv_close(cd);
  for (unsigned row = 0; row < 128; ++row) {
    // Rows of bytes that lead no pair stay empty and need no filling.
    if (m_kind[0x80 + row] != ByteKind::kLead)
      m_rowReady[row].store(true, std::memory_order_relaxed);
  }
}

void Cp936Table::FillRow(unsigned char lead) const {
  const std::lock_guard lock(m_fillMutex);
  const unsigned row = lead - 0x80u;
  if (m_rowReady[row].load(std::memory_order_relaxed)) return;
  const iconv_t cd = iconv_open("WCHAR_T", "CP936");
  if (cd != reinterpret_cast<iconv_t>(-1)) {
    for (unsigned t = 0; t < 0x100; ++t) {
      const unsigned char pair[2] = {lead, static_cast<unsigned char>(t)};
      wchar_t pw = 0;
      if (ConvertUnit(cd, pair, 2, pw) == Outcome::kChar && pw != 0) m_pair[row * 256u + t] = pw;
    }
    iconv_close(cd);
  }
  m_rowReady[row].store(true, std::memory_order_release);
}

}  // namespace glb::text::detail
