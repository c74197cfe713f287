// The host's input dialog for tests: its answers queued for the test automation.
#pragma once

#include <optional>
#include <string>

namespace glb::hostkit {

// Queues the answer of the next host input dialog: the text typed into its field (nothing:
// the field is left as it is), then kIdOk (confirm) or kIdCancel.
void ExpectInputDialog(std::optional<std::wstring> typed, int answer);

}  // namespace glb::hostkit
