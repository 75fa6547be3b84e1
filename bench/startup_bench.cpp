// Whole-process start-up, each iteration one process from its start to its
// exit: the headless player booting to the title ("start title"), on a
// first launch (no saved data) and on a later one (the saved data of an
// earlier run there), and on to the first talk of the first stage (the
// title's new game, which makes the saved-data file, then the talk "s1" of
// stage 0-1), beside a program that only starts
// SDL the way the player does (sdl_only_start.cpp). The headless player
// draws no frame; the title's first frame is timed by bench_draw
// (BM_TitleFirstFrame). The player runs on the shipped
// pack with its saved data in a temporary file and its screenshots in a
// temporary folder, both removed when the benchmark ends.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs the program with its arguments, its output thrown away; its exit code.
int run(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A temporary folder with a walkthrough script, removed again at the end.
class Workspace {
 public:
  explicit Workspace(const std::string& script)
      : root_(fs::temp_directory_path() / ("ashwood-bench-startup-" + std::to_string(::getpid()))) {
    fs::create_directories(root_ / "shots");
    std::ofstream(root_ / "run.walk") << script;
  }
  ~Workspace() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;

  std::vector<std::string> playerArgs() const {
    return {ASHWOOD_PLAYER_PATH, "--headless", "--script", (root_ / "run.walk").string(), "--shots",
            (root_ / "shots").string(), "--prefs", (root_ / "prefs.db").string(), "--assets",
            (fs::path(ASHWOOD_SOURCE_DIR) / "assets").string(), "--lang", "jp"};
  }
  // Each run starts from no saved data.
  void forgetSavedData() const {
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(root_ / ("prefs.db" + std::string(suffix)), ignored);
  }

 private:
  fs::path root_;
};

void setHeadlessEnvironment() {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
}

void BM_ProcessSdlOnly(benchmark::State& state) {
  setHeadlessEnvironment();
  for (auto _ : state) {
    if (run({ASHWOOD_SDL_ONLY_PATH}) != 0) state.SkipWithError("the SDL-only program failed");
  }
}
BENCHMARK(BM_ProcessSdlOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

enum class SavedData { Forgotten, Kept };

void timePlayer(benchmark::State& state, const std::string& script, SavedData saved = SavedData::Forgotten) {
  setHeadlessEnvironment();
  Workspace space(script);
  // A run before the timed ones leaves the saved data a later launch finds.
  if (saved == SavedData::Kept && run(space.playerArgs()) != 0) state.SkipWithError("the walkthrough failed");
  for (auto _ : state) {
    state.PauseTiming();
    if (saved == SavedData::Forgotten) space.forgetSavedData();
    state.ResumeTiming();
    if (run(space.playerArgs()) != 0) {
      state.SkipWithError("the walkthrough failed (run it by hand to see why)");
      break;
    }
  }
}

void BM_ProcessToTitle(benchmark::State& state) { timePlayer(state, "start title\nexpect scene Title\n"); }
BENCHMARK(BM_ProcessToTitle)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ProcessToTitleWithSavedData(benchmark::State& state) {
  timePlayer(state, "start title\nexpect scene Title\n", SavedData::Kept);
}
BENCHMARK(BM_ProcessToTitleWithSavedData)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ProcessToFirstTalk(benchmark::State& state) {
  timePlayer(state, "start title\nwait 3\ncontinue\nwait 1.7\nexpect scene Game\nwait 4.6\nexpect talk s1\n");
}
BENCHMARK(BM_ProcessToFirstTalk)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
