#pragma once
// The walkthrough interpreter: plays a script (see WalkScript.h and
// docs/walkthrough.md) against a running game, one command at a time, with
// the engine's fixed frame clock. Every command prints one line with its
// result ("ok ..." or "FAIL ..."); the first failure ends the run.
//
// Commands dispatch through one table from name to handler. The engine-level
// commands (wait, tap, expect ..., screenshot, ...) are registered by the
// constructor; game-level commands are added with addCommand() by the code
// that knows the game, without changing this interpreter.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "apps/player/WalkScript.h"

namespace engine {
class Engine;
class GameObject;
class PrefsStore;
}  // namespace engine

namespace player {

// The outcome of one command. `text` follows "ok <command>" as a note, or
// "FAIL <command>:" as what was found instead of what was expected.
struct StepResult {
  bool ok = true;
  std::string text;
  static StepResult pass(std::string note = {}) { return {true, std::move(note)}; }
  static StepResult fail(std::string found) { return {false, std::move(found)}; }
};

// What the interpreter knows about a command besides its handler.
struct CommandInfo {
  // How many argument words it takes; checked when the script is read.
  size_t minArgs = 0;
  size_t maxArgs = std::numeric_limits<size_t>::max();
  // Shown when the argument count does not fit ("tap PATH").
  std::string usage;
  // An observing command (expect ..., dump, screenshot) looks at the game
  // without playing it; the others are actions. `expect log` looks at the
  // lines written since the first action after the previous observing
  // command.
  bool observes = false;
};

class Walkthrough;
using WalkHandler = std::function<StepResult(Walkthrough&, const WalkCommand&)>;

class Walkthrough {
 public:
  // One frame of the fixed frame clock.
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  // The interpreter drives `engine`, reads and writes `prefs`, prints to
  // `out` and writes screenshots below `shotsFolder`.
  Walkthrough(engine::Engine& engine, engine::PrefsStore& prefs, std::ostream& out,
              std::filesystem::path shotsFolder = ".");

  // Adds or replaces a command. `name` may have several words ("start
  // stage").
  void addCommand(std::string name, WalkHandler handler, CommandInfo info = {});
  bool hasCommand(std::string_view name) const;

  // Runs a whole script: 0 when every command passed, 1 at the first
  // failure or malformed line (nothing runs when a line is malformed).
  int run(std::string_view scriptText);
  // Runs a script file; 1 when it cannot be read.
  int runFile(const std::filesystem::path& script);

  // --- for command handlers ---
  engine::Engine& engine() { return engine_; }
  engine::PrefsStore& prefs() { return prefs_; }
  std::ostream& out() { return out_; }
  const std::filesystem::path& shotsFolder() const { return shotsFolder_; }
  // Steps the engine by `count` fixed frames.
  void stepFrames(int count);
  // The object at a path, or nullptr.
  engine::GameObject* find(std::string_view path);
  // The log position from which `expect log` looks (see CommandInfo). It
  // starts where the constructor found the log; a player that wants the
  // game's start-up lines included sets an earlier mark.
  size_t logWindowStart() const { return logWindowStart_; }
  void setLogWindowStart(size_t mark) { logWindowStart_ = mark; }
  // Called whenever that window moves on, so that other observations
  // (sounds played, effects shown) can keep windows of their own.
  void onWindowStart(std::function<void()> listener) { windowListeners_.push_back(std::move(listener)); }
  // Called after every frame the walkthrough steps.
  void onFrame(std::function<void()> listener) { frameListeners_.push_back(std::move(listener)); }

 private:
  struct Entry {
    WalkHandler handler;
    CommandInfo info;
  };

  // Checks argument counts; the first command that does not fit, or none.
  std::optional<WalkSyntaxError> checkArguments(const WalkScript& script) const;
  StepResult runCommand(const WalkCommand& command);
  void moveLogWindow(const Entry& entry);
  void report(const WalkCommand& command, const StepResult& result);

  engine::Engine& engine_;
  engine::PrefsStore& prefs_;
  std::ostream& out_;
  std::filesystem::path shotsFolder_;
  std::map<std::string, Entry, std::less<>> commands_;
  size_t logWindowStart_ = 0;
  std::vector<std::function<void()>> windowListeners_;
  std::vector<std::function<void()>> frameListeners_;
  bool lastObserved_ = false;
};

// Registers the engine-level commands (EngineCommands.cpp, SightCommands.cpp,
// PointerCommands.cpp, MonkeyCommands.cpp).
void addEngineCommands(Walkthrough& walkthrough);
void addSightCommands(Walkthrough& walkthrough);
void addPointerCommands(Walkthrough& walkthrough);
void addMonkeyCommands(Walkthrough& walkthrough);

}  // namespace player
