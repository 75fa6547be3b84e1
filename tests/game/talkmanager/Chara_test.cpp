// The speaker cues on the fixture game scene: the name plate and colours,
// the portrait slots with their fades and swaps, the dialogue text position
// and the eye blink.
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "game/scenario/CSVMethod.h"
#include "game/talk/GameCharaBlink.h"
#include "tests/game/stage/StageTestSupport.h"

namespace game::stage_testing {
namespace {

bool logged(const std::string& text) {
  for (const engine::LogLine& line : engine::Log::history()) {
    if (line.text == text) return true;
  }
  return false;
}

class CharaTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    startGame(5.0);  // after the first talk started: rows are applied by hand
    talk->portraits().SetCharaData(CSVMethod::SplitCsvGrid(
        "No\tName\tColor\n1\tMara\t#ff0000\n2\tTomas\t\n3\tKen\tblue\n", true, "CharaData"));
  }
  engine::GameObject* slot(const std::string& name) {
    return scenePath("Canvas/Panel_GameUIlMiddle/Chara/" + name);
  }
  std::string picture(const std::string& slotName, const std::string& child) {
    return slot(slotName)->find(child)->getComponent<engine::Image>()->spritePath;
  }
  float alpha(const std::string& slotName) { return slot(slotName)->getComponent<engine::AlphaGroup>()->alpha(); }
  // One row's speaker cues, as a step hands them over.
  void row(const std::string& speaker, const std::string& kind, const std::string& body = "1",
           const std::string& face = "01") {
    talk->portraits().setNameLabelandColor(speaker);
    talk->portraits().chkFadeInOut(kind);
    talk->portraits().ViewCharacter(speaker, body, face, kind);
  }
  engine::Label* nameLabel() { return talk->portraits().txNameLabel.get(); }
  engine::GameObject* plate() { return talk->portraits().goNamePlate.get(); }
  engine::Color dialogueColor() { return talk->text->color(); }
  engine::GameObject* dialogueLabel() { return talk->goTalkUI->find("TalkWindow/Label"); }
};

TEST_F(CharaTest, TheFirstStepOfATalkSetsTheNamePlate) {
  // Row 1 of the script: speaker "1", whose colour text "chara1" is no colour.
  EXPECT_EQ(nameLabel()->text(), "Mara");
  EXPECT_TRUE(plate()->activeSelf());
  EXPECT_TRUE(logged("Don't Change FullLabel_hexColor >> chara1"));
  EXPECT_EQ(talk->portraits().strCharaPast(), "");
}

TEST_F(CharaTest, TheNamePlateShowsTheSpeakerAndItsColour) {
  row("1", "");
  EXPECT_EQ(nameLabel()->text(), "Mara");
  EXPECT_TRUE(plate()->activeSelf());
  EXPECT_EQ(dialogueColor(), engine::Color(1, 0, 0));
  EXPECT_EQ(nameLabel()->color(), engine::Color(1, 0, 0));
  EXPECT_TRUE(logged("Change FullLabel_hexColor >> #ff0000"));

  row("3", "2");
  EXPECT_EQ(nameLabel()->text(), "Ken");
  EXPECT_EQ(dialogueColor(), engine::Color(0, 0, 1));
  // Speaker "3" has no portrait slot.
  for (const char* name : {"chara1", "chara2", "w_chara1", "w_chara2"}) EXPECT_FALSE(slot(name)->activeSelf());

  // An empty colour tries "b3b3b3", which does not parse: both colours stay.
  row("2", "");
  EXPECT_EQ(nameLabel()->text(), "Tomas");
  EXPECT_EQ(dialogueColor(), engine::Color(0, 0, 1));
  EXPECT_EQ(nameLabel()->color(), engine::Color(0, 0, 1));
  EXPECT_TRUE(logged("Don't Change FullLabel_hexColor >> b3b3b3"));
  EXPECT_TRUE(logged("Don't Change FullLabelEf_hexColor >> #b3b3b3"));

  // Narration: no name, white text, no plate.
  row("", "");
  EXPECT_EQ(nameLabel()->text(), "");
  EXPECT_FALSE(plate()->activeSelf());
  EXPECT_EQ(dialogueColor(), engine::Color::white());

  talk->portraits().txFullLabel->setText("x");
  talk->portraits().ResetTalkCommon_Label();
  EXPECT_EQ(talk->portraits().txFullLabel->text(), "");
  EXPECT_EQ(nameLabel()->color(), engine::Color::white());
}

TEST_F(CharaTest, APortraitFadesInAfterAPortraitlessRowAndStaysWhileTheFaceChanges) {
  row("", "");
  row("1", "2", "00", "3");
  ASSERT_TRUE(slot("chara1")->activeSelf());
  EXPECT_EQ(alpha("chara1"), 0.0f);
  EXPECT_EQ(picture("chara1", "body"), "chara/chara1/chara1_1");
  EXPECT_EQ(picture("chara1", "face"), "chara/chara1/chara1_face_03");
  EXPECT_EQ(slot("chara1")->localScale().x, 1.0f);
  EXPECT_EQ(dialogueLabel()->localPosition().x, 0.0f);
  EXPECT_FLOAT_EQ(dialogueLabel()->localPosition().y, -345.3f);
  frames(2);  // 0.1 s
  EXPECT_EQ(alpha("chara1"), 1.0f);
  EXPECT_TRUE(talk->portraits().bCharaFadeOutOn());

  // The same speaker and kind with another face: no fade, the face changes.
  row("1", "2", "1", "01");
  EXPECT_TRUE(slot("chara1")->activeSelf());
  EXPECT_EQ(alpha("chara1"), 1.0f);
  EXPECT_EQ(picture("chara1", "face"), "chara/chara1/chara1_face_01");

  // Kind "1" scales the normal slot down.
  row("1", "1");
  EXPECT_FLOAT_EQ(slot("chara1")->localScale().x, 0.7f);
}

TEST_F(CharaTest, AnotherSpeakerOrKindSwapsThePortraitAtOnce) {
  row("1", "2");
  frames(3);
  row("2", "2");
  EXPECT_FALSE(slot("chara1")->activeSelf());
  EXPECT_TRUE(slot("chara2")->activeSelf());
  EXPECT_EQ(alpha("chara2"), 1.0f);

  row("2", "3");
  frames(1);
  EXPECT_FALSE(slot("chara2")->activeSelf());
  EXPECT_TRUE(slot("w_chara2")->activeSelf());
  EXPECT_FLOAT_EQ(dialogueLabel()->localPosition().x, -61.8f);
}

TEST_F(CharaTest, ARowWithoutPortraitFadesThePortraitOutAndATalkEndHidesIt) {
  row("1", "2");
  frames(3);
  row("1", "");
  ASSERT_TRUE(slot("chara1")->activeSelf());
  frames(1);  // 0.02 s
  EXPECT_FALSE(slot("chara1")->activeSelf());
  EXPECT_EQ(alpha("chara1"), 0.0f);

  row("2", "2");
  frames(3);
  talk->endTalk();
  frames(1);
  EXPECT_FALSE(slot("chara2")->activeSelf());
  talk->initTalk();
  EXPECT_EQ(talk->portraits().strCharaPast(), "");
}

TEST_F(CharaTest, TheEyeBlinksEvery2To7SecondsUntilAFrameIsMissing) {
  row("1", "2");
  frames(1);
  GameCharaBlink* blink = slot("chara1")->getComponent<GameCharaBlink>();
  ASSERT_NE(blink, nullptr);
  EXPECT_EQ(picture("chara1", "eye"), "chara/chara1/chara1_eye_1");
  EXPECT_EQ(blink->frame(), 1);
  // Nothing closes before 2 s; by 7 s the eye has closed and opened again.
  seconds(1.9);
  EXPECT_EQ(blink->frame(), 1);
  bool closed = false;
  for (int i = 0; i < 110 && !closed; ++i) {
    frames(1);
    closed = blink->frame() > 1;
  }
  EXPECT_TRUE(closed);
  seconds(0.6);
  EXPECT_EQ(picture("chara1", "eye"), "chara/chara1/chara1_eye_1");
  EXPECT_TRUE(blink->running());

  // A new portrait on the slot restarts the blink with a fresh component.
  row("1", "2", "1", "03");
  frames(1);
  EXPECT_EQ(slot("chara1")->getComponents<GameCharaBlink>().size(), 1u);

  // chara2 has only frame 1: after the open time the eye is hidden.
  row("2", "2");
  frames(1);
  GameCharaBlink* single = slot("chara2")->getComponent<GameCharaBlink>();
  ASSERT_NE(single, nullptr);
  EXPECT_EQ(picture("chara2", "eye"), "chara/chara2/chara2_eye_1");
  seconds(7.1);
  EXPECT_FALSE(slot("chara2")->find("eye")->activeSelf());
  EXPECT_FALSE(single->running());
  // The next portrait in the slot shows its eye again.
  row("2", "2");
  EXPECT_TRUE(slot("chara2")->find("eye")->activeSelf());
}

}  // namespace
}  // namespace game::stage_testing
