// The host's evaluator object: value fields of part files evaluated over the variables.
#include "host/evaluator.h"

#include "hostkit/expression.h"

namespace glb::host {
namespace {

class ExpressionEvaluator final : public Evaluator {
 public:
  int Evaluate(std::wstring_view text, double& value, std::span<const double, 100> vars) override {
    return hostkit::EvaluateExpression(text, vars, value) == hostkit::ExpressionError::kNone ? 1
                                                                                             : 0;
  }
  void Release() override { delete this; }
};

}  // namespace

Evaluator* CreateEvaluator() {
  return new ExpressionEvaluator;
}

}  // namespace glb::host
