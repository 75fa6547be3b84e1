// The background cues of the talk engine on the fixture game scene: the
// overwrite objects of column 13 and the fade-and-move step with its fade
// specs.
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/effects/EffectManager.h"
#include "game/scenario/CSVMethod.h"
#include "tests/game/stage/StageTestSupport.h"

namespace game::stage_testing {
namespace {

class BackgroundTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    startGame(5.0);  // the first talk has started on bg01
    finishTyping();
  }
  EffectManager* effects() { return talk->GC_EffectManager.get(); }
  // Row 12 of the fixture script ("Kitchen") is on view bg08.
  static constexpr int kKitchenRow = 12;
};

TEST_F(BackgroundTest, RowOptionsShowOrHideOverwriteObjectsOfTheView) {
  // A small script whose rows carry only options (column 13).
  auto line = [](const std::string& option) {
    std::vector<std::string> cells(17);
    cells[TalkManager::Index_BgOption] = option;
    std::string text;
    for (size_t i = 0; i < cells.size(); ++i) text += (i ? "\t" : "") + cells[i];
    return text + "\n";
  };
  TalkTable table(CSVMethod::SplitCsvGrid(line("h") + line("") + line("ow_box") + line("ow_box-ow_lamp") +
                                              line("off-ow_box") + line(""),
                                          false, "Options"));
  talk->placeAt(table, talk->currentRow());
  engine::GameObject* box = view()->find("ow_box");
  engine::GameObject* lamp = view()->find("ow_lamp");
  ASSERT_TRUE(box && lamp);
  box->setActive(false);
  lamp->setActive(false);
  struct Case {
    int row;
    bool box, lamp;
  };
  for (const Case& c : std::vector<Case>{{1, false, false}, {2, true, false}, {3, true, true}, {4, false, true}, {5, false, true}}) {
    talk->placeAt(table, c.row);
    talk->ChkBgOpt();
    EXPECT_EQ(box->activeSelf(), c.box) << "row " << c.row;
    EXPECT_EQ(lamp->activeSelf(), c.lamp) << "row " << c.row;
  }
  // The options of the row after the current one.
  talk->placeAt(table, 1);
  talk->setBgOptAuto();
  EXPECT_TRUE(box->activeSelf());
  talk->placeAt(talk->tables().script, 1);
}

TEST_F(BackgroundTest, FadeSpecsGiveColourWipeAndBothHalves) {
  struct Case {
    std::string spec;
    float in, out;
    std::string wipe;
  };
  for (const Case& c : std::vector<Case>{{"b2.0", 2.0f, 2.0f, ""},
                                         {"b1.5", 1.5f, 1.5f, ""},
                                         {"w0.5", 0.5f, 0.5f, ""},
                                         {"b1.0-2.0", 1.0f, 2.0f, ""},
                                         {"b1.0-1.0r", 1.0f, 1.0f, "r"}}) {
    EXPECT_EQ(TalkManager::setFadeTexture(c.spec), c.wipe) << c.spec;
    ASSERT_TRUE(talk->scMoveAndTalkFaded(kKitchenRow, "bg08", "s-kitchen", c.spec)) << c.spec;
    EXPECT_FLOAT_EQ(effects()->fFadeInTime, c.in) << c.spec;
    EXPECT_FLOAT_EQ(effects()->fFadeOutTime, c.out) << c.spec;
    // A second step while this one runs does nothing.
    EXPECT_FALSE(talk->scMoveAndTalkFaded(kKitchenRow, "bg01", "s-kitchen", c.spec));
    seconds(c.in + c.out + 0.2);
    EXPECT_FALSE(talk->moveFadeRunning()) << c.spec;
    finishTyping();
  }
  EXPECT_EQ(TalkManager::setFadeTexture("b1.0-1.0l"), "l");
}

TEST_F(BackgroundTest, TheViewChangesBehindTheCoverAndTheTalkGoesOnAfterTheFade) {
  engine::GameObject* special = engine().createObject("SpecialStill");
  talk->goSpecialStill = special;
  ASSERT_TRUE(talk->scMoveAndTalkFaded(kKitchenRow, "bg08", "s-kitchen", "b2.0"));
  EXPECT_TRUE(talk->viewChangePending());
  EXPECT_FALSE(talk->goTalkUI->activeSelf());
  seconds(1.8);
  EXPECT_EQ(view()->name(), "bg01(Clone)");
  seconds(0.4);
  EXPECT_EQ(view()->name(), "bg08(Clone)");
  EXPECT_FALSE(talk->viewChangePending());
  EXPECT_FALSE(talk->goSpecialStill);
  EXPECT_NE(talk->currentRow(), kKitchenRow);
  seconds(2.0);
  EXPECT_EQ(talk->currentRow(), kKitchenRow);
  EXPECT_TRUE(talk->goTalkUI->activeSelf());
  EXPECT_FLOAT_EQ(effects()->fFadeInTime, 0.0f);  // InitFade at the end
}

TEST_F(BackgroundTest, AFadeSpecThatDoesNotParseDoesNotStartTheStep) {
  EXPECT_FALSE(talk->scMoveAndTalkFaded(kKitchenRow, "bg08", "s-kitchen", "bxr"));
  EXPECT_FALSE(talk->viewChangePending());
  seconds(1.0);
  EXPECT_EQ(view()->name(), "bg01(Clone)");
  // While the line is typing the step does not start either.
  talk->ctrAdvTalk("", talk->currentRow());
  ASSERT_TRUE(talk->typing());
  EXPECT_FALSE(talk->scMoveAndTalkFaded(kKitchenRow, "bg08", "s-kitchen", "b1.0"));
}

}  // namespace
}  // namespace game::stage_testing
