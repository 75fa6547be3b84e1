#pragma once
// The talk engine's questions and the power gauge. A question row opens the
// question menu with one bar per answer (check marks on answers tried
// before); the pick plays the bars' tweens, then carries the answer out: the
// talk goes on at the answer's next tag. The answer marks (strAnserFlg)
// lead to the merge tag once every answer was tried. A question row's damage
// and the wrong answers fill the power gauge; a full gauge is game over.
//
// TalkManager owns one of these and forwards the operations the stage
// scripts call (setGuageTikaTika, setGuageTrue, setGuageWrong); the scene's
// answer bars send "setQuestionAns" to the talk manager. Timers run on the
// talk manager's scheduler, so they stop with it.
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Graphic;
class Image;
}  // namespace engine

namespace game {

class TalkManager;

class TalkQuestions {
 public:
  static constexpr std::string_view kQuestionMenuTemplate = "Game/QuestionMenu";
  static constexpr std::string_view kGameOverBlackTemplate = "Effect/GameOverBlack";
  static constexpr std::string_view kPenaltyTemplate = "Effect/penalty";
  static constexpr std::string_view kGameOverTalk = "s99";
  static constexpr std::string_view kGaugeBlink = "gaugeEffect";
  static constexpr int kAnswerBars = 6;
  // From the pick to the other bars' tweens, and on to carrying the answer out.
  static constexpr double kAnswerTweenWait = 0.1;
  static constexpr double kAnswerDataSetWait = 0.8;
  // From a wrong answer to its damage becoming final.
  static constexpr double kWrongAnswerWait = 3.5;
  // From a pick to the damage of the question row.
  static constexpr double kPickDamageWait = 1.0;

  explicit TalkQuestions(TalkManager& talk) : talk_(talk) {}
  TalkQuestions(const TalkQuestions&) = delete;
  TalkQuestions& operator=(const TalkQuestions&) = delete;

  // The black cover of a lost game, put up with the game-over talk; the
  // game-over screen takes it away.
  engine::Ref<engine::GameObject> gameOverBalck;

  // --- asking and picking ---
  void chkQuestion(const std::string& answers, const std::string& questionText, const std::string& questionCommand,
                   const std::string& nextTag);
  // A tap on answer bar "1".."6".
  void setQuestionAns(const std::string& answer);
  // At the tap on an end row: every answer tried and a merge tag known
  // jumps to the merge tag (true when it did).
  bool chkGouryu();
  // The menu's height by the number of answers (2: y 90, 3: 140, 4: 190).
  // Six answers do not fit between the header and the talk window's speed
  // buttons at the template's spacing: their bars are drawn closer and
  // slimmer instead.
  static void chkQuestionPos(engine::GameObject& menu, int answerCount);
  // Unchanged when not empty, otherwise one "0" per answer of the question.
  std::string initAnserFlg(const std::string& marks) const;
  // Character `answer` (1-based) becomes "1" when it is "0".
  static std::string setStatusChage(const std::string& marks, int answer);
  // The mark key: "Playing.Answer." + stage script name + "." + talk name.
  std::string PrefsAnswerKey() const;

  // --- the power gauge ---
  // Arms a pending damage, shown blinking on the bar. Arming again before
  // the pending damage is confirmed or reverted replaces it, so the bar
  // never shows more than one round's damage as pending.
  void setGuageTikaTika(float damage);
  void setGuageTrue();
  void setGuageWrong(const std::string& talkTag);
  // After a continue: arms again the damage that was pending when the game
  // was lost. A round arms its damage at its first question; the continue
  // resumes at the question that was asked last, often a later one, and
  // without this a wrong answer there would cost nothing.
  void rearmLostRound();
  // The question row's damage cell (or `damage`) added to the gauge after
  // the pick's wait.
  void setDamageGuage(const std::string& damage);
  void ctrlPower();
  // A full gauge sets the talk manager's bGameOver.
  void setChkPower();

  // --- what the question left (read by the screen effects, the headless
  // player and the tests) ---
  // The open question menu; null when none is open.
  engine::GameObject* goQuestionMenu() const { return goQuestionMenu_.get(); }
  // The answer marks of the question: "1" for each answer tried.
  const std::string& strAnserFlg() const { return strAnserFlg_; }
  void clearAnserFlg() { strAnserFlg_.clear(); }
  // The damage of the last pick and the gauge before it.
  const std::string& stDamageCommand() const { return stDamageCommand_; }
  void setDamageCommand(const std::string& damage) { stDamageCommand_ = damage; }
  float fNowPower() const { return fNowPower_; }
  void setNowPower(float power) { fNowPower_ = power; }
  // The damage a blinking gauge shows until it is confirmed or reverted.
  float fHaveDamegeValue() const { return fHaveDamegeValue_; }
  const std::array<std::string, kAnswerBars>& AnswerNextCommond() const { return AnswerNextCommond_; }
  const std::array<std::string, kAnswerBars>& AnswerParameter() const { return AnswerParameter_; }
  bool bMovePosition() const { return bMovePosition_; }
  // The merge tag ("" until a question with one is asked).
  const std::string& strGouryuTag() const { return strGouryuTag_; }
  // The check marks of the question asked: character n-1 is "1" when answer
  // n carries one; and the marks kept for each mark key this scene.
  const std::string& sAnswerTempData() const { return sAnswerTempData_; }
  const std::map<std::string, std::string>& AnswerKey() const { return AnswerKey_; }

 private:
  // The six bars closer and slimmer, so that all fit (chkQuestionPos).
  static void compactBars(engine::GameObject& menu);
  void CreateAnswerText(const std::string& answers, const std::string& nextCommands);
  bool Answer_Check(int answer);
  void Set_AnswerBar(int answer, const std::string& answerText, const std::string& parameter);
  void Save_AnswerData(int answer, char mark);
  void Load_AnswerData();
  void AnswerText_View();
  void chkQuestionPos(int answerCount);
  void setQuestionAns_DataSet(const std::string& answer);
  // The number of answers of the open question (an answer may be only a
  // parameter and have no text).
  int answerCount() const { return askedAnswers_; }
  void carryOutAnswer(int answer);
  // While a question menu is open the talk window takes no taps (a tap on
  // it does nothing then), so that the bars below it can be tapped: the
  // pictures and labels of the window's tap handler stop being raycast
  // targets, and those are given back when the menu closes.
  void setTalkWindowTapTarget(bool takesTaps);
  // Restarts (playing) or pauses the pre-made tween `id` in the object's tree.
  void setAuthoredTweenPlaying(engine::GameObject* object, std::string_view id, bool playing);
  void setGaugeFill(engine::Image* gauge, float fill);
  engine::Image* gaugeEXP() const;
  engine::Image* gaugeEXPhide() const;
  void applyWrongAnswer(const std::string& talkTag);
  // One log line naming the question row's cell; the question is not asked.
  void questionFault(int column, const std::string& what);

  TalkManager& talk_;
  engine::Ref<engine::GameObject> goQuestionMenu_;
  std::array<std::string, kAnswerBars> AnswerNextCommond_;
  std::array<std::string, kAnswerBars> strAnswerTextSplit_;
  std::array<std::string, kAnswerBars> AnswerParameter_;
  // The answers asked last, the question's text and command kept with them.
  std::string strQuestionTag_;
  std::string strQuestionText_;
  std::string strQuestionCommond_;
  bool AnswerReply_ = false;
  float fPositionY_ = 0;
  bool bMovePosition_ = false;
  std::string strGouryuTag_;
  bool bFirstChkDone_ = false;
  std::string sAnswerTempData_;
  // The talk name the check marks are stored under.
  std::string sAnswerSelectCommandName_;
  std::map<std::string, std::string> AnswerKey_;
  float fHaveDamegeValue_ = 0;
  // The pending damage that filled the bar, kept for the continue.
  float lostRoundDamage_ = 0;
  std::string strAnserFlg_;
  float fNowPower_ = 0;
  std::string stDamageCommand_;
  int askedAnswers_ = 0;
  std::vector<engine::Ref<engine::Graphic>> talkWindowTapTargets_;
};

}  // namespace game
