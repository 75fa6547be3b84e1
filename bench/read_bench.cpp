// Reading a 100 MB talk table, against the floor of one memchr pass over the
// same bytes (counter "x_memchr" = this benchmark's time / that pass):
//   - BM_ReadTable: the whole read of CSVMethod::CSVLoad, file to grid (the
//     file read, the byte order mark, the split);
//   - BM_SplitTable: the split alone, from the text already in memory;
//   - BM_ScenarioLoadPeak: the peak memory of reading a stage's talk tables
//     (the 100 MB script and "TalkCommon", both command indexes), as the
//     counter "x_file" = the growth of the process's peak resident size /
//     the script file's size.
// The table is written once to a temporary pack, removed when the program
// ends: 17 talk cells a row, about 1.8 million rows, a search tag on every
// 40th row, a byte order mark first.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "ProcessMemory.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/ResourceStore.h"
#include "game/scenario/CSVMethod.h"
#include "game/scenario/TalkScenario.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t kTableBytes = 100u * 1000u * 1000u;

std::string generateTable() {
  std::string out = "\xEF\xBB\xBFSerif\tMainChara\tKindOfImage\tStandChara\tFace\tSearchTag\tNextTag\tCustomTag\t"
                    "displayEffect\tSE\tBGM\tFadeTime\tBg\tBgOption\tEventImg\tQuestion\tDamage\n";
  out.reserve(kTableBytes + 256);
  const char* lines[] = {"The door was locked from the inside.", "Who left the candle burning?",
                         "Footsteps upstairs.@Then nothing.", "The dust on the floor is disturbed."};
  for (unsigned row = 0; out.size() < kTableBytes; ++row) {
    out += lines[row % 4];
    out += row % 3 ? "\t1\t0\t1\t01\t" : "\t\t\t\t\t";
    if (row % 40 == 0) out += "s" + std::to_string(row / 40);
    out += "\t\t\t\t\t\t\t\t\t\t\t\n";
  }
  return out;
}

// A pack with the table as the script "CsvJP/MainStory/1-2" and a small
// "TalkCommon".
class TablePack {
 public:
  TablePack() : root_(fs::temp_directory_path() / ("ashwood-bench-read-" + std::to_string(::getpid()))) {
    fs::remove_all(root_);
    fs::create_directories(root_ / "CsvJP" / "MainStory");
    const std::string table = generateTable();
    std::ofstream(root_ / "CsvJP" / "MainStory" / "1-2.tsv", std::ios::binary) << table;
    fs::copy_file(fs::path(ASHWOOD_SOURCE_DIR) / "tests/fixtures/stage/CsvJP/TalkCommon.tsv",
                  root_ / "CsvJP" / "TalkCommon.tsv");
  }
  ~TablePack() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  TablePack(const TablePack&) = delete;
  TablePack& operator=(const TablePack&) = delete;

  const fs::path& root() const { return root_; }
  fs::path scriptFile() const { return root_ / "CsvJP" / "MainStory" / "1-2.tsv"; }

 private:
  fs::path root_;
};

TablePack& pack() {
  static TablePack instance;
  return instance;
}

// A headless engine on the pack, made once (the readers find the resource
// store through the current engine).
engine::Engine& engineOnPack() {
  static std::unique_ptr<engine::Engine> instance = [] {
    engine::Log::setQuiet(true);
    engine::EngineConfig config;
    config.assetsRoot = pack().root();
    return std::make_unique<engine::Engine>(std::move(config));
  }();
  return *instance;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The best of several memchr passes over the script file's bytes, counting
// its lines.
double memchrSeconds() {
  static const double seconds = [] {
    std::ifstream in(pack().scriptFile(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    double best = 1e9;
    for (int pass = 0; pass < 5; ++pass) {
      const auto start = std::chrono::steady_clock::now();
      const char* p = bytes.data();
      const char* end = p + bytes.size();
      size_t lines = 0;
      while (const void* hit = std::memchr(p, '\n', static_cast<size_t>(end - p))) {
        ++lines;
        p = static_cast<const char*>(hit) + 1;
      }
      benchmark::DoNotOptimize(lines);
      best = std::min(best, secondsSince(start));
    }
    return best;
  }();
  return seconds;
}

void reportAgainstMemchr(benchmark::State& state, double seconds) {
  const double perIteration = seconds / static_cast<double>(state.iterations());
  state.counters["x_memchr"] = perIteration / memchrSeconds();
  state.counters["memchr_ms"] = memchrSeconds() * 1e3;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(fs::file_size(pack().scriptFile())));
}

void BM_MemchrPass(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(memchrSeconds());
  state.counters["memchr_ms"] = memchrSeconds() * 1e3;
}
BENCHMARK(BM_MemchrPass)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ReadTable(benchmark::State& state) {
  engine::Engine& engine = engineOnPack();
  double seconds = 0;
  int rows = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    game::CsvGrid grid = game::CSVMethod::CSVLoad("CsvJP/MainStory/1-2", true);
    seconds += secondsSince(start);
    rows = grid.rows();
    state.PauseTiming();
    grid = game::CsvGrid();  // freed outside the timing
    state.ResumeTiming();
  }
  // Every iteration read the file again (nothing stayed cached).
  state.counters["cached"] = static_cast<double>(engine.resources().cachedCount());
  state.counters["file_reads"] = static_cast<double>(engine.resources().fileSystemAccesses());
  state.counters["rows"] = rows;
  reportAgainstMemchr(state, seconds);
}
BENCHMARK(BM_ReadTable)->Unit(benchmark::kMillisecond);

void BM_SplitTable(benchmark::State& state) {
  engineOnPack();
  const engine::TextBuffer text = game::CSVMethod::ReadFile_Resources("CsvJP/MainStory/1-2");
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    game::CsvGrid grid = game::CSVMethod::SplitCsvGrid(text, true, "bench");
    seconds += secondsSince(start);
    benchmark::DoNotOptimize(grid.rows());
    state.PauseTiming();
    grid = game::CsvGrid();
    state.ResumeTiming();
  }
  reportAgainstMemchr(state, seconds);
}
BENCHMARK(BM_SplitTable)->Unit(benchmark::kMillisecond);

void BM_ScenarioLoadPeak(benchmark::State& state) {
  engineOnPack();
  double growth = 0;
  for (auto _ : state) {
    const bool measured = bench::peakGrowth(
        [] {
          game::TalkScenario scenario =
              game::TalkScenario::loadResources("CsvJP/MainStory/1-2", "CsvJP/TalkCommon");
          benchmark::DoNotOptimize(scenario.AdvCommandList.size());
        },
        growth);
    if (!measured) state.SkipWithError("cannot reset the peak resident size");
  }
  const double file = static_cast<double>(fs::file_size(pack().scriptFile()));
  state.counters["peak_MiB"] = growth / (1 << 20);
  state.counters["file_MiB"] = file / (1 << 20);
  state.counters["x_file"] = growth / file;
}
BENCHMARK(BM_ScenarioLoadPeak)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
