// The lexical path rules: separators, the absolute test, the canonical form, relative paths.
#include "platform/path/win_path.h"

#include "platform/path/path_parts.h"
#include "platform/text/case_fold.h"

namespace glb::path {
namespace {

using detail::PathParts;
using detail::RootKind;
using detail::Segment;

// A root of two or more separators names a network share: server and share belong to it.
bool IsNetworkRoot(const PathParts& p) {
  return p.kind == RootKind::kSeparator && p.root.size() >= 2;
}

bool SameRoot(const PathParts& a, const PathParts& b) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case RootKind::kDrive:
      return text::FoldCase(a.root[0]) == text::FoldCase(b.root[0]);
    case RootKind::kSeparator: {
      if (IsNetworkRoot(a) != IsNetworkRoot(b)) return false;
      if (!IsNetworkRoot(a)) return true;
      for (std::size_t i = 0; i < 2; ++i) {
        if (i >= a.segments.size() || i >= b.segments.size()) return false;
        if (!text::EqualsIgnoringCase(a.segments[i].name, b.segments[i].name)) return false;
      }
      return true;
    }
    case RootKind::kNone:
    case RootKind::kDriveRelative:
      break;
  }
  return false;
}

}  // namespace

bool IsSeparator(wchar_t c) {
  return c == L'\\' || c == L'/';
}

bool PathIsRelative(std::wstring_view path) {
  return detail::SplitPath(path).kind == RootKind::kNone;
}

std::wstring PathCanonicalize(std::wstring_view path) {
  const PathParts parts = detail::SplitPath(path);
  const bool relative = parts.kind == RootKind::kNone || parts.kind == RootKind::kDriveRelative;
  std::vector<Segment> kept;
  for (const Segment& s : parts.segments) {
    if (s.name == L".") continue;
    if (s.name == L"..") {
      if (!kept.empty() && kept.back().name != L"..") {
        kept.pop_back();
      } else if (relative) {
        kept.push_back(s);  // a leading ".." of a relative path names the folder above: kept
      }                     // a ".." above the root of an absolute path stays at the root
      continue;
    }
    kept.push_back(s);
  }
  std::wstring out(parts.root);
  // A relative path whose first name now begins like a drive ("a\\..\\b:c") keeps ".\\" before
  // it, so that it stays relative.
  if (parts.kind == RootKind::kNone && !kept.empty() && kept[0].name.size() >= 2 &&
      kept[0].name[1] == L':' && !PathIsRelative(kept[0].name)) {
    out += L'.';
    out += parts.segments[0].separator;
  }
  for (std::size_t i = 0; i < kept.size(); ++i) {
    out += kept[i].name;
    if (i + 1 < kept.size() || parts.trailingSeparator) out += kept[i].separator;
  }
  if (out.empty() && !path.empty()) out = L".";
  return out;
}

std::optional<std::wstring> PathRelativePathTo(std::wstring_view from, bool fromIsDirectory,
                                               std::wstring_view to) {
  const std::wstring fromCanonical = PathCanonicalize(from);
  const std::wstring toCanonical = PathCanonicalize(to);
  const PathParts f = detail::SplitPath(fromCanonical);
  const PathParts t = detail::SplitPath(toCanonical);
  if (!SameRoot(f, t)) return std::nullopt;
  std::size_t fromCount = f.segments.size();
  if (!fromIsDirectory && fromCount > 0) --fromCount;  // a file counts by its folder
  std::size_t common = 0;
  while (common < fromCount && common < t.segments.size() &&
         text::EqualsIgnoringCase(f.segments[common].name, t.segments[common].name)) {
    ++common;
  }
  std::wstring out;
  if (common == fromCount) {
    out = L".";
  } else {
    for (std::size_t i = common; i < fromCount; ++i)
      out += i == common ? L".." : L"\\..";
  }
  for (std::size_t i = common; i < t.segments.size(); ++i) {
    out += L'\\';
    out += t.segments[i].name;
  }
  if (t.trailingSeparator && common < t.segments.size()) out += L'\\';
  return out;
}

}  // namespace glb::path
