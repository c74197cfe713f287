// Fuzzes TextReader: random bytes as a file, read with random budgets, block sizes and seeks.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <fuzzer/FuzzedDataProvider.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/text/codec.h"
#include "platform/text/text_reader.h"
#include "platform/text/text_reader_blocks.h"

namespace {

void Check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
  }
}

// One scratch file per process, rewritten for every input.
const std::string& ScratchPath() {
  static const std::string path = [] {
    char pattern[] = "/tmp/glbfuzz-text-XXXXXX";
    const int fd = mkstemp(pattern);
    if (fd >= 0) close(fd);
    return std::string(pattern);
  }();
  return path;
}

bool WriteFile(const std::string& path, const std::string& bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  close(fd);
  return ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const std::size_t block = in.ConsumeIntegralInRange<std::size_t>(0, 9);  // 0: the usual size
  const auto opCount = in.ConsumeIntegralInRange<unsigned>(0, 64);
  std::vector<std::uint16_t> ops;
  for (unsigned i = 0; i < opCount; ++i)
    ops.push_back(in.ConsumeIntegral<std::uint16_t>());
  const std::string bytes = in.ConsumeRemainingBytesAsString();
  if (!WriteFile(ScratchPath(), bytes)) return 0;
  const auto fileSize = static_cast<std::int64_t>(bytes.size());

  // Reading straight through with one budget gives the whole text, CR LF as one newline.
  std::wstring expected;
  for (const wchar_t c : glb::text::FromCp936(bytes)) {
    if (c == L'\n' && !expected.empty() && expected.back() == L'\r') expected.pop_back();
    expected += c;
  }
  {
    auto reader = glb::text::detail::OpenWithBlockSize(ScratchPath(), block);
    Check(reader != nullptr, "open");
    std::wstring all, line;
    const std::size_t budget = ops.empty() ? 179 : 1 + ops[0] % 200;
    while (reader->ReadLine(line, budget))
      all += line;
    Check(all == expected, "straight read gives the whole text");
    Check(reader->AtEnd() && reader->Tell() == fileSize, "straight read ends at the end");
  }

  // Random reads and seeks.
  auto reader = glb::text::detail::OpenWithBlockSize(ScratchPath(), block);
  Check(reader != nullptr, "reopen");
  std::vector<std::int64_t> offsets{0};
  std::wstring line, previous;
  for (const std::uint16_t op : ops) {
    const std::int64_t before = reader->Tell();
    switch (op % 4) {
      case 0:
      case 1: {  // a read; then Seek(Tell before) repeats it exactly
        const std::size_t budget = 1 + (op >> 2) % 300;
        line = L"sentinel";
        if (!reader->ReadLine(line, budget)) {
          Check(line == L"sentinel", "a failed read leaves the line");
          Check(reader->AtEnd(), "a failed read sets the end flag");
          Check(reader->Tell() == before, "a failed read keeps the offset");
          break;
        }
        const std::int64_t after = reader->Tell();
        Check(!line.empty() && line.size() <= budget, "within the budget");
        Check(after > before && after <= fileSize, "Tell moves forward within the file");
        const std::size_t nl = line.find(L'\n');
        Check(nl == std::wstring::npos || nl + 1 == line.size(), "a newline ends the read");
        Check(nl != std::wstring::npos || line.size() == budget || reader->AtEnd(),
              "a read stops at a newline, the budget or the end");
        if (op & 0x8000) {
          previous = line;
          const bool atEnd = reader->AtEnd();
          Check(reader->Seek(before), "seek back");
          Check(reader->ReadLine(line, budget) && line == previous, "seek back repeats the read");
          Check(reader->Tell() == after && reader->AtEnd() == atEnd, "and ends where it ended");
        }
        offsets.push_back(after);
        break;
      }
      case 2: {  // seek to an offset seen before, or anywhere inside or outside the file
        const std::int64_t target = (op & 0x100) ? offsets[(op >> 3) % offsets.size()]
                                                 : static_cast<std::int64_t>(op >> 2) - 8;
        const bool inside = target >= 0 && target <= fileSize;
        const bool atEnd = reader->AtEnd();
        Check(reader->Seek(target) == inside, "seek succeeds exactly inside the file");
        Check(reader->Tell() == (inside ? target : before), "Tell after seek");
        Check(reader->AtEnd() == (inside ? false : atEnd), "seek clears the end flag");
        break;
      }
      default:  // Seek(Tell()) changes nothing but the end flag
        Check(reader->Seek(before) && reader->Tell() == before, "Seek(Tell()) round trip");
        break;
    }
  }
  return 0;
}
