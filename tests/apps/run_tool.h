// Runs the glb tool as a process and collects what it printed, for command tests.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace glb::testing {

struct ToolResult {
  int exitCode = -1;
  std::string out;  // standard output; standard error too when mergeStderr
};

// Runs GLB_TOOL with a shell-quoted argument text.
inline ToolResult RunTool(const std::string& arguments, bool mergeStderr = false) {
  std::string command = std::string(GLB_TOOL) + " " + arguments + (mergeStderr ? " 2>&1" : "");
  ToolResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> buffer;
  std::size_t n;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    result.out.append(buffer.data(), n);
  const int status = pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace glb::testing
