/*
 * Turns the process arguments into a lint run, a headless walkthrough or the desktop player. Both
 * kinds of play get their folder, store and language from gameOptions; the headless one then lets
 * DemoStore swap the store before the game starts. The exit status comes from whichever run was
 * chosen.
 */
#include "apps/player/PlayerMain.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "apps/player/CommandLine.h"
#include "apps/player/DesktopPlayer.h"
#include "apps/player/HeadlessPlayer.h"
#include "apps/player/LanguageChoice.h"
#include "apps/player/lint/ScenarioLinter.h"

namespace player {

namespace {

// A variable that is set but empty counts as no display.
bool hasDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

GameOptions gameOptions(const PlayerOptions& options) {
  GameOptions game;
  game.assets = resolveAssetsFolder(options, executableFolder(), std::getenv("ASHWOOD_ASSETS"));
  game.prefs = resolvePrefsFile(options, std::getenv("ASHWOOD_PREFS"));
  // The language choice reads the assets folder, so that has to be resolved first.
  game.language = chooseLanguage(options.language, LanguageEnvironment::fromProcess(), game.assets);
  return game;
}

// The demo plays a new game from the title. On the player's own saved data
// it would continue their game instead, and write over their progress; so,
// unless a store is named, it plays on a scratch store of its own that is
// removed when it ends.
class DemoStore {
 public:
  explicit DemoStore(const PlayerOptions& options) {
    // A named script also keeps the ordinary store. Returning here leaves folder_ empty, which
    // tells apply and the destructor to do nothing.
    if (options.script || options.prefs || isSet(std::getenv("ASHWOOD_PREFS"))) return;
    std::error_code ec;
    std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    if (ec) temp = "/tmp";
    // The process id keeps players running at the same time apart: process 4242 uses
    // ashwood-demo-4242. A folder left behind by an earlier process with the same id is emptied
    // first, so the demo starts without saved data.
    folder_ = temp / ("ashwood-demo-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_, ec);
    std::filesystem::create_directories(folder_, ec);
  }
  ~DemoStore() {
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
  }
  DemoStore(const DemoStore&) = delete;
  DemoStore& operator=(const DemoStore&) = delete;

  void apply(GameOptions& game) const {
    if (!folder_.empty()) game.prefs = folder_ / "prefs.db";
  }

 private:
  static bool isSet(const char* value) { return value && *value; }
  std::filesystem::path folder_;
};

int playHeadless(const PlayerOptions& options) {
  // Declared before the run so that it is destroyed after it; the scratch folder must last until
  // the game has finished with its store.
  DemoStore demoStore(options);
  HeadlessRun run;
  run.game = gameOptions(options);
  // Must come after gameOptions, whose prefs path it replaces.
  demoStore.apply(run.game);
  run.script = options.script ? *options.script : run.game.assets / "demo" / "demo.walk";
  run.shots = resolveShotsFolder(options);
  run.shotEveryTalk = options.shotEveryTalk;
  std::cout << "walkthrough " << run.script.string() << "\n";
  // Copied now because run is moved away on the next line and its path can't be relied on
  // afterwards.
  std::filesystem::path shots = run.shots;
  int status = runHeadless(std::move(run), std::cout);
  std::cout << "screenshots: " << std::filesystem::absolute(shots).string() << "\n";
  return status;
}

}  // namespace

int runPlayer(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // Only the first argument selects linting. It is removed, so "lint a b" hands on just a and b,
  // and the assets folder is resolved from default options.
  if (!args.empty() && args.front() == "lint") {
    args.erase(args.begin());
    return runLintCommand(args, resolveAssetsFolder({}, executableFolder(), std::getenv("ASHWOOD_ASSETS")));
  }
  ParsedCommandLine parsed = parseCommandLine(args);
  if (!parsed.options) {
    std::cerr << "ashwood: " << parsed.error << "\n" << usageText();
    return 2;
  }
  PlayerOptions options = *parsed.options;
  if (options.help) {
    std::cout << usageText();
    return 0;
  }
  if (!options.headless && !hasDisplay()) {
    std::cout << "no display found: playing the demo walkthrough headless\n";
    // Only this fallback forces a screenshot at every talk; a headless run that was asked for
    // keeps its own setting.
    options.headless = true;
    options.shotEveryTalk = true;
  }
  if (options.headless) return playHeadless(options);
  return runDesktop(gameOptions(options));
}

}  // namespace player
