// The code page 936 decoding table, built once through iconv and shared by every decoder.
#pragma once

#include <array>
#include <cstdint>

namespace glb::text::detail {

// How a byte starts a CP936 sequence.
enum class ByteKind : std::uint8_t { kSingle, kLead, kInvalid };

class Cp936Table {
 public:
  static const Cp936Table& Get();

  ByteKind Kind(unsigned char b) const { return m_kind[b]; }
  // The character of a single byte (kSingle).
  wchar_t Single(unsigned char b) const { return m_single[b]; }
  // The character of a lead and trail byte, or 0 when the pair is no CP936 character.
  wchar_t Pair(unsigned char lead, unsigned char trail) const {
    return m_pair[(lead - 0x80u) * 256u + trail];
  }

 private:
  Cp936Table();

  std::array<ByteKind, 256> m_kind{};
  std::array<wchar_t, 256> m_single{};
  // Indexed by (lead - 0x80) * 256 + trail; 0 for no character.
  std::array<wchar_t, 128 * 256> m_pair{};
};

// An invalid or truncated sequence decodes to this.
inline constexpr wchar_t kReplacement = 0xFFFD;

// Decodes the sequence at p (end > p) into out; returns the bytes it takes. A lead byte
// followed by a byte that forms no character is replaced on its own when that byte is ASCII
// (so a newline or a letter after a stray lead byte survives) and together with it otherwise.
inline std::size_t DecodeOne(const Cp936Table& table, const unsigned char* p,
                             const unsigned char* end, wchar_t& out) {
  const unsigned char b = *p;
  switch (table.Kind(b)) {
    case ByteKind::kSingle:
      out = table.Single(b);
      return 1;
    case ByteKind::kLead:
      if (end - p >= 2) {
        const unsigned char t = p[1];
        if (const wchar_t w = table.Pair(b, t); w != 0) {
          out = w;
          return 2;
        }
        out = kReplacement;
        return t >= 0x80 ? 2 : 1;
      }
      out = kReplacement;
      return 1;
    case ByteKind::kInvalid:
      break;
  }
  out = kReplacement;
  return 1;
}

}  // namespace glb::text::detail
