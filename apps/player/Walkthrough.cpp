/*
 * Plays a script against the engine, one command after another, and prints the outcome of each. A
 * run parses the text with the command table as the source of names, checks the argument counts,
 * and only then calls handlers, so a malformed script prints one fault and leaves the game
 * untouched. Handlers get this object back to step frames and find objects. The table, the log
 * window and the listeners outlast a run: commands must be registered before the script that names
 * them, and a second run continues from the state the first one left.
 */
#include "apps/player/Walkthrough.h"

#include <fstream>
#include <ostream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace player {

Walkthrough::Walkthrough(engine::Engine& engine, engine::PrefsStore& prefs, std::ostream& out,
                         std::filesystem::path shotsFolder)
    : engine_(engine),
      prefs_(prefs),
      out_(out),
      shotsFolder_(std::move(shotsFolder)),
      logWindowStart_(engine::Log::historyMark()) {
  // The body runs after all members are initialised, so these functions can already use the
  // command table and the listener lists.
  addEngineCommands(*this);
  addSightCommands(*this);
  addPointerCommands(*this);
  addMonkeyCommands(*this);
}

void Walkthrough::addCommand(std::string name, WalkHandler handler, CommandInfo info) {
  commands_[std::move(name)] = Entry{std::move(handler), std::move(info)};
}

bool Walkthrough::hasCommand(std::string_view name) const { return commands_.find(name) != commands_.end(); }

void Walkthrough::stepFrames(int count) {
  // Without listeners the engine takes the whole count in one call; with them it is stepped frame
  // by frame, so that listeners run between frames and not just after the last one.
  if (frameListeners_.empty()) return engine_.stepFrames(count, kFrameSeconds);
  for (int i = 0; i < count; ++i) {
    engine_.stepFrames(1, kFrameSeconds);
    for (const auto& listener : frameListeners_) listener();
  }
}

engine::GameObject* Walkthrough::find(std::string_view path) { return engine_.find(path); }

std::optional<WalkSyntaxError> Walkthrough::checkArguments(const WalkScript& script) const {
  for (const WalkCommand& command : script.commands) {
    // The parser accepted only names that hasCommand() found in this same table, so the lookup
    // succeeds.
    const CommandInfo& info = commands_.find(command.name)->second.info;
    size_t count = command.args.size();
    if (count >= info.minArgs && count <= info.maxArgs) continue;
    std::string message = "\"" + command.name + "\" does not take " + std::to_string(count) + " argument" +
                          (count == 1 ? "" : "s");
    if (!info.usage.empty()) message += " (usage: " + info.usage + ")";
    return WalkSyntaxError{command.line, message};
  }
  return std::nullopt;
}

int Walkthrough::run(std::string_view scriptText) {
  WalkScript script = parseWalkScript(scriptText, [this](std::string_view name) { return hasCommand(name); });
  // A parse error wins over a wrong argument count, even when the count belongs to an earlier
  // line.
  std::optional<WalkSyntaxError> error = script.error ? script.error : checkArguments(script);
  if (error) {
    out_ << "FAIL line " << error->line << ": " << error->message << "\n";
    return 1;
  }
  for (const WalkCommand& command : script.commands) {
    StepResult result = runCommand(command);
    report(command, result);
    if (!result.ok) {
      out_ << "walkthrough stopped at line " << command.line << "\n";
      return 1;
    }
  }
  out_ << "walkthrough passed: " << script.commands.size() << " command"
       << (script.commands.size() == 1 ? "" : "s") << "\n";
  return 0;
}

int Walkthrough::runFile(const std::filesystem::path& script) {
  std::ifstream in(script, std::ios::binary);
  if (!in) {
    out_ << "FAIL cannot read the script " << script.string() << "\n";
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return run(text.str());
}

// Moves the window only at the first action after an observation. In the order tap, expect,
// expect, tap, the mark is taken at the second tap, so both expects look at the same lines. It has
// to run before the handler, so that what the action itself logs falls inside the new window.
void Walkthrough::moveLogWindow(const Entry& entry) {
  if (!entry.info.observes && lastObserved_) {
    logWindowStart_ = engine::Log::historyMark();
    for (auto& listener : windowListeners_) listener();
  }
  lastObserved_ = entry.info.observes;
}

StepResult Walkthrough::runCommand(const WalkCommand& command) {
  // Adding other commands leaves this reference valid, as map insertion does not move entries. A
  // handler must not replace its own command, because that would overwrite the function being run.
  const Entry& entry = commands_.find(command.name)->second;
  moveLogWindow(entry);
  // A handler that throws fails its command instead of ending the player.
  try {
    return entry.handler(*this, command);
  } catch (const std::exception& e) {
    return StepResult::fail(std::string("error: ") + e.what());
  }
}

void Walkthrough::report(const WalkCommand& command, const StepResult& result) {
  if (result.ok) {
    out_ << "ok " << command.source;
    if (!result.text.empty()) out_ << " (" << result.text << ")";
  } else {
    out_ << "FAIL line " << command.line << ": " << command.source << ": " << result.text;
  }
  out_ << "\n";
  // Flushed after each command, so its result is already out if the next one hangs or crashes.
  out_.flush();
}

}  // namespace player
