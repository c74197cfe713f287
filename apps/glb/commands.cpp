// The table of glb commands. ORDER: as --help lists them.
#include <cstdio>

#include "apps/glb/command.h"

namespace glb::cli {

int RunParts(std::span<const std::string_view> args);

std::span<const Command> Commands() {
  static const Command kCommands[] = {
      {"parts", "FILE", "one line per part: byte offset, a tab, the part's name", RunParts},
  };
  return kCommands;
}

int Fail(std::string_view message) {
  std::fprintf(stderr, "glb: %.*s\n", static_cast<int>(message.size()), message.data());
  return 1;
}

}  // namespace glb::cli
