// glb parts FILE — one line per part: byte offset of its header line, a tab, its name.
#include <algorithm>
#include <cstdio>
#include <string>

#include "apps/glb/command.h"
#include "platform/path/win_path.h"
#include "platform/text/codec.h"
#include "platform/text/text_reader.h"

namespace glb::cli {

namespace {
// Part lists read lines in chunks of this many characters.
constexpr std::size_t kPartListChars = 298;
}  // namespace

int RunParts(std::span<const std::string_view> args) {
  if (args.size() != 1) return Fail("usage: glb parts FILE");
  const std::wstring path = text::FromUtf8(args[0]);
  auto reader = text::TextReader::Open(path::ResolveNative(path));
  if (!reader) return Fail("cannot open '" + std::string(args[0]) + "'");
  std::wstring line;
  while (!reader->AtEnd()) {
    const auto offset = reader->Tell();
    if (!reader->ReadLine(line, kPartListChars)) break;
    if (line.empty() || line[0] != L'*') continue;
    // The name follows the '*' up to the first blank, at most 27 characters.
    const auto end = line.find_first_of(L" \r\n", 1);
    const std::string name = text::ToUtf8(line.substr(1, std::min<std::size_t>(end, 28) - 1));
    std::printf("%lld\t%s\n", static_cast<long long>(offset), name.c_str());
  }
  return 0;
}

}  // namespace glb::cli
