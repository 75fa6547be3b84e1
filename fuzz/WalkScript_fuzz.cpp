// The walkthrough script reader over any text, with the player's own
// command table. Every command read names a registered command, lines go
// forwards, and reading a command's line again gives its name and
// arguments.
#include <cstdlib>
#include <memory>
#include <sstream>

#include "apps/player/GameCommands.h"
#include "apps/player/WalkScript.h"
#include "apps/player/Walkthrough.h"
#include "engine/core/Engine.h"
#include "fuzz/support/FuzzSupport.h"

namespace {

void require(bool holds) {
  if (!holds) std::abort();
}

// The player's command table, made once: a headless engine over an empty
// pack is all the interpreter needs to register its commands.
struct Commands {
  fuzzing::ScratchPack pack;
  std::unique_ptr<engine::Engine> engine;
  std::ostringstream out;
  std::unique_ptr<player::Walkthrough> walkthrough;
  Commands() {
    engine::EngineConfig config;
    config.assetsRoot = pack.root();
    engine = std::make_unique<engine::Engine>(std::move(config));
    walkthrough = std::make_unique<player::Walkthrough>(*engine, engine->prefs(), out, pack.root());
    player::addGameCommands(*walkthrough);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::quietLog();
  static Commands commands;
  const player::Walkthrough& table = *commands.walkthrough;
  player::WalkScript script =
      player::parseWalkScript(fuzzing::asText(data, size), [&](std::string_view name) { return table.hasCommand(name); });
  int lastLine = 0;
  for (const player::WalkCommand& command : script.commands) {
    require(command.line > lastLine && table.hasCommand(command.name));
    lastLine = command.line;
    std::string error;
    auto words = player::splitWalkLine(command.source, error);
    require(words.has_value());
    std::string joined;
    size_t nameWords = 0;
    while (nameWords < words->size() && joined != command.name) {
      joined += (joined.empty() ? "" : " ") + (*words)[nameWords++].text;
    }
    require(joined == command.name);
    require(std::equal(words->begin() + static_cast<std::ptrdiff_t>(nameWords), words->end(), command.args.begin(),
                       command.args.end()));
  }
  if (script.error) require(script.error->line > lastLine);
  return 0;
}
