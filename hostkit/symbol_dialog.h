// The host's symbol dialog for tests: its answers queued for the test automation.
#pragma once

#include <optional>
#include <string>

namespace glb::hostkit {

// Queues the answer of the next symbol dialog: the file name to pick from its list and confirm,
// or nothing to cancel. A name the list lacks fails the test.
void ExpectSymbolDialog(std::optional<std::wstring> fileName);

}  // namespace glb::hostkit
