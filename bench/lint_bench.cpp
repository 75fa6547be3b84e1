// The scenario linter over the whole shipped pack, every language folder and
// every template and scene: an author runs it after each edit, so it should
// take well under a second on one core.
#include <benchmark/benchmark.h>

#include "apps/player/lint/ScenarioLinter.h"

namespace {

void BM_LintShippedPack(benchmark::State& state) {
  player::LintOptions options;
  options.assets = std::string(ASHWOOD_SOURCE_DIR) + "/assets";
  size_t faults = 0;
  for (auto _ : state) {
    player::LintResult result = player::lintContent(options);
    faults = result.report.faults().size();
    benchmark::DoNotOptimize(faults);
  }
  state.counters["faults"] = static_cast<double>(faults);
}
BENCHMARK(BM_LintShippedPack)->Unit(benchmark::kMillisecond);

}  // namespace
