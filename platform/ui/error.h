// The window layer's exception, and its standard error report.
#pragma once

#include <stdexcept>
#include <string>

namespace glb::ui {

// Thrown when a device context, pen or brush cannot be made. Never crosses a module boundary:
// callers catch it around one drawing operation.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The standard report of an Error: a message box with its text.
void ReportError(const Error& error);

}  // namespace glb::ui
