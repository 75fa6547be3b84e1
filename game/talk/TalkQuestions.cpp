// The talk engine's questions asked inside talks (the question menu, its answer
// bars and check marks, the answer marks and the merge tag) and the power
// gauge that picking answers fills.
#include "game/talk/TalkQuestions.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/AuthoredTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/app/GlobalData.h"
#include "game/app/PPManager.h"
#include "game/audio/AudioManager.h"
#include "game/scenario/TalkCellGrammar.h"
#include "game/scenario/TalkColumns.h"
#include "game/scenario/TalkTable.h"
#include "game/talk/TalkManager.h"
#include "game/util/StringUtil.h"
#include "game/util/uGUITools.h"

namespace game {

namespace {

constexpr std::string_view kChannel = "talk";
constexpr std::string_view kBarLogLine = "======Set_AnswerBar======";
constexpr std::string_view kNoMarks = "0000";

// Without an AudioManager the call does nothing, so callers need no check of their own. With
// registerFirst the name goes to _SetData_SE before _Play; of the sounds here, "gensyou" is played
// that way, "list_in" and "button" are not.
void playSound(const std::string& name, bool registerFirst) {
  AudioManager* audio = AudioManager::instance();
  if (!audio) return;
  if (registerFirst) audio->_SetData_SE(name);
  audio->_Play(name);
}

// The same name serves twice in the menu template: the bar "Ans3" is a child of the menu, and its
// button is again called "Ans3" inside the bar (Set_AnswerBar).
std::string barName(int answer) { return "Ans" + std::to_string(answer); }

// "1".."6" as the answer number; 0 for anything else.
int answerNumber(const std::string& text) {
  // The length is tested first, so text[0] is read for one-character texts alone. '0' + 6 is '6',
  // so "3" gives 3, while "", "7" and "12" give 0.
  if (text.size() != 1 || text[0] < '1' || text[0] > '0' + TalkQuestions::kAnswerBars) return 0;
  return text[0] - '0';
}

}  // namespace

// --- asking ---

void TalkQuestions::chkQuestion(const std::string& answers, const std::string& questionText,
                              const std::string& questionCommand, const std::string& nextTag) {
  // An open menu blocks a second one, so calling this again for the same row while the player is
  // choosing changes nothing.
  if (goQuestionMenu_ || answers.empty()) return;
  // A question that cannot be asked is found before any of the asking
  // happens: its row then waits as a question row with the skip button
  // left as it was, so that the player can skip the block.
  CellParse<NextTag> next = parseNextTag(nextTag, true);
  if (!next) return questionFault(TalkColumns::Index_NextTag, next.reason());
  if (next->kind != NextTagKind::Question) {
    return questionFault(TalkColumns::Index_NextTag, "the next tag \"" + nextTag + "\" of a question must begin with \"q\"");
  }
  CellParse<QuestionCell> question = parseQuestion(answers);
  if (!question) return questionFault(TalkColumns::Index_Question, question.reason());
  if (next->answerTags.size() < question->answers.size()) {
    // Asked all the same: an answer without a tag goes on with the next row.
    std::string place = talk_.AdvCsvData ? talk_.AdvCsvData->grid().where(talk_.AdvtalkIndex, TalkColumns::Index_NextTag) : "the question row";
    engine::Log::warning(kChannel, place + " ::: " + std::to_string(question->answers.size()) + " answers but " +
                                       std::to_string(next->answerTags.size()) + " next tags in \"" + nextTag +
                                       "\"; the others go on with the next row");
  }
  // The menu is made before any member changes. When it fails, the marks, the skip button and the
  // answers of the question before are all still as they were.
  engine::GameObject* middle = talk_.middlePanel();
  engine::GameObject* menu = middle ? uGUITools::AddChildOriginal(talk_.engine(), middle, kQuestionMenuTemplate) : nullptr;
  if (!menu) {
    // The resource store has named the missing template.
    return questionFault(TalkColumns::Index_Question, "no question menu could be made");
  }
  goQuestionMenu_ = menu;
  // Asking the same answers cell again keeps the marks, which is how they add up over several
  // visits until chkGouryu finds them complete. A different cell starts afresh. The comparison
  // needs the old strQuestionTag_, so that member is set further down.
  if (answers != strQuestionTag_) strAnserFlg_.clear();
  // Opens picking again; setQuestionAns refuses further taps from the first valid pick until this
  // reset.
  AnswerReply_ = false;
  // Must run before AnswerText_View, because Set_AnswerBar reads the loaded check marks to show or
  // hide each bar's "chk".
  Load_AnswerData();
  talk_.setChildShown(talk_.goTalkUI.get(), "Tap", false);
  talk_.autoSkip().hideSkipButtons();
  playSound("list_in", false);
  // The height from the next tag is held back here and applied after AnswerText_View, since
  // chkQuestionPos sets a height by the number of answers and would overwrite it.
  if (next->menuY) {
    fPositionY_ = *next->menuY;
    bMovePosition_ = true;
  }
  // A question fills just as many entries as it has answers and tags, so without clearing, a
  // two-answer question after a four-answer one would keep entries 3 and 4 of the old one.
  AnswerNextCommond_.fill("");
  strAnswerTextSplit_.fill("");
  AnswerParameter_.fill("");
  // Everything from the "*" on is cut off before CreateAnswerText splits the tags at "-". A text
  // such as "q1-q2*30" is passed on as "q1-q2" and gives the tags "q1" and "q2"; with the rest
  // left in, it would become part of the last tag.
  const size_t star = nextTag.find('*');
  CreateAnswerText(answers, star == std::string::npos ? nextTag : nextTag.substr(0, star));
  AnswerText_View();
  if (bMovePosition_) {
    menu->setAnchoredPosition({0, fPositionY_});
    bMovePosition_ = false;
  }
  strQuestionText_ = questionText;
  strQuestionCommond_ = questionCommand;
  strQuestionTag_ = answers;
  setTalkWindowTapTarget(false);
}

// Returns nothing, so that callers can log and leave in one statement. The place is the cell as
// the talk table names it, or the bare row index when no table is set.
void TalkQuestions::questionFault(int column, const std::string& what) {
  std::string place = talk_.AdvCsvData ? talk_.AdvCsvData->grid().where(talk_.AdvtalkIndex, column) : "row " + std::to_string(talk_.AdvtalkIndex);
  engine::Log::error(kChannel, place + " ::: " + what + "; the question is not asked");
}

// Fills the texts, parameters and next tags, matched by position: entry 0 of each array belongs to
// answer 1. Entries past the sixth are dropped.
void TalkQuestions::CreateAnswerText(const std::string& answers, const std::string& nextCommands) {
  CellParse<QuestionCell> question = parseQuestion(answers);
  if (!question) return questionFault(TalkColumns::Index_Question, question.reason());
  if (!question->mergeTag.empty()) {
    // The first question with a merge tag in this object's life drops marks left by earlier
    // questions; bFirstChkDone_ then stays true, so later ones keep theirs. A question without a
    // merge tag leaves the last known strGouryuTag_ in place.
    if (!bFirstChkDone_) {
      bFirstChkDone_ = true;
      strAnserFlg_.clear();
    }
    strGouryuTag_ = question->mergeTag;
  }
  const std::vector<Answer>& parsed = question->answers;
  // Has to be set before initAnserFlg, which makes one "0" per counted answer: three answers with
  // empty marks give "000". The count is capped at the six bars, so answerCount() can index the
  // arrays without a further check.
  askedAnswers_ = static_cast<int>(std::min(parsed.size(), strAnswerTextSplit_.size()));
  for (size_t i = 0; i < parsed.size() && i < strAnswerTextSplit_.size(); ++i) {
    strAnswerTextSplit_[i] = parsed[i].text;
    AnswerParameter_[i] = parsed[i].parameter;
  }
  strAnserFlg_ = initAnserFlg(strAnserFlg_);
  std::vector<std::string_view> tags = util::split(nextCommands, '-');
  for (size_t i = 0; i < tags.size() && i < AnswerNextCommond_.size(); ++i) AnswerNextCommond_[i] = std::string(tags[i]);
}

std::string TalkQuestions::initAnserFlg(const std::string& marks) const {
  if (!marks.empty()) return marks;
  return std::string(static_cast<size_t>(answerCount()), '0');
}

std::string TalkQuestions::setStatusChage(const std::string& marks, int answer) {
  std::string changed = marks;
  // For answer 0 the cast wraps to a huge index, but the test answer >= 1 comes before any use of
  // it. Example: marks "010" with answer 3 become "011"; with answer 2 they stay "010".
  const size_t at = static_cast<size_t>(answer - 1);
  if (answer >= 1 && at < changed.size() && changed[at] == '0') changed[at] = '1';
  return changed;
}

// --- showing the answers ---

void TalkQuestions::chkQuestionPos(int answerCount) {
  if (engine::GameObject* menu = goQuestionMenu_.get()) chkQuestionPos(*menu, answerCount);
}

void TalkQuestions::chkQuestionPos(engine::GameObject& menu, int answerCount) {
  float y = 0;
  switch (answerCount) {
    case 2: y = 90; break;
    case 3: y = 140; break;
    case 4: y = 190; break;
    // compactBars sets the menu's height itself, so this case returns rather than reaching the
    // placement below.
    case kAnswerBars: compactBars(menu); return;
    default: return;  // the template's own height
  }
  menu.setAnchoredPosition({menu.anchoredPosition().x, y});
}

void TalkQuestions::compactBars(engine::GameObject& menu) {
  // The first bar just below the header, the last just above the speed
  // buttons over the talk window.
  constexpr float kFirstBarY = 235;
  constexpr float kSpacing = 57;
  constexpr float kBarHeight = 50;
  menu.setAnchoredPosition({menu.anchoredPosition().x, kFirstBarY});
  for (int i = 1; i <= kAnswerBars; ++i) {
    engine::GameObject* bar = menu.find(barName(i));
    if (!bar) continue;
    // Places are counted down from the menu: bar 1 at 0, bar 2 at -57, bar 6 at -285. A height of
    // 50 in steps of 57 leaves 7 between neighbours. The template's x and width are kept.
    bar->setAnchoredPosition({bar->anchoredPosition().x, -kSpacing * static_cast<float>(i - 1)});
    bar->setSize({bar->size().x, kBarHeight});
  }
}

void TalkQuestions::AnswerText_View() {
  const int count = answerCount();
  chkQuestionPos(count);
  engine::Log::debug(kChannel, std::string(kBarLogLine));
  // Goes over all six bars, not just those in use: the ones past the count get an empty text,
  // which makes Set_AnswerBar hide them.
  for (int i = 1; i <= kAnswerBars; ++i) {
    const bool shown = i <= count;
    Set_AnswerBar(i, shown ? strAnswerTextSplit_[i - 1] : "", shown ? AnswerParameter_[i - 1] : "");
  }
  engine::Log::debug(kChannel, std::string(kBarLogLine));
}

void TalkQuestions::Set_AnswerBar(int answer, const std::string& answerText, const std::string& parameter) {
  engine::GameObject* menu = goQuestionMenu_.get();
  engine::GameObject* bar = menu ? menu->find(barName(answer)) : nullptr;
  if (!bar) {
    engine::Log::error(kChannel, "template " + std::string(kQuestionMenuTemplate) + " has no bar \"" + barName(answer) +
                                     "\"");
    return;
  }
  engine::GameObject* labelObject = bar->find("QuestionText");
  if (engine::Label* label = labelObject ? labelObject->getComponent<engine::Label>() : nullptr) {
    label->setText(answerText);
  }
  engine::Log::debug(kChannel, "[ mNo > " + std::to_string(answer) + " ] mAnswerText > \xE3\x80\x8C" + answerText +
                                   "\xE3\x80\x8D (mParameter > " + parameter + ")");
  // An answer with a parameter but no text ends here as well: its bar is hidden and gets no click
  // binding, yet it still counts in answerCount() and so holds a place in the marks.
  if (answerText.empty()) {
    bar->setActive(false);
    return;
  }
  bar->setActive(true);
  engine::GameObject* buttonObject = bar->find(barName(answer));
  if (engine::Button* button = buttonObject ? buttonObject->getComponent<engine::Button>() : nullptr) {
    // Cleared first so that one tap sends one "setQuestionAns". The answer number travels as text,
    // for example "3", and is turned back by answerNumber.
    button->clickBindings.clear();
    button->clickBindings.push_back({&talk_.gameObject(), "setQuestionAns", std::to_string(answer)});
  } else {
    engine::Log::error(kChannel, "template " + std::string(kQuestionMenuTemplate) + ": bar \"" + barName(answer) +
                                     "\" has no button \"" + barName(answer) + "\"");
  }
  if (engine::GameObject* check = bar->find("chk")) check->setActive(Answer_Check(answer));
}

// Called with false when a menu opens and with true when it closes. The list holds exactly the
// graphics switched off here, as Refs that are tested before use because the window's objects may
// be gone by then.
void TalkQuestions::setTalkWindowTapTarget(bool takesTaps) {
  if (takesTaps) {
    for (const engine::Ref<engine::Graphic>& graphic : talkWindowTapTargets_) {
      if (graphic) graphic->setRaycastTarget(true);
    }
    talkWindowTapTargets_.clear();
    return;
  }
  engine::Label* label = talk_.text.get();
  engine::GameObject* window = label ? talk_.engine().input().handlerFor(&label->gameObject()) : nullptr;
  if (!window) return;
  for (engine::Graphic* graphic : window->getComponentsInChildren<engine::Graphic>(true)) {
    // Graphics that took no taps before are left out of the list; otherwise closing the menu would
    // turn them into tap targets.
    if (!graphic->raycastTarget()) continue;
    graphic->setRaycastTarget(false);
    talkWindowTapTargets_.push_back(graphic);
  }
}

// --- check marks ---

std::string TalkQuestions::PrefsAnswerKey() const {
  // Uses the talk name copied by Load_AnswerData, not the talk manager's current one, so a pick is
  // saved under the talk name its marks were loaded with.
  return "Playing.Answer." + GlobalData::sPlayingCsvName + "." + sAnswerSelectCommandName_;
}

// Looks in three places in order: the stored preferences, then the marks this object kept in
// AnswerKey_, then kNoMarks. Save_AnswerData writes to AnswerKey_ alone, so a key present in the
// preferences takes precedence over it.
void TalkQuestions::Load_AnswerData() {
  sAnswerSelectCommandName_ = talk_.SelectCommandName;
  const std::string key = PrefsAnswerKey();
  PPManager* prefs = PPManager::instance();
  if (prefs && prefs->HasKey(key)) {
    sAnswerTempData_ = prefs->GetString(key, kNoMarks);
  } else if (auto it = AnswerKey_.find(key); it != AnswerKey_.end()) {
    sAnswerTempData_ = it->second;
  } else {
    sAnswerTempData_ = std::string(kNoMarks);
  }
  engine::Log::debug(kChannel, "sAnswerTempData:::" + sAnswerTempData_);
}

bool TalkQuestions::Answer_Check(int answer) {
  const size_t at = static_cast<size_t>(answer - 1);
  if (answer < 1 || at >= sAnswerTempData_.size()) {
    engine::Log::debug(kChannel, "ERROR [ Answer_Check ] Exception >> answer " + std::to_string(answer) +
                                     " is past the check marks \"" + sAnswerTempData_ + "\"");
    return false;
  }
  return sAnswerTempData_[at] == '1';
}

void TalkQuestions::Save_AnswerData(int answer, char mark) {
  const size_t at = static_cast<size_t>(answer - 1);
  if (answer < 1 || at >= sAnswerTempData_.size()) {
    engine::Log::debug(kChannel, "ERROR [ Answer_Check ] Exception >> answer " + std::to_string(answer) +
                                     " is past the check marks \"" + sAnswerTempData_ + "\"");
  } else {
    sAnswerTempData_[at] = mark;
    AnswerKey_[PrefsAnswerKey()] = sAnswerTempData_;
  }
  engine::Log::debug(kChannel, "sAnswerTempData >> " + sAnswerTempData_);
}

// --- picking ---

void TalkQuestions::setQuestionAns(const std::string& answer) {
  // Further taps during the waits below are ignored, so one question yields one pick.
  if (AnswerReply_ || !goQuestionMenu_) return;
  const int number = answerNumber(answer);
  if (number == 0) {
    engine::Log::error(kChannel, "setQuestionAns ::: \"" + answer + "\" is not an answer number 1 to 6");
    return;
  }
  strAnserFlg_ = setStatusChage(strAnserFlg_, number);
  AnswerReply_ = true;
  playSound("button", false);
  // The damage is read now, while AdvtalkIndex is still at the question row. Carrying out the
  // answer comes 0.1 + 0.8 = 0.9 after the pick, ahead of the gauge change at 1.0, and may move
  // the talk to another row.
  if (!talk_.cellText(talk_.AdvtalkIndex, TalkColumns::Index_Damage).empty()) {
    ctrlPower();
    setDamageGuage("");
  }
  if (TalkStageHost* s = talk_.stage()) s->setQuestionAnsHub(answer);
  // The answer is captured by value because the caller's string may be gone when the timer fires.
  // The menu is fetched again for the same reason.
  talk_.Wait(kAnswerTweenWait, [this, number, answer] {
    if (engine::GameObject* menu = goQuestionMenu_.get()) {
      for (int i = 1; i <= kAnswerBars; ++i) {
        engine::GameObject* bar = menu->find(barName(i));
        if (!bar || !bar->activeSelf()) continue;
        // With answer 2 picked out of three, bar 2 plays "doorshake" while bars 1 and 3 play
        // "btnColor1" and "btnColor3". Hidden bars are skipped.
        if (i == number) {
          setAuthoredTweenPlaying(bar, "doorshake", true);
        } else {
          setAuthoredTweenPlaying(bar, "btnColor" + std::to_string(i), true);
        }
      }
    }
    talk_.Wait(kAnswerDataSetWait, [this, answer] { setQuestionAns_DataSet(answer); });
  });
}

void TalkQuestions::setQuestionAns_DataSet(const std::string& answer) {
  if (engine::GameObject* menu = goQuestionMenu_.get()) menu->destroy();
  goQuestionMenu_ = nullptr;
  // Stands before the stage host is asked, so the talk window gets its taps back even when the
  // host takes the answer over and this method leaves early.
  setTalkWindowTapTarget(true);
  // The host gets a copy, so AnswerNextCommond_ stays as the question set it. If the host returns
  // true, no check mark is saved and the talk is not advanced from here.
  std::vector<std::string> nextCommands(AnswerNextCommond_.begin(), AnswerNextCommond_.end());
  if (TalkStageHost* s = talk_.stage(); s && s->AnswerParameterHub(answer, &nextCommands)) return;
  const int number = answerNumber(answer);
  if (number != 0) carryOutAnswer(number);
}

void TalkQuestions::carryOutAnswer(int answer) {
  // Saved before the talk moves on, since the next question's Load_AnswerData replaces both the
  // marks and the name they are stored under.
  Save_AnswerData(answer, '1');
  strQuestionText_.clear();
  // A copy, because chkQuestion refills the array when the next question is asked and the tag is
  // still used in the calls below.
  const std::string tag = AnswerNextCommond_[static_cast<size_t>(answer - 1)];
  talk_.stNextCommand = tag;
  talk_.vir_AnswerParameter(tag);
  talk_.stTalkTagName = tag;
  talk_.ctrAdvTalk(tag, -1);
}

bool TalkQuestions::chkGouryu() {
  if (strAnserFlg_.empty() || strGouryuTag_.empty()) return false;
  // The marks must all be "1": "111" jumps to the merge tag, "101" counts 2 of 3 and returns
  // false.
  const size_t tried = static_cast<size_t>(std::count(strAnserFlg_.begin(), strAnserFlg_.end(), '1'));
  if (tried != strAnserFlg_.size()) return false;
  const std::string merge = strGouryuTag_;
  talk_.stNextCommand = merge;
  // Cleared before the jump, so the next end row does not merge again on the same marks. The merge
  // tag itself is kept.
  strAnserFlg_.clear();
  talk_.bTalkingFlg = false;
  talk_.ctrAdvTalk(merge, -1);
  return true;
}

// --- the power gauge ---

engine::Image* TalkQuestions::gaugeEXP() const {
  TalkSceneHost* host = talk_.scene();
  return host ? host->TalkGaugeEXP() : nullptr;
}

engine::Image* TalkQuestions::gaugeEXPhide() const {
  TalkSceneHost* host = talk_.scene();
  return host ? host->TalkGaugeEXPhide() : nullptr;
}

void TalkQuestions::setGaugeFill(engine::Image* gauge, float fill) {
  if (gauge) gauge->setFillAmount(talk_.setMarumeProccese(fill));
}

// Acts on the first tween with this id in the tree and stops there. A null object is passed over
// silently, a missing tween is logged.
void TalkQuestions::setAuthoredTweenPlaying(engine::GameObject* object, std::string_view id, bool playing) {
  if (!object) return;
  for (engine::AuthoredTween* tween : object->getComponentsInChildren<engine::AuthoredTween>(true)) {
    if (tween->id != id) continue;
    if (playing) {
      tween->restartTween();
    } else {
      tween->pauseTween();
    }
    return;
  }
  engine::Log::error(kChannel, object->path() + " has no pre-made tween \"" + std::string(id) + "\"");
}

void TalkQuestions::setGuageTikaTika(float damage) {
  const float pending = fHaveDamegeValue_;
  fHaveDamegeValue_ = damage;
  engine::Image* gauge = gaugeEXP();
  if (!gauge) return;
  // The old pending damage is taken out as the new one goes in. Leaving rounding aside, a bar at
  // 0.7 that includes 0.2 pending becomes 0.7 + 0.3 - 0.2 = 0.8 when 0.3 is armed.
  gauge->setFillAmount(gauge->fillAmount() + talk_.setMarumeProccese(damage) - talk_.setMarumeProccese(pending));
  setAuthoredTweenPlaying(&gauge->gameObject(), kGaugeBlink, true);
}

void TalkQuestions::setGuageTrue() {
  if (engine::Image* gauge = gaugeEXP()) {
    // Reverts the pending damage: a bar at 0.7 with 0.2 pending goes back to 0.5. White is set
    // after the blink is paused, so no blink colour stays on the bar.
    gauge->setFillAmount(gauge->fillAmount() + talk_.setMarumeProccese(-fHaveDamegeValue_));
    setAuthoredTweenPlaying(&gauge->gameObject(), kGaugeBlink, false);
    gauge->setColor(engine::Color{1, 1, 1, 1});
  }
  fHaveDamegeValue_ = 0;
}

void TalkQuestions::setGuageWrong(const std::string& talkTag) {
  talk_.autoSkip().hideSkipButtons();
  talk_.setChildShown(talk_.goTalkUI.get(), "Tap", false);
  playSound("gensyou", true);
  if (engine::GameObject* middle = talk_.middlePanel()) uGUITools::AddChildOriginal(talk_.engine(), middle, kPenaltyTemplate);
  if (engine::Image* gauge = gaugeEXP()) setAuthoredTweenPlaying(&gauge->gameObject(), kGaugeBlink, false);
  // The damage stays pending during this wait and becomes final in applyWrongAnswer. The tag is
  // copied into the timer.
  talk_.Wait(kWrongAnswerWait, [this, talkTag] { applyWrongAnswer(talkTag); });
}

void TalkQuestions::applyWrongAnswer(const std::string& talkTag) {
  engine::Image* gauge = gaugeEXP();
  if (gauge) setAuthoredTweenPlaying(&gauge->gameObject(), kGaugeBlink, false);
  // The front bar has shown this damage since setGuageTikaTika, so just the bar behind it is
  // raised by the same amount. Adding it to the front bar too would charge it twice.
  if (engine::Image* back = gaugeEXPhide()) back->setFillAmount(back->fillAmount() + talk_.setMarumeProccese(fHaveDamegeValue_));
  if (gauge) gauge->setColor(engine::Color{1, 1, 1, 1});
  // Kept before the pending value is zeroed, because a lost game needs it for rearmLostRound. With
  // the value at zero, the next setGuageTikaTika subtracts nothing and the damage stays on the
  // bar.
  const float applied = fHaveDamegeValue_;
  fHaveDamegeValue_ = 0;
  setChkPower();
  if (talk_.bGameOver) {
    lostRoundDamage_ = applied;
    AudioManager* audio = AudioManager::instance();
    // The name of the music is noted before the game-over talk starts, as that talk may change
    // what is playing. A lost game ignores talkTag.
    talk_.strAudioTmp = audio ? audio->PlayBGMName() : "";
    talk_.stTalkTagName = std::string(kGameOverTalk);
    talk_.ctrAdvTalk(std::string(kGameOverTalk), -1);
    if (engine::GameObject* middle = talk_.middlePanel()) {
      gameOverBalck = uGUITools::AddChildOriginal(talk_.engine(), middle, kGameOverBlackTemplate);
    }
    return;
  }
  if (!talkTag.empty()) {
    talk_.stTalkTagName = talkTag;
    talk_.ctrAdvTalk(talkTag, -1);
    return;
  }
  // Without a tag there is no talk to go on with: the window is hidden and control goes back to
  // the game.
  talk_.setWindowShown(false);
  talk_.TapOKForGame();
  if (engine::GameObject* move = talk_.goMove.get()) move->setActive(true);
}

void TalkQuestions::rearmLostRound() {
  const float damage = lostRoundDamage_;
  // Zeroed first, so the damage of one lost round is armed once however often this is called.
  lostRoundDamage_ = 0;
  if (damage > 0) setGuageTikaTika(damage);
}

void TalkQuestions::ctrlPower() { stDamageCommand_ = talk_.cellText(talk_.AdvtalkIndex, TalkColumns::Index_Damage); }

void TalkQuestions::setDamageGuage(const std::string& damage) {
  // An empty argument means the current row's own damage cell. A cell that cannot be parsed is
  // logged and leaves the gauge alone.
  stDamageCommand_ = damage.empty() ? talk_.cellText(talk_.AdvtalkIndex, TalkColumns::Index_Damage) : damage;
  CellParse<float> amount = parseDamage(stDamageCommand_);
  if (!amount) {
    std::string place = talk_.AdvCsvData ? talk_.AdvCsvData->grid().where(talk_.AdvtalkIndex, TalkColumns::Index_Damage) : "the question row";
    engine::Log::error(kChannel, place + " ::: " + amount.reason() + "; the gauge is left as it is");
    return;
  }
  engine::Image* gauge = gaugeEXP();
  if (!gauge) return;
  fNowPower_ = gauge->fillAmount();
  // Worked out at the pick and carried into the timer as a finished value: a fill of 0.4 with a
  // damage of 0.25 gives 0.65. The gauge image is looked up again when the timer fires.
  const float target = fNowPower_ + amount.value();
  if (engine::GameObject* middle = talk_.middlePanel()) uGUITools::AddChildOriginal(talk_.engine(), middle, kPenaltyTemplate);
  talk_.Wait(kPickDamageWait, [this, target] {
    setGaugeFill(gaugeEXP(), target);
    setChkPower();
  });
}

void TalkQuestions::setChkPower() {
  engine::Image* gauge = gaugeEXP();
  // The fill goes through setMarumeProccese before the exact comparison with 1.0f. The flag is
  // raised here but not lowered when the gauge is below full.
  if (gauge && talk_.setMarumeProccese(gauge->fillAmount()) == 1.0f) talk_.bGameOver = true;
}

}  // namespace game
