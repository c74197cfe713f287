// A stored path taken apart into its root and its named segments (shared by the path rules).
#pragma once

#include <string_view>
#include <vector>

namespace glb::path::detail {

enum class RootKind {
  kNone,           // "a\\b": relative
  kSeparator,      // "\\a", "/a", "\\\\server\\a": a run of leading separators
  kDrive,          // "C:\\a"
  kDriveRelative,  // "C:a": absolute by the rule (drive and colon), but with no separator
};

struct Segment {
  std::wstring_view name;  // never empty
  wchar_t separator;       // the separator written after it, or 0 at the end
};

struct PathParts {
  RootKind kind = RootKind::kNone;
  std::wstring_view root;  // the root as written: "", "\\", "//", "C:\\", "C:"
  std::vector<Segment> segments;
  bool trailingSeparator = false;
};

// Splits path; a run of separators between two segments counts as its first separator.
PathParts SplitPath(std::wstring_view path);

}  // namespace glb::path::detail
