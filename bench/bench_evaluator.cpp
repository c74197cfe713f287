// Evaluations per second of typical value fields of part files, through the host evaluator.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "host/evaluator.h"

namespace {

const wchar_t* const kExpressions[] = {
    L"d[1]*0.5+d[2]/2",             // the target case
    L"12",                          // a plain number
    L"d[3]",                        // a plain variable
    L"-d[4]*0.8660254",             // a coordinate
    L"(d[1]-d[2])/2+d[5]*tan(30)",  // a chamfer
    L"sqrt(d[1]^2+d[2]^2)",         // a diagonal
    L"max(d[6]; d[1]*1.5) - 0.5",   // a clearance
    L"d[7]+2*d[8]*cos(d[9]/2)",     // a pitch circle
};

void BM_Evaluate(benchmark::State& state) {
  const std::wstring text = kExpressions[state.range(0)];
  std::array<double, 100> vars{};
  for (int i = 0; i < 100; ++i)
    vars[i] = 1.0 + i * 0.25;
  glb::host::Evaluator* evaluator = glb::host::CreateEvaluator();
  double value = 0;
  for (auto _ : state) {
    int ok = evaluator->Evaluate(text, value, vars);
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(value);
  }
  evaluator->Release();
  state.SetLabel(std::string(text.begin(), text.end()));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Evaluate)->DenseRange(0, sizeof kExpressions / sizeof kExpressions[0] - 1);

}  // namespace

BENCHMARK_MAIN();
