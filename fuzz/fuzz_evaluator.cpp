// Fuzzes the expression evaluator: random text over a random variable table. It must never
// crash, hang or read outside the table, and a failure must leave the value as it was.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <string>

#include "host/evaluator.h"
#include "hostkit/expression.h"

namespace {

// Input layout: byte 0 = how many variables follow (mod 8), then 8 bytes for each, stored at
// the indices given by the byte before them; the rest is the text, one character per byte, with
// 0xFF announcing a two-byte character (so wide characters also occur).
std::wstring TakeText(const std::uint8_t* data, std::size_t size) {
  std::wstring text;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0xFF && i + 2 < size) {
      text.push_back(static_cast<wchar_t>(data[i + 1] | (data[i + 2] << 8)));
      i += 2;
    } else {
      text.push_back(static_cast<wchar_t>(data[i]));
    }
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Exactly 100 doubles on the heap, so the sanitizer sees a read beyond them.
  std::unique_ptr<double[]> vars(new double[100]);
  for (int i = 0; i < 100; ++i)
    vars[i] = i * 0.5;
  std::size_t at = 0;
  if (size > 0) {
    int count = data[at++] % 8;
    for (int k = 0; k < count && at + 9 <= size; ++k) {
      std::uint8_t index = data[at++] % 100;
      std::memcpy(&vars[index], data + at, 8);
      at += 8;
    }
  }
  std::wstring text = TakeText(data + at, size - at);
  std::span<const double, 100> table(vars.get(), 100);

  const double before = 987654.321;
  double value = before;
  glb::hostkit::ExpressionError error = glb::hostkit::EvaluateExpression(text, table, value);
  if (error == glb::hostkit::ExpressionError::kNone) {
    if (!std::isfinite(value)) std::abort();  // a success is always finite
  } else if (std::memcmp(&value, &before, sizeof value) != 0) {
    std::abort();  // a failure left the value changed
  }

  // The host object agrees with the parser.
  glb::host::Evaluator* evaluator = glb::host::CreateEvaluator();
  double again = before;
  int ok = evaluator->Evaluate(text, again, table);
  evaluator->Release();
  if (ok != (error == glb::hostkit::ExpressionError::kNone ? 1 : 0)) std::abort();
  if (ok == 1 && std::memcmp(&again, &value, sizeof value) != 0) std::abort();
  if (ok == 0 && std::memcmp(&again, &before, sizeof again) != 0) std::abort();
  return 0;
}
