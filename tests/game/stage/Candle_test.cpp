// The altar candle (candleMake on the view "bg07"): when the talk engine
// builds the view, the flame goes onto the wick of the view's first shown
// child, except in stages 1-1 and 1-2; in chapter 1 only once the candle
// has been lit; in chapter 5 twice as large.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/GameObject.h"
#include "game/stage/SM_Game.h"
#include "tests/game/stage/RecordingStage.h"
#include "tests/game/stage/SceneTapSupport.h"

namespace game::stage_testing {
namespace {

// The stage fixtures with an altar view: a hidden shelf first, then the
// shown candle with its wick, and the flame parked at the view's root.
const std::filesystem::path& candlePack() {
  static const ScratchPack pack{[] {
    std::filesystem::path root = makeSoundPack("candle", {"button", "walk"});
    std::ofstream(root / "bg/bg07/bg07.json") << R"({
      "name": "bg07", "rect": {"stretch": true},
      "components": [{"type": "candleMake", "goCnadle": "flame"}],
      "children": [
        {"name": "shelf", "active": false, "children": [{"name": "candle"}]},
        {"name": "bg07_candle_1", "children": [{"name": "candle"}]},
        {"name": "flame", "active": false, "components": [{"type": "Image"}]}
      ]})";
    return root;
  }()};
  return pack.root;
}

struct Case {
  int chapter, stage;
  const char* firstView;
  bool lit;  // SM_Game.bFireON before the view is built
  bool flameOnWick;
  float scale;
};

class CandleTest : public SceneTapTest, public ::testing::WithParamInterface<Case> {
 protected:
  CandleTest()
      : SceneTapTest(std::type_identity<RecordingStage>{}, candlePack(),
                     "Stg_" + std::to_string(GetParam().chapter) + "_" + std::to_string(GetParam().stage)) {
    playMainStory(GetParam().chapter, GetParam().stage);
  }
};

TEST_P(CandleTest, TheFlameSitsOnTheShownCandleWhenTheStageAllowsIt) {
  const Case& c = GetParam();
  TalkManager* talk = nullptr;
  RecordingStage* script = nullptr;
  playOpening(talk, script, c.firstView);
  if (HasFatalFailure()) return;
  script->GC_GameManager->bFireON = c.lit;
  script->setObjBg("bg07");
  frames(1);
  engine::GameObject* view = script->goBackground.get();
  ASSERT_NE(view, nullptr);
  engine::GameObject* flame = view->find(c.flameOnWick ? "bg07_candle_1/candle/flame" : "flame");
  ASSERT_NE(flame, nullptr) << "the flame is not where it should be";
  EXPECT_EQ(flame->activeSelf(), c.flameOnWick);
  if (c.flameOnWick) {
    EXPECT_FLOAT_EQ(flame->localScale().x, c.scale);
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, CandleTest,
                         ::testing::Values(Case{1, 2, "bg01", true, false, 1}, Case{1, 3, "bg01", false, false, 1},
                                           Case{1, 3, "bg01", true, true, 1}, Case{2, 1, "bg21", false, true, 1},
                                           Case{5, 1, "bg06", false, true, 2}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return "Stage" + std::to_string(info.param.chapter) + "_" +
                                  std::to_string(info.param.stage) + (info.param.lit ? "Lit" : "Unlit");
                         });

}  // namespace
}  // namespace game::stage_testing
