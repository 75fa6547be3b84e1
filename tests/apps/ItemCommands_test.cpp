// The item walkthrough commands on the stage fixtures (stage 2-1, view
// "bg21", holding "item01" at start): taking items by hotspot, selecting
// icons, and the one line each failure prints.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "apps/player/GameCommands.h"
#include "apps/player/GameSession.h"
#include "apps/player/Walkthrough.h"
#include "game/app/GlobalData.h"
#include "game/stage/StageBase.h"
#include "game/stage/StageScriptRegistry.h"

namespace fs = std::filesystem;

namespace {

class PlainItemStage : public game::StageBase {
 public:
  std::string_view typeName() const override { return "PlainItemStage"; }
};

class ItemCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_ = fs::temp_directory_path() / ("ashwood-itemcmd-" + std::to_string(::getpid()));
    fs::remove_all(scratch_);
    game::StageScriptRegistry::instance().add<PlainItemStage>("Stg_2_1");
    start();
  }
  void TearDown() override {
    session_.reset();
    game::StageScriptRegistry::instance().remove("Stg_2_1");
    game::GlobalData::ResetStatics();
    fs::remove_all(scratch_);
  }

  void start() {
    session_.reset();
    player::GameOptions options;
    options.assets = fs::path(ASHWOOD_FIXTURES_DIR) / "stage";
    options.prefs = scratch_ / "prefs.sqlite";
    options.startScene = "Init";
    session_ = std::make_unique<player::GameSession>(std::move(options));
  }
  int run(std::string_view script) {
    output_.str("");
    player::Walkthrough walkthrough(session_->engine(), session_->prefs(), output_, scratch_ / "shots");
    player::addGameCommands(walkthrough);
    return walkthrough.run(script);
  }
  bool printed(std::string_view text) const { return output_.str().find(text) != std::string::npos; }

  fs::path scratch_;
  std::unique_ptr<player::GameSession> session_;
  std::ostringstream output_;
};

constexpr std::string_view kExploring = "start stage 2-1\nwait 4.6\ntalk-until-idle\n";

TEST_F(ItemCommands, TakeSelectAndOpenAnItem) {
  const std::string script = std::string(kExploring) +
                             "expect holding item01\n"
                             "hotspot tap_bg21_item05\n"
                             "expect found item05\n"
                             "expect holding icon_item05\n"
                             "expect active /Canvas/Panel_GameUIlBottom/ItemUI\n"
                             "tap /Canvas/Panel_GameUIlBottom/ItemUI/ItemWindow/itemclose\n"
                             "expect inactive /Canvas/Panel_GameUIlBottom/ItemUI\n"
                             "select item01\n"
                             "select item05\n"
                             "select item05\n"
                             "expect active /Canvas/Panel_GameUIlBottom/ItemUI\n";
  ASSERT_EQ(run(script), 0) << output_.str();
  EXPECT_TRUE(printed("ok select item01 (selected \"icon_item01\")")) << output_.str();
  EXPECT_TRUE(printed("ok select item05 (selected \"icon_item05\")")) << output_.str();
  EXPECT_TRUE(printed("ok select item05 (the close-up of \"item05\" is open)")) << output_.str();
}

TEST_F(ItemCommands, EachFailureNamesWhatWasFound) {
  struct Case {
    std::string script;
    std::string printed;
  };
  const std::string exploring(kExploring);
  const std::vector<Case> cases{
      {"expect holding item01", "no item manager is running (scene \"Init\" has no SceneManager with an ItemManager)"},
      {exploring + "select item01", "the header shows no icon of \"item01\" (it shows no icons)"},
      {exploring + "hotspot tap_bg21_item05\nselect item03",
       "the header shows no icon of \"item03\" (it shows \"icon_item01(Clone)\", \"icon_item05(Clone)\")"},
      {exploring + "expect holding item03", "the items held are \"item01\""},
      {exploring + "expect found item01", "nothing was found in this stage"},
      {exploring + "hotspot tap_bg21_item05\nexpect found item03", "the things found are \"item05\""},
      {"select", "select ITEM"},
  };
  for (const Case& c : cases) {
    start();
    EXPECT_EQ(run(c.script), 1) << c.script << "\n" << output_.str();
    EXPECT_TRUE(printed(c.printed)) << c.script << "\n--- printed:\n" << output_.str();
  }
}

}  // namespace
