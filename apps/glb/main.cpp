// glb: the command-line tool for part authors, scripting and tests.
#include <clocale>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "apps/glb/command.h"

namespace {

void PrintHelp() {
  std::printf("usage: glb COMMAND [ARGS]\n\ncommands:\n");
  for (const auto& command : glb::cli::Commands()) {
    std::printf("  glb %.*s %.*s\n      %.*s\n", static_cast<int>(command.name.size()),
                command.name.data(), static_cast<int>(command.usage.size()), command.usage.data(),
                static_cast<int>(command.summary.size()), command.summary.data());
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_NUMERIC, "C");
  std::vector<std::string_view> args(argv + 1, argv + argc);
  if (args.empty()) {
    PrintHelp();
    return 2;
  }
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    PrintHelp();
    return 0;
  }
  for (const auto& command : glb::cli::Commands()) {
    if (command.name == args[0]) return command.run(std::span(args).subspan(1));
  }
  return glb::cli::Fail("unknown command '" + std::string(args[0]) + "' (try glb --help)");
}
