// Random bytes as a drawing file: the reader accepts or refuses them with an error, never reads
// past their end, and what it accepts converts to DXF and SVG.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/conversions.h"
#include "interpreter/drawing_file_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A copy of exactly the input's size, so a read past its end is caught.
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto file = glb::ParseDrawingFile(bytes, &error);
  if (!file) {
    if (error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  glb::fuzzing::ExpectConversions(*file);
  return 0;
}
