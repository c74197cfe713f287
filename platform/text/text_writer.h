// Writing wide text as code page 936 with CR LF line ends, and replacing files atomically.
#pragma once

#include <string>
#include <string_view>

namespace glb::text {

// Encodes text as CP936, turning each '\n' into CR LF.
std::string EncodeTextFile(std::wstring_view text);

// Replaces the file at nativePath with bytes: writes a temporary file in the same folder, flushes
// it, then renames it over the target. On any failure the old file is left as it was, the
// temporary file is removed, and the result is false.
bool ReplaceFileAtomically(const std::string& nativePath, std::string_view bytes);

// ReplaceFileAtomically(nativePath, EncodeTextFile(text)).
bool WriteTextFileAtomically(const std::string& nativePath, std::wstring_view text);

}  // namespace glb::text
