// Windows path rules on this OS: both separators, drive letters, case-insensitive opening.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace glb::path {

// True for '\\' and '/'.
bool IsSeparator(wchar_t c);

// A path is absolute when it starts with a separator or a drive letter and colon.
bool PathIsRelative(std::wstring_view path);

// Removes "." segments and each ".." with the segment before it; keeps the separators as given.
std::wstring PathCanonicalize(std::wstring_view path);

// The relative path from `from` (a directory when fromIsDirectory, else a file, whose directory
// counts) to the file `to`: ".\\x" below, "..\\x" steps elsewhere; nullopt across roots or
// drives. Both inputs are absolute.
std::optional<std::wstring> PathRelativePathTo(std::wstring_view from, bool fromIsDirectory,
                                               std::wstring_view to);

// Whether the file or folder exists (resolving letter case as OpenPath does).
bool PathFileExists(std::wstring_view path);

// The native (UTF-8, '/') spelling of a stored path, resolved component by component without
// regard to letter case when its exact spelling does not exist. A path that does not exist
// comes back with the components that were found resolved and the rest as given.
std::string ResolveNative(std::wstring_view path);

// The temporary directory, ending in a separator.
std::wstring TempDirectory();

// The current directory, without a trailing separator.
std::wstring CurrentDirectory();

// Copies a file over an existing one; false on failure.
bool CopyFileOver(std::wstring_view from, std::wstring_view to);

}  // namespace glb::path
