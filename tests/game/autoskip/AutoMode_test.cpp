// The speed buttons of the talk window (Call_TextAuto 0, 1, 2 and 9) in and
// between talks, the typewriter speeds they set, and the auto timer that
// turns the page 1 s after each completed line.
#include "game/app/ui/MainEventSystem.h"
#include "tests/game/autoskip/AutoSkipSupport.h"

namespace game::stage_testing {
namespace {

using Mode = enumTextAutoMode;

TEST_F(AutoSkipTest, AutoWhileTypingTurnsEachPageOneSecondAfterTheLineCompletes) {
  startInTalk();
  ASSERT_EQ(talk->currentRow(), 1);
  ASSERT_TRUE(talk->typing());
  talk->Call_TextAuto(1);
  EXPECT_EQ(talk->autoSkip().AutoMode(), Mode::Auto);
  EXPECT_FLOAT_EQ(typingSpeed(), 0.05f);
  // Pressing the button sets a wait of 1.5 s, but completing a line replaces it with 1 s, and that
  // is the delay the page turn follows.
  EXPECT_FLOAT_EQ(talk->autoSkip().fTalkInterValQ(), 1.5f);
  EXPECT_EQ(talk->currentRow(), 1) << "a typing line is not cut short";

  for (int row : {1, 2}) {
    typeOut();
    EXPECT_TRUE(talk->autoSkip().autoTimerPending());
    EXPECT_FLOAT_EQ(talk->autoSkip().fTalkInterValQ(), 1.0f);
    // 0.9 s is just short of the delay, and the next 0.2 s carry it past 1 s.
    seconds(0.9);
    EXPECT_EQ(talk->currentRow(), row);
    seconds(0.2);
    EXPECT_EQ(talk->currentRow(), row + 1);
  }
  // The end row turns by itself too: the talk ends.
  typeOut();
  seconds(1.1);
  EXPECT_FALSE(talk->talking());
  EXPECT_TRUE(script->called("vir_EndTalkOption:s1"));
  EXPECT_EQ(talk->autoSkip().AutoMode(), Mode::Auto) << "the mode lasts for the scene";
}

TEST_F(AutoSkipTest, AutoOnACompletedLineGoesOnAtOnce) {
  startInTalk();
  // The first tap on a typing line only completes it, and the page stays.
  tap();
  ASSERT_FALSE(talk->typing());
  talk->Call_TextAuto(1);
  // No time has passed since the button, so this turn does not come from the timer.
  EXPECT_EQ(talk->currentRow(), 2);
}

TEST_F(AutoSkipTest, FastGoesOnAtOnceTypesQuicklyAndTurnsNoPageByItself) {
  startInTalk();
  talk->Call_TextAuto(2);
  EXPECT_EQ(talk->autoSkip().AutoMode(), Mode::Auto2);
  // Unlike button 1, this one leaves a line that is still typing and goes to the next row inside
  // the call.
  EXPECT_EQ(talk->currentRow(), 2);
  EXPECT_FLOAT_EQ(typingSpeed(), 0.017f);
  EXPECT_FLOAT_EQ(talk->autoSkip().fTalkInterValQ(), 0.5f);
  // "Second line": 11 characters at 0.017 s are typed in four frames.
  frames(4);
  EXPECT_FALSE(talk->typing());
  // Three times the auto delay, long enough for a timer to have shown itself.
  seconds(3);
  EXPECT_EQ(talk->currentRow(), 2);
  EXPECT_FALSE(talk->autoSkip().autoTimerPending());
}

TEST_F(AutoSkipTest, InstantTypesAlmostAtOnceAndKeepsTheMode) {
  startInTalk();
  talk->Call_TextAuto(9);
  // Button 9 changes only the speed and the wait. The mode stays None, so pages still turn by
  // tapping.
  EXPECT_EQ(talk->autoSkip().AutoMode(), Mode::None);
  EXPECT_FLOAT_EQ(typingSpeed(), 0.001f);
  EXPECT_FLOAT_EQ(talk->autoSkip().fTalkInterValQ(), 0.01f);
  EXPECT_EQ(talk->currentRow(), 1);
  // Two taps are needed: one completes the first line, which was already typing, and one turns the
  // page.
  tap();
  tap();
  ASSERT_EQ(talk->currentRow(), 2);
  EXPECT_FALSE(talk->typing()) << "the whole line is typed in the frame it started";
  EXPECT_EQ(shownText(), TalkManager::LineOf("Second line"));
}

TEST_F(AutoSkipTest, OnAnEndRowOnlyTheButtonSoundPlays) {
  for (int button : {1, 2, 9}) {
    startInTalk();
    // Each row takes two taps, one to complete it and one to turn, so four taps lead from row 1 to
    // row 3.
    for (int i = 0; i < 4; ++i) tap();
    ASSERT_EQ(talk->currentRow(), 3);
    ASSERT_EQ(talk->nextType(), enumTextNextType::End);
    talk->Call_TextAuto(button);
    EXPECT_EQ(talk->autoSkip().AutoMode(), Mode::None) << button;
    // Still the normal speed: neither 0.017 from button 2 nor 0.001 from button 9 was applied.
    EXPECT_FLOAT_EQ(typingSpeed(), 0.05f) << button;
    EXPECT_EQ(talk->currentRow(), 3) << button;
    EXPECT_TRUE(talk->talking()) << button;
  }
}

TEST_F(AutoSkipTest, BetweenTalksNoSpeedButtonDoesAnything) {
  startInTalk();
  // Three rows at two taps each, so the sixth tap ends the talk.
  for (int i = 0; i < 6; ++i) tap();
  ASSERT_FALSE(talk->talking());
  talk->autoSkip().AutoMode(Mode::Auto);
  // Mode and speed are set by hand to a pair that no button produces. Button 1 would keep Auto but
  // reset the speed, and the others would change the mode, so any effect shows.
  TypeTextComponentUtility::setChangeSpeedHub(*talk->text, "high", 0);
  for (int button : {0, 1, 2, 9}) {
    talk->Call_TextAuto(button);
    EXPECT_EQ(talk->autoSkip().AutoMode(), Mode::Auto) << button;
    EXPECT_FLOAT_EQ(typingSpeed(), TypeTextComponent::fHighSpeedText) << button;
    EXPECT_FALSE(talk->talking()) << button;
  }
}

TEST_F(AutoSkipTest, NormalInAutoGoesBackToTappingButAPendingTimerStillFiresOnce) {
  startInTalk();
  talk->Call_TextAuto(1);
  typeOut();
  ASSERT_TRUE(talk->autoSkip().autoTimerPending());
  // The line is complete and its timer is running. Neither this button nor the next turns the page
  // or cancels that timer.
  talk->Call_TextAuto(9);
  talk->Call_TextAuto(0);
  EXPECT_EQ(talk->autoSkip().AutoMode(), Mode::None);
  EXPECT_FLOAT_EQ(typingSpeed(), 0.05f);
  EXPECT_TRUE(talk->autoSkip().autoTimerPending());
  seconds(1.1);
  // The turn comes from the timer started in Auto, although the mode is None by now.
  EXPECT_EQ(talk->currentRow(), 2);
  typeOut();
  // With the mode at None a completed line starts no new timer, so the leftover turn happens only
  // once.
  EXPECT_FALSE(talk->autoSkip().autoTimerPending());
  seconds(2);
  EXPECT_EQ(talk->currentRow(), 2);
}

TEST_F(AutoSkipTest, TheAutoTimerDoesNothingWhileAutoReturnIsSet) {
  startInTalk();
  talk->autoSkip().bAutoReturn = true;
  talk->Call_TextAuto(1);
  typeOut();
  seconds(1.5);
  EXPECT_EQ(talk->currentRow(), 1);
  // The timer ran its course without turning the page. It was used up, not postponed until the
  // flag is cleared.
  EXPECT_FALSE(talk->autoSkip().autoTimerPending());
}

TEST_F(AutoSkipTest, AutoWaitsForThePlayerOnARowWithoutText) {
  startInTalk();
  talkTo("s-quiet");
  talk->Call_TextAuto(1);
  typeOut();
  seconds(1.1);
  ASSERT_EQ(talk->currentRow(), 13);
  // The timer starts when a line completes, and a row without text has no line to complete.
  EXPECT_FALSE(talk->autoSkip().autoTimerPending());
  seconds(3);
  EXPECT_EQ(talk->currentRow(), 13);
  EXPECT_EQ(talk->autoSkip().AutoMode(), Mode::Auto);
  // One tap is enough here, because there is no typing to finish first.
  tap();
  EXPECT_EQ(talk->currentRow(), 14);
}

TEST_F(AutoSkipTest, AutoWaitsAtAQuestion) {
  startInTalk();
  talkTo("s-ask");
  talk->Call_TextAuto(1);
  typeOut();
  seconds(1.1);
  ASSERT_EQ(talk->currentRow(), 17);
  ASSERT_EQ(talk->nextType(), enumTextNextType::Select);
  // The question itself is still typed out, so the timer starts and runs out within the next 3 s.
  typeOut();
  seconds(3);
  EXPECT_EQ(talk->currentRow(), 17) << "the auto tap on a question row does nothing";
  EXPECT_EQ(talk->autoSkip().AutoMode(), Mode::Auto);
}

TEST_F(AutoSkipTest, ModeNamesAndLeavingSkip) {
  // Names match by exact case and anything else gives None. "Skip" does too, so that mode cannot
  // be reached by name.
  const std::pair<std::string, Mode> names[] = {
      {"Auto", Mode::Auto}, {"Auto2", Mode::Auto2}, {"", Mode::None}, {"auto", Mode::None}, {"Skip", Mode::None}};
  for (const auto& [text, mode] : names) EXPECT_EQ(TalkAutoSkip::chkEnumTextAutoMode(text), mode) << text;

  startInTalk();
  // Skip is never entered by the engine; a stage script that put the talk
  // there switched the taps off. Any way out gives them back.
  talk->autoSkip().AutoMode(Mode::Skip);
  // Changing the mode by hand does not touch the taps, so the test switches them off itself to
  // complete the state.
  MainEventSystem::TapEnabled(false);
  talk->Call_TextAuto(1);
  EXPECT_EQ(talk->autoSkip().AutoMode(), Mode::Skip) << "speed buttons 1, 2 and 9 do nothing in Skip";
  EXPECT_FALSE(MainEventSystem::TapEnabled());
  // Button 0 is the one that works in Skip, and leaving the mode has to restore the taps as well,
  // or the player could not go on.
  talk->Call_TextAuto(0);
  EXPECT_EQ(talk->autoSkip().AutoMode(), Mode::None);
  EXPECT_TRUE(MainEventSystem::TapEnabled());

  talk->autoSkip().AutoMode(Mode::Skip);
  MainEventSystem::TapEnabled(false);
  // The second way out: from Skip this goes to Auto rather than None, and it must restore the taps
  // just the same.
  talk->autoSkip().changeAutoMode();
  EXPECT_EQ(talk->autoSkip().AutoMode(), Mode::Auto);
  EXPECT_TRUE(MainEventSystem::TapEnabled());
  EXPECT_EQ(talk->soundCues().emAutoMode, Mode::Auto) << "the sound cues follow the mode";
}

TEST_F(AutoSkipTest, SpeedButtonsReachTheTalkEngineByMessage) {
  startInTalk();
  // The method is found by its name as text and takes the button number as the argument, so
  // renaming it would break senders without a compile error.
  engine().send(*engine().find("SceneManager"), "Call_TextAuto", 2);
  EXPECT_EQ(talk->autoSkip().AutoMode(), Mode::Auto2);
  EXPECT_EQ(talk->currentRow(), 2);
}

}  // namespace
}  // namespace game::stage_testing
