// The host's expression evaluator: value fields of part files are evaluated over the variables.
#pragma once

#include <span>
#include <string_view>

namespace glb::host {

class Evaluator {
 public:
  // Evaluates text over the 100 variables. 1 on success with value set; 0 on failure with value
  // left as it was. Never throws, never reads outside vars.
  virtual int Evaluate(std::wstring_view text, double& value, std::span<const double, 100> vars) = 0;
  // Ends the object.
  virtual void Release() = 0;

 protected:
  virtual ~Evaluator() = default;
};

// A new evaluator, owned by the caller until its Release.
Evaluator* CreateEvaluator();

}  // namespace glb::host
