// The host root directory and the host's persistent settings.
#pragma once

#include <string>
#include <string_view>

namespace glb::host {

// The host root joined with a relative text; with "" the root with a trailing separator.
// The root is GLB_ROOT when set, else the bundled data folder.
std::wstring MakeRootPath(std::wstring_view relative);

// A text setting; the default when the section or key is absent or the file is unreadable.
// Section and key are compared without regard to letter case.
std::wstring ReadSetting(std::wstring_view section, std::wstring_view key,
                         std::wstring_view defaultValue);

// Stores a text setting, replacing the settings file atomically; false when it cannot be written.
bool WriteSetting(std::wstring_view section, std::wstring_view key, std::wstring_view value);

}  // namespace glb::host
