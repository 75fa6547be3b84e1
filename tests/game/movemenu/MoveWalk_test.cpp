// The move menu's walkthrough commands: tests/game/movemenu/movemenu.walk on
// the stage fixtures with the move sounds, and the one line each failure
// prints.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>

#include "apps/player/GameCommands.h"
#include "apps/player/GameSession.h"
#include "apps/player/Walkthrough.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/app/GlobalData.h"
#include "game/stage/StageBase.h"
#include "game/stage/StageScriptRegistry.h"
#include "tests/game/movemenu/MoveMenuTestSupport.h"

namespace game::movemenu_testing {
namespace {

// Stage 4-2 as a stage script would play it: the first move is refused, and
// the kitchen shows the passage to the cellar.
class WalkMoveStage : public StageBase {
 public:
  std::string_view typeName() const override { return "WalkMoveStage"; }
  bool refuseFirstMove = true;

  bool vir_MoveViewBefore() override { return std::exchange(refuseFirstMove, false); }
  void vir_MoveViewOnBlack() override {
    TalkManager* t = talk();
    engine::GameObject* passage = t && t->goMove ? t->goMove->findChild("button_inside5") : nullptr;
    if (!passage) return;
    bool kitchen = currentViewName() == "bg08";
    passage->setActive(kitchen);
    if (auto* button = passage->getComponent<engine::Button>()) {
      button->clickBindings.clear();
      if (kitchen) button->clickBindings.push_back({goSeneManager, "execMove", std::vector<std::string>{"bg21", "button_inside5"}});
    }
  }
};

class MoveWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_ = fs::temp_directory_path() / ("ashwood-movewalk-" + std::to_string(::getpid()));
    fs::remove_all(scratch_);
    engine::Log::setQuiet(true);
    player::GameOptions options;
    options.assets = movePack();
    options.prefs = scratch_ / "prefs.sqlite";
    options.startScene = "Init";
    session_ = std::make_unique<player::GameSession>(std::move(options), player::Walkthrough::kFrameSeconds);
    // After the session, which registers the shipped scripts: the fixture's
    // stage stands in for the shipped one of the same name.
    StageScriptRegistry::instance().add<WalkMoveStage>("Stg_4_2");
  }
  void TearDown() override {
    session_.reset();
    StageScriptRegistry::instance().remove("Stg_4_2");
    GlobalData::ResetStatics();
    fs::remove_all(scratch_);
    engine::Log::setQuiet(false);
  }
  int run(std::string_view script) {
    output_.str("");
    player::Walkthrough walkthrough(session_->engine(), session_->prefs(), output_, scratch_ / "shots");
    player::addGameCommands(walkthrough);
    return walkthrough.run(script);
  }
  int runFile(const fs::path& script) {
    output_.str("");
    player::Walkthrough walkthrough(session_->engine(), session_->prefs(), output_, scratch_ / "shots");
    player::addGameCommands(walkthrough);
    return walkthrough.runFile(script);
  }
  bool printed(std::string_view text) const { return output_.str().find(text) != std::string::npos; }

  fs::path scratch_;
  std::unique_ptr<player::GameSession> session_;
  std::ostringstream output_;
};

TEST_F(MoveWalk, MovesThroughTheMenuAndAPassage) {
  EXPECT_EQ(runFile(fs::path(ASHWOOD_SOURCE_DIR) / "tests/game/movemenu/movemenu.walk"), 0) << output_.str();
  EXPECT_TRUE(printed("ok open move-menu (on page map_1, the cursor on \"living\")")) << output_.str();
  EXPECT_TRUE(printed("ok move bg08 (room \"kitchen\" on page map_1)")) << output_.str();
}

TEST_F(MoveWalk, EachFailureNamesWhatWasFound) {
  struct Case {
    std::string script;
    std::string printed;
  };
  const std::string exploring = "start stage 4-2\nwait 4.6\ntalk-until-idle 20\n";
  const Case cases[] = {
      {"move bg14", "no game scene is running"},
      {exploring + "move bg28", "the view \"bg28\" lies in no room of the house"},
      // The current room cannot be chosen: its tap area is hidden.
      {exploring + "move bg03", "the tap area map_1/living/col: found /Canvas/Panel_GameUIlTop/MoveMenu/map_1/living/col inactive"},
      {exploring + "passage button_inside3", "the passage button button_inside3: found /Canvas/Panel_GameUIlBottom/Move/button_inside3 inactive"},
      {exploring + "passage button_inside9", "there is no the passage button button_inside9"},
      // During a talk the window lies over the move bar's button.
      {"start stage 4-2\nwait 4.6\nmove bg08", "the move button moveset/moveBtn"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    EXPECT_NE(run(c.script), 0);
    EXPECT_TRUE(printed(c.printed)) << output_.str();
  }
}

}  // namespace
}  // namespace game::movemenu_testing
