// Questions asked inside talks on the fixture stage 5-1: the menu and its
// bars, picking through the normal hit testing, the stage hooks, the answer
// and check marks, the merge tag, the power gauge and game over, and the
// faults of question rows.
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/AuthoredTween.h"
#include "engine/ui/Image.h"
#include "game/effects/EffectManager.h"
#include "tests/game/stage/StageTestSupport.h"

namespace game::stage_testing {
namespace {

// Records the question hooks; takes the answers over when asked to.
class QuestionStage : public RecordingStage {
 public:
  // typeName() matches the class name, while the entry in the stage registry uses the key
  // "Stg_5_1".
  std::string_view typeName() const override { return "QuestionStage"; }
  bool takeAnswers = false;

  void vir_setQuestionAns(const std::string& answer) override { calls.push_back("vir_setQuestionAns:" + answer); }
  // Keeps empty slots visible, because each tag is followed by its own comma: three next tags and
  // three empty ones become "q1,q2,q3,,,,". A null list is written as "none", so it can't be
  // confused with an empty list, which adds nothing after the answer.
  bool vir_selectQuestionAnsOpt(const std::string& answer, const std::vector<std::string>* nextCommands) override {
    std::string entry = "vir_selectQuestionAnsOpt:" + answer + ":";
    if (!nextCommands) {
      entry += "none";
    } else {
      for (const std::string& tag : *nextCommands) entry += tag + ",";
    }
    calls.push_back(entry);
    // True means that the stage has dealt with the answer itself. The engine then starts no answer
    // talk and records no check mark, though the menu still closes.
    return takeAnswers;
  }
};

class QuestionTest : public StageTest {
 protected:
  QuestionTest() {
    // Must come before startGame(), so that the stage script made for 5-1 is the recording one.
    // The destructor removes the entry, since the registry is reached through instance() and isn't
    // owned by the fixture.
    StageScriptRegistry::instance().add<QuestionStage>("Stg_5_1");
    appManager->iPlayingChap = 5;
    appManager->iPlayingStg = 1;
    engine::GameObject* sound = engine().createObject("AudioManager");
    // The audio object is created outside the game scene, so it needs this mark to survive the
    // load in startGame() and keep `audio` valid.
    engine().dontDestroyOnLoad(*sound);
    audio = sound->addComponent<AudioManager>();
    frames(1);
  }
  ~QuestionTest() override { StageScriptRegistry::instance().remove("Stg_5_1"); }

  // Brings the game to a point where no talk is running, so a test can ask its own question. It
  // returns void because ASSERT_NE needs that. The typing has to finish first, as the tap is meant
  // to end the talk and not to complete its text.
  void start() {
    startGame();
    stage = engine().find("SceneManager")->getComponent<QuestionStage>();
    ASSERT_NE(stage, nullptr);
    finishTyping();
    tap();  // "s1-e" ends
  }
  void ask(const std::string& tag) {
    talk->ctrAdvTalk(tag, -1);
    frames(1);
  }
  // Fetched anew on each call, because a menu is destroyed after a pick and a later question
  // builds another. Don't keep the pointer across a pick; null means that no question is open.
  engine::GameObject* menu() { return talk->questions().goQuestionMenu(); }
  engine::GameObject* bar(int n) { return menu() ? menu()->find("Ans" + std::to_string(n)) : nullptr; }
  // Returns six values whatever the question holds. A hidden bar, a missing bar and a missing menu
  // all give false.
  std::vector<bool> barsShown() {
    std::vector<bool> shown;
    for (int n = 1; n <= 6; ++n) shown.push_back(bar(n) && bar(n)->activeSelf());
    return shown;
  }
  // Taps bar n's button as a player would: the point must reach it.
  void tapBar(int n) {
    // The button has the same name as the bar around it, so "Ans2" is looked up inside "Ans2".
    engine::GameObject* button = bar(n) ? bar(n)->find("Ans" + std::to_string(n)) : nullptr;
    ASSERT_NE(button, nullptr);
    engine::Vec2 centre;
    // Adds a quarter of each of the four corners, which gives their average: x values 0, 0, 100
    // and 100 lead to 50.
    for (const engine::Vec2& c : button->worldCorners()) centre += c / 4.0f;
    engine::InputSystem& input = engine().input();
    engine::GameObject* hit = input.hitTest(centre);
    // Compares the handler of the object hit, not the object itself, with the button. Checking
    // before the press makes a covered bar fail here with the path of what covers it, and not
    // later as an answer that never came.
    ASSERT_EQ(input.handlerFor(hit), button) << "bar " << n << " is covered by " << (hit ? hit->path() : "nothing");
    // Press and release each get a frame of their own.
    input.pointerDown(centre);
    frames(1);
    input.pointerUp(centre);
    frames(1);
  }
  // Plays the answer's talk out to its end row and taps it.
  void endAnswerTalk() {
    finishTyping();
    tap();
  }
  // The first tween with the id decides. False stands for a stopped tween, for one whose tween()
  // is still null and for an id that isn't found.
  bool tweenPlaying(engine::GameObject* object, const std::string& id) {
    for (engine::AuthoredTween* t : object->getComponentsInChildren<engine::AuthoredTween>(true)) {
      if (t->id == id) return t->tween() && t->tween()->isPlaying();
    }
    return false;
  }
  // The gauge is made of two images. exp() shows pending damage at once, while expHide() holds the
  // damage that has become final: after arming with 0.3, exp() reads 0.3 and expHide() stays at 0
  // until the wrong answer has run its 3.5 seconds.
  engine::Image* exp() { return game->goEXP.get(); }
  engine::Image* expHide() { return game->goEXPhide.get(); }
  // `mark` is the size of the history before the step under test, used as an index, so it holds
  // only while no older lines are dropped in between. Warnings don't count.
  int errorsSince(size_t mark) {
    int n = 0;
    const auto& history = engine::Log::history();
    for (size_t i = mark; i < history.size(); ++i) n += history[i].level == engine::LogLevel::Error;
    return n;
  }

  // Null until start() has loaded the scene. The object belongs to the engine, not to the fixture.
  QuestionStage* stage = nullptr;
  AudioManager* audio = nullptr;
};

TEST_F(QuestionTest, MenuHeightBarsAndTextsFollowTheQuestionRow) {
  start();
  struct Case {
    const char* tag;
    std::vector<bool> shown;
    float y;
  };
  // The height follows the number of answers, 140 for three and 90 for two, unless the row brings
  // its own. "s-low" has three answers like "s-ask" but sits at -120.
  const Case cases[] = {
      {"s-ask", {true, true, true, false, false, false}, 140},
      {"s-low", {true, true, true, false, false, false}, -120},  // "*-120" wins over the height of 3
      {"s-dmg", {true, true, false, false, false, false}, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    ask(c.tag);
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(menu()->parent(), game->GetPanel(InstPosPanel::Panel_GameUIlMiddle));
    EXPECT_EQ(barsShown(), c.shown);
    EXPECT_FLOAT_EQ(menu()->anchoredPosition().y, c.y);
    EXPECT_FALSE(talk->questions().bMovePosition());
    EXPECT_FALSE(scenePath("/Canvas/Panel_GameUIlBottom/TalkUI/Tap")->activeSelf());
    EXPECT_FALSE(scenePath("/Canvas/Panel_GameUIlBottom/TalkUI/skip")->activeSelf());
    // Removes the open menu and lets a frame pass, so the next case is measured on a menu built
    // for its own row.
    menu()->destroy();
    frames(1);
  }
  ask("s-ask");
  // The parameter in braces stays out of the bar's text.
  EXPECT_EQ(bar(2)->find("QuestionText")->getComponent<engine::Label>()->text(), "Bob");
  // The answer arrays count from 0 while the bars count from 1: bar 2 has its parameter at index
  // 1, braces included, and bar 3 has its next tag at index 2. An answer without a parameter holds
  // an empty text.
  EXPECT_EQ(talk->questions().AnswerParameter()[1], "{motive}");
  EXPECT_EQ(talk->questions().AnswerParameter()[0], "");
  EXPECT_EQ(talk->questions().AnswerNextCommond()[2], "q3");
  EXPECT_EQ(talk->strRetrunTag, "s-ask");
  // One digit for each answer of the question, here three, and "0" means not picked yet.
  EXPECT_EQ(talk->questions().strAnserFlg(), "000");
}

TEST_F(QuestionTest, APickRunsTheHooksInOrderThenTheAnswersTalk) {
  start();
  ask("s-ask");
  tapBar(2);
  EXPECT_EQ(talk->questions().strAnserFlg(), "010");
  EXPECT_TRUE(stage->called("vir_setQuestionAns:2"));
  talk->questions().setQuestionAns("1");  // a second pick before the menu closes
  // The first pick turned "000" into "010". The second changes neither the digits nor the number
  // of hook calls, so a double tap can't count as two answers.
  EXPECT_EQ(talk->questions().strAnserFlg(), "010");
  EXPECT_EQ(stage->count("vir_setQuestionAns"), 1);
  seconds(0.1);
  // While the menu is closing, the picked bar shakes and the other bars play their colour tweens.
  // The answer itself is carried out only after that, which is why the second hook has no call
  // yet.
  EXPECT_TRUE(tweenPlaying(bar(2), "doorshake"));
  EXPECT_TRUE(tweenPlaying(bar(1), "btnColor1"));
  EXPECT_TRUE(tweenPlaying(bar(3), "btnColor3"));
  EXPECT_FALSE(tweenPlaying(bar(2), "btnColor2"));
  EXPECT_EQ(stage->count("vir_selectQuestionAnsOpt"), 0);
  seconds(0.8);
  EXPECT_EQ(menu(), nullptr);
  std::vector<std::string> hooks;
  for (const std::string& c : stage->calls) {
    if (c.rfind("vir_", 0) == 0 && c.find("Question") != std::string::npos) hooks.push_back(c);
  }
  // The option hook runs twice for one pick: first with the number of the answer and the next tags
  // of all six slots, then with the chosen tag "q2" and no list.
  EXPECT_EQ(hooks, (std::vector<std::string>{"vir_setQuestionAns:2", "vir_selectQuestionAnsOpt:2:q1,q2,q3,,,,",
                                             "vir_selectQuestionAnsOpt:q2:none"}));
  EXPECT_EQ(talk->stTalkTagName, "q2");
  finishTyping();
  EXPECT_EQ(shownText(), TalkManager::LineOf("Not Bob."));
  // The talk window takes taps again.
  EXPECT_TRUE(scenePath("/Canvas/Panel_GameUIlBottom/TalkUI/TalkWindow")->getComponent<engine::Image>()->raycastTarget());
}

TEST_F(QuestionTest, AStageThatTakesTheAnswerStopsTheEngine) {
  start();
  stage->takeAnswers = true;
  ask("s-ask");
  tapBar(3);
  seconds(1);
  EXPECT_EQ(menu(), nullptr);
  // The true result of the first call ends the matter, so the second call, with the tag "q3", is
  // never made and the current talk stays "s-ask".
  EXPECT_EQ(stage->count("vir_selectQuestionAnsOpt"), 1);
  EXPECT_EQ(talk->stTalkTagName, "s-ask");
  // No check mark was recorded either: that is the default answer's part.
  EXPECT_TRUE(talk->questions().AnswerKey().empty());
}

TEST_F(QuestionTest, ACheckMarkShowsOnTheNextAskingOfTheSameTalk) {
  start();
  ask("s-ask");
  EXPECT_EQ(talk->questions().sAnswerTempData(), "0000");
  tapBar(2);
  seconds(1);
  // The key joins chapter, stage and question tag. Its digits go by bar, so picking bar 2 turns
  // "0000" into "0100", and the next asking shows the check on bar 2 alone.
  EXPECT_EQ(talk->questions().AnswerKey().at("Playing.Answer.5-1.s-ask"), "0100");
  endAnswerTalk();
  EXPECT_FALSE(talk->talking());
  ask("s-ask");
  std::vector<bool> checks;
  for (int n = 1; n <= 3; ++n) checks.push_back(bar(n)->find("chk")->activeSelf());
  EXPECT_EQ(checks, (std::vector<bool>{false, true, false}));
  // The saved-data store's text for the key is read first.
  tapBar(1);
  seconds(1);
  endAnswerTalk();
  // This text marks bar 3 only, although bar 2 was picked before. Bar 2 losing its check shows
  // that the stored text replaces the remembered marks and isn't merged with them.
  prefsManager->SetString("Playing.Answer.5-1.s-ask", "0010");
  ask("s-ask");
  EXPECT_FALSE(bar(2)->find("chk")->activeSelf());
  EXPECT_TRUE(bar(3)->find("chk")->activeSelf());
}

TEST_F(QuestionTest, EveryAnswerTriedLeadsToTheMergeTagAtTheEndOfTheAnswersTalk) {
  start();
  ask("s-merge");
  EXPECT_EQ(bar(1)->find("QuestionText")->getComponent<engine::Label>()->text(), "Knife");
  EXPECT_EQ(talk->questions().strGouryuTag(), "sg1");
  const int picks[] = {2, 1, 3};
  // The digits add up over repeated askings and are placed by bar, not by order of picking: 2, 1,
  // 3 gives 010, 110, 111. The first two answer talks lead back to the question; the third
  // completes the row of ones and leads to "sg1".
  const char* marks[] = {"010", "110", "111"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(picks[i]);
    ASSERT_NE(menu(), nullptr);
    tapBar(picks[i]);
    EXPECT_EQ(talk->questions().strAnserFlg(), marks[i]);
    seconds(1);
    endAnswerTalk();  // back to the question, or on to the merge tag
    frames(1);
  }
  EXPECT_EQ(menu(), nullptr);
  EXPECT_EQ(talk->questions().strAnserFlg(), "");
  finishTyping();
  EXPECT_EQ(shownText(), TalkManager::LineOf("Every answer was tried."));
  // Another question clears the marks it finds.
  ask("s-ask");
  EXPECT_EQ(talk->questions().strAnserFlg(), "000");
}

TEST_F(QuestionTest, ArmingThenARightAnswerClearsTheGauge) {
  start();
  talk->setGuageTikaTika(0.3f);
  EXPECT_FLOAT_EQ(exp()->fillAmount(), 0.3f);
  EXPECT_TRUE(tweenPlaying(&exp()->gameObject(), "gaugeEffect"));
  seconds(1);
  talk->setGuageTrue();
  EXPECT_FLOAT_EQ(exp()->fillAmount(), 0.0f);
  EXPECT_FALSE(tweenPlaying(&exp()->gameObject(), "gaugeEffect"));
  // The gauge effect works on the colour of the bar, so clearing has to bring back plain white as
  // well as stop the tween.
  EXPECT_EQ(exp()->color(), (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(talk->questions().fHaveDamegeValue(), 0.0f);
}

TEST_F(QuestionTest, AWrongAnswerMakesThePendingDamageFinalAfterThreeAndAHalfSeconds) {
  start();
  talk->setGuageTikaTika(0.3f);
  talk->setGuageWrong("s4");
  EXPECT_FALSE(tweenPlaying(&exp()->gameObject(), "gaugeEffect"));
  // 3.4 and 0.1 seconds enclose the delay from both sides: nothing is final and no talk runs just
  // before 3.5 seconds, and both have happened at that point.
  seconds(3.4);
  EXPECT_FLOAT_EQ(expHide()->fillAmount(), 0.0f);
  EXPECT_FALSE(talk->talking());
  seconds(0.1);
  EXPECT_FLOAT_EQ(expHide()->fillAmount(), 0.3f);
  EXPECT_FLOAT_EQ(exp()->fillAmount(), 0.3f);
  EXPECT_FALSE(talk->bGameOver);
  EXPECT_EQ(talk->stTalkTagName, "s4");
  // Without a talk the window closes and the move bar comes back.
  finishTyping();
  tap();
  talk->setGuageTikaTika(0.3f);
  talk->setGuageWrong("");
  seconds(3.5);
  EXPECT_FALSE(scenePath("/Canvas/Panel_GameUIlBottom/TalkUI")->activeSelf());
  EXPECT_TRUE(talk->goMove->activeSelf());
  // Final damage adds up over wrong answers: 0.3 from the first and 0.3 from the second make 0.6.
  EXPECT_FLOAT_EQ(expHide()->fillAmount(), 0.6f);
}

TEST_F(QuestionTest, AWrongAnswerThatFillsTheBarStartsTheGameOverTalk) {
  start();
  audio->PlayBGMName("BGM/tension");
  // 0.7 already filled and 0.3 pending make exactly 1.0, which counts as full. The talk "s4"
  // passed with the wrong answer gives way to the game over talk "s99".
  exp()->setFillAmount(0.7f);
  talk->setGuageTikaTika(0.3f);
  talk->setGuageWrong("s4");
  seconds(3.5);
  EXPECT_TRUE(talk->bGameOver);
  EXPECT_EQ(talk->stTalkTagName, "s99");
  EXPECT_EQ(talk->strAudioTmp, "BGM/tension");
  ASSERT_NE(talk->questions().gameOverBalck.get(), nullptr);
  EXPECT_EQ(talk->questions().gameOverBalck->parent(), game->GetPanel(InstPosPanel::Panel_GameUIlMiddle));
  finishTyping();
  EXPECT_EQ(shownText(), TalkManager::LineOf("It is over."));
}

TEST_F(QuestionTest, TheMissEffectRunsThePowerCheckOfTheTalkEngine) {
  start();
  talk->questions().setDamageCommand("0.1");
  talk->GC_EffectManager->setDispEffect("miss");
  EXPECT_FALSE(talk->bGameOver);
  // The same damage command and effect now meet a full bar. The result is read straight after the
  // call, with no frame in between, so the check runs inside setDispEffect.
  exp()->setFillAmount(1.0f);
  talk->questions().setDamageCommand("0.1");
  talk->GC_EffectManager->setDispEffect("miss");
  EXPECT_TRUE(talk->bGameOver);
}

TEST_F(QuestionTest, TheDamageOfTheQuestionRowIsAddedOneSecondAfterAnyPick) {
  start();
  ask("s-dmg");
  // Set before the tap, because the pick keeps the current fill in fNowPower and the damage is
  // added to it a second later: 0.25 + 0.1 = 0.35. In the second round 0.9 + 0.1 fills the bar.
  exp()->setFillAmount(0.25f);
  tapBar(2);
  EXPECT_EQ(talk->questions().stDamageCommand(), "0.1");
  EXPECT_FLOAT_EQ(talk->questions().fNowPower(), 0.25f);
  EXPECT_NE(game->GetPanel(InstPosPanel::Panel_GameUIlMiddle)->find("penalty(Clone)"), nullptr);
  seconds(0.9);
  EXPECT_FLOAT_EQ(exp()->fillAmount(), 0.25f);
  seconds(0.1);
  EXPECT_FLOAT_EQ(exp()->fillAmount(), 0.35f);
  EXPECT_FALSE(talk->bGameOver);
  // A full bar after the damage is game over.
  seconds(1);
  endAnswerTalk();
  ask("s-dmg");
  exp()->setFillAmount(0.9f);
  tapBar(1);
  seconds(1);
  EXPECT_TRUE(talk->bGameOver);
}

TEST_F(QuestionTest, BadQuestionRowsLogOneLineAndTheGameGoesOn) {
  start();
  // A next tag that does not begin with "q": no menu, the row waits as a
  // question row and the skip button stays, so the block can be skipped.
  size_t mark = engine::Log::history().size();
  ask("s-badq");
  EXPECT_EQ(menu(), nullptr);
  EXPECT_EQ(errorsSince(mark), 1);
  EXPECT_TRUE(engine::Log::containsSince(mark, "table CsvJP/MainStory/5-1, row 13, cell 6 ::: the next tag \"s-tail\""));
  EXPECT_EQ(talk->nextType(), enumTextNextType::Select);
  EXPECT_TRUE(scenePath("/Canvas/Panel_GameUIlBottom/TalkUI/skip")->activeSelf());
  // The row is still the current one after the fault, so skipping from it reaches the end row "e"
  // and the talk can be closed normally.
  talk->skipTalk(talk->currentRow());
  frames(1);
  EXPECT_EQ(talk->currentTag(), "e");
  finishTyping();
  tap();
  EXPECT_FALSE(talk->talking());
  // An answer whose next tag names no talk: one line, the exploration back.
  ask("s-badans");
  // Taken again after the question is asked, so only lines caused by the pick are counted.
  mark = engine::Log::history().size();
  tapBar(2);
  seconds(1);
  EXPECT_EQ(errorsSince(mark), 1);
  EXPECT_TRUE(engine::Log::containsSince(mark, "no talk >> q9"));
  EXPECT_FALSE(talk->talking());
  EXPECT_TRUE(talk->goMove->activeSelf());
  ask("s-ask");
  EXPECT_NE(menu(), nullptr);
}

}  // namespace
}  // namespace game::stage_testing
