/*
 * Works out which tables a game scene reads and loads them with their indexes. Mode and script
 * name become a resource path, and load passes that path with the shared one to loadResources.
 * Between the helpers an empty string means that there is no script; load is the place where this
 * becomes a logged error and an exception.
 */
#include "game/scenario/TalkScenario.h"

#include "engine/core/Log.h"
#include "game/scenario/TableError.h"

namespace game {

std::string TalkScenario::stageCode(int chapter, int stage) {
  return std::to_string(chapter) + "-" + std::to_string(stage);
}

std::string TalkScenario::scriptName(enumGameMode mode, int chapter, int stage, std::string_view shortStoryName) {
  switch (mode) {
    case enumGameMode::MainStory: return stageCode(chapter, stage);
    case enumGameMode::SideStory:
    case enumGameMode::ShortStory: return std::string(shortStoryName);
    default: return {};
  }
}

std::string TalkScenario::scriptResource(const TalkScriptSource& source) {
  // Tested before the mode, so that a folder without a table name is not returned as a path.
  if (source.scriptName.empty()) return {};
  switch (source.mode) {
    case enumGameMode::MainStory: return source.languagePrefix + "MainStory/" + source.scriptName;
    case enumGameMode::SideStory:
    case enumGameMode::ShortStory: return source.languagePrefix + "SubStory/" + source.scriptName;
    default: return {};
  }
}

std::string TalkScenario::commonResource(std::string_view languagePrefix) {
  return std::string(languagePrefix) + "TalkCommon";
}

TalkScenario TalkScenario::load(const TalkScriptSource& source) {
  const std::string resource = scriptResource(source);
  if (resource.empty()) {
    std::string line = "table " + source.languagePrefix + " ::: no talk script for game mode " +
                       std::to_string(static_cast<int>(source.mode)) + " and script name \"" + source.scriptName + "\"";
    engine::Log::error("scenario", line);
    throw TableError(line, true);
  }
  return loadResources(resource, commonResource(source.languagePrefix));
}

TalkScenario TalkScenario::loadResources(std::string_view scriptResource, std::string_view commonResource) {
  TalkScenario scenario;
  // Both tables must be loaded before their indexes are built from them. A fault in either step
  // leaves by exception, so the caller gets no half-filled scenario. Each index holds row numbers
  // of its own table only.
  scenario.script = TalkTable::load(scriptResource);
  scenario.common = TalkTable::load(commonResource);
  scenario.AdvCommandList = TalkCommandIndex::build(scenario.script, TalkCommandIndex::Kind::Script);
  scenario.AdvCommandListCommon = TalkCommandIndex::build(scenario.common, TalkCommandIndex::Kind::Common);
  return scenario;
}

}  // namespace game
