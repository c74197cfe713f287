// Splitting a stored path into root and segments.
#include "platform/path/path_parts.h"

#include "platform/path/win_path.h"

namespace glb::path::detail {

PathParts SplitPath(std::wstring_view path) {
  PathParts parts;
  std::size_t i = 0;
  const bool driveLetter =
      path.size() >= 2 && path[1] == L':' &&
      ((path[0] >= L'A' && path[0] <= L'Z') || (path[0] >= L'a' && path[0] <= L'z'));
  if (driveLetter) {
    i = 2;
    if (i < path.size() && IsSeparator(path[i])) {
      ++i;
      parts.kind = RootKind::kDrive;
    } else {
      parts.kind = RootKind::kDriveRelative;
    }
  } else if (!path.empty() && IsSeparator(path[0])) {
    while (i < path.size() && IsSeparator(path[i]))
      ++i;
    parts.kind = RootKind::kSeparator;
  }
  parts.root = path.substr(0, i);
  while (i < path.size()) {
    while (i < path.size() && IsSeparator(path[i]))
      ++i;  // a run of separators is one
    const std::size_t start = i;
    while (i < path.size() && !IsSeparator(path[i]))
      ++i;
    if (i == start) break;
    parts.segments.push_back({path.substr(start, i - start), i < path.size() ? path[i] : L'\0'});
  }
  parts.trailingSeparator = !parts.segments.empty() && parts.segments.back().separator != 0;
  return parts;
}

}  // namespace glb::path::detail
