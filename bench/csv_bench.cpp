// Splitting a large table against the floor of one memchr pass over its
// bytes: the split should cost no more than about ten such passes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "game/scenario/CSVMethod.h"

namespace {

// About 10 MB of TAB-separated talk rows: 17 columns, every seventh row
// short (its trailing cells absent), a header line first.
const std::string& table() {
  static const std::string text = [] {
    std::string out = "serif\tname\tchara\tface\tbg\tstill\tse\tbgm\tvoice\teffect\tcustom\tnext\ttag\tjump\tq\tans\tdamage\n";
    const char* lines[] = {"The door was locked from the inside.", "Why would anyone leave the candle burning?",
                           "@I heard footsteps upstairs.", "Look at the dust on the floor, it's been disturbed."};
    unsigned row = 0;
    while (out.size() < 10u * 1024u * 1024u) {
      out += lines[row % 4];
      out += "\t";
      out += std::to_string(row % 12);
      out += "\tchara";
      out += std::to_string(row % 5);
      if (row % 7 == 3) {
        out += "\t1\r\n";  // a short row with a CR LF break
      } else {
        out += "\t1\tbg04\t\tSE/door\t\t\t\t\tNext\ts-";
        out += std::to_string(row);
        out += "\t\t\t\t0\n";
      }
      ++row;
    }
    return out;
  }();
  return text;
}

void BM_SplitCsvGrid(benchmark::State& state) {
  const std::string& source = table();
  for (auto _ : state) {
    state.PauseTiming();
    std::string text = source;
    state.ResumeTiming();
    game::CsvGrid grid = game::CSVMethod::SplitCsvGrid(std::move(text), true, "bench");
    benchmark::DoNotOptimize(grid.rows());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(source.size()));
}
BENCHMARK(BM_SplitCsvGrid)->Unit(benchmark::kMillisecond);

void BM_MemchrLines(benchmark::State& state) {
  const std::string& source = table();
  for (auto _ : state) {
    const char* p = source.data();
    const char* end = p + source.size();
    size_t lines = 0;
    while (const void* hit = std::memchr(p, '\n', static_cast<size_t>(end - p))) {
      ++lines;
      p = static_cast<const char*>(hit) + 1;
    }
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(source.size()));
}
BENCHMARK(BM_MemchrLines)->Unit(benchmark::kMillisecond);

}  // namespace
