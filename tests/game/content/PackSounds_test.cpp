// The sounds of the shipped pack: every sound effect and music cue of every
// talk table, and every sound the engine and the shipped stage scripts play
// by name, is a clip of the pack. A missing clip is silent in the game (its
// registration is dropped), so only this check finds it.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/resources/ResourceStore.h"
#include "game/audio/AudioName.h"
#include "game/scenario/CsvGridBuilder.h"
#include "game/scenario/TalkColumns.h"
#include "game/stage/StageBase.h"
#include "game/talk/TalkMoveMenu.h"

namespace {

namespace fs = std::filesystem;

const fs::path kShippedAssets = fs::path(ASHWOOD_SOURCE_DIR) / "assets";

// Talk tables of both languages, as resource names ("CsvEng/MainStory/1-1").
std::vector<std::string> talkTables() {
  std::vector<std::string> names;
  for (const char* language : {"CsvEng", "CsvJP"}) {
    const fs::path root = kShippedAssets / language;
    if (fs::exists(root / "TalkCommon.tsv")) names.push_back(std::string(language) + "/TalkCommon");
    for (const char* folder : {"MainStory", "SubStory"}) {
      if (!fs::is_directory(root / folder)) continue;
      for (const auto& entry : fs::directory_iterator(root / folder)) {
        if (entry.path().extension() == ".tsv")
          names.push_back(std::string(language) + "/" + folder + "/" + entry.path().stem().string());
      }
    }
  }
  return names;
}

TEST(PackSounds, EverySoundCueOfTheTalkTablesIsAClip) {
  using C = game::TalkColumns;
  engine::ResourceStore store(kShippedAssets);
  const std::vector<std::string> tables = talkTables();
  if (tables.empty()) GTEST_SKIP() << "the pack holds no talk table yet";
  for (const std::string& name : tables) {
    const game::CsvGrid grid = game::CsvGridBuilder::split(std::string(store.loadText(name)->text()), true, name);
    for (int row = 0; row < grid.rows(); ++row) {
      const std::string se(grid.text(row, C::Index_SE));
      if (!se.empty() && se != "no" && se != "select") {
        EXPECT_TRUE(store.exists("SE/" + se, engine::ResourceKind::Clip)) << grid.where(row, C::Index_SE) << ": " << se;
      }
      std::string bgm(grid.text(row, C::Index_BGM));
      if (!bgm.empty() && bgm.back() == '*') bgm.pop_back();
      if (!bgm.empty() && !bgm.starts_with("no")) {
        EXPECT_TRUE(store.exists("BGM/" + bgm, engine::ResourceKind::Clip)) << grid.where(row, C::Index_BGM) << ": " << bgm;
      }
    }
  }
}

TEST(PackSounds, EverySoundTheEngineAndTheStageScriptsPlayIsAClip) {
  std::set<std::string> names;
  for (std::string_view common : game::AudioName::All) names.emplace(common);
  for (const std::string& house : game::StageBase::ManualSENames()) names.insert(house);
  for (const char* button : {"", "button_inside1", "button_inside2", "button_inside3", "button_inside4",
                             "button_inside5", "button_inside6", "button_inside7"}) {
    const std::string sound = game::TalkMoveMenu::passageSound(button);
    if (!sound.empty()) names.insert(sound);
  }
  // Played by name elsewhere: view moves, the penalty, the header icons, the
  // screen effects and the stage titles.
  for (const char* fixed : {"walk", "gensyou", "itemselect", "suiri_clear", "suiri_miss", "zinmon", "tukitukeru",
                            "tansaku_start", "koukando_up", "koukando_max", "subtitle", "busya", "knife"})
    names.insert(fixed);
  // Registered and played by the stage scripts of chapters 0 and 1.
  for (const char* stage : {"tobira", "gigigi", "gimikku", "doki1", "yurei"}) names.insert(stage);
  // Registered and played by stage 4-1 in the kitchen.
  for (const char* stage : {"houki", "mat", "pari", "yukafuta"}) names.insert(stage);

  engine::ResourceStore store(kShippedAssets);
  for (const std::string& name : names) {
    EXPECT_TRUE(store.exists("SE/" + name, engine::ResourceKind::Clip)) << "SE/" << name;
  }
}

}  // namespace
