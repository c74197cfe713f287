// The host's expression evaluator: value fields of part files are evaluated over the variables.
#pragma once

#include <span>
#include <string_view>

namespace glb::host {

class Evaluator {
 public:
  // Evaluates text over the 100 variables. 1 on success with value set; 0 on failure with value
  // left as it was. Never throws, never reads outside vars.
  // The language: decimal numbers (2.5e-3); variables as a letter and an index 0 to 99 in
  // brackets (d[3]; every letter names the same table); + - * /, ^ (right-associative, binding
  // tighter than a sign: -2^2 is -4), signs, parentheses; sin cos tan (degrees), asin acos atan
  // and atan2(y; x) (degrees), sqrt abs exp ln log (base 10) floor ceil round int min max, pi.
  // Arguments are separated by ';'. Blanks between tokens are ignored. Failures: a syntax error,
  // an unknown name, an index outside 0 to 99, a division by zero, a result or intermediate that
  // is not finite, nesting deeper than 64.
  virtual int Evaluate(std::wstring_view text, double& value,
                       std::span<const double, 100> vars) = 0;
  // Ends the object.
  virtual void Release() = 0;

 protected:
  virtual ~Evaluator() = default;
};

// A new evaluator, owned by the caller until its Release.
Evaluator* CreateEvaluator();

}  // namespace glb::host
