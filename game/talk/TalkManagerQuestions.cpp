// TalkManager: questions asked inside talks (the question menu, its answer
// bars and check marks, the answer marks and the merge tag) and the power
// gauge that picking answers fills.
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
#include "game/stage/SM_Game.h"
#include "game/stage/StageBase.h"
#include "game/talk/TalkManager.h"
#include "game/util/StringUtil.h"
#include "game/util/uGUITools.h"

namespace game {

namespace {

// Runs a question from menu to follow-up talk, and moves the power gauge. chkQuestion validates
// the cells, builds the menu and fills one bar per answer; a click comes back through
// setQuestionAns, which waits twice so tweens can show before setQuestionAns_DataSet closes the
// menu and branches. Two mark strings run side by side: strAnserFlg records which answers of the
// current question were tried and lets chkGouryu jump to the merge tag, while sAnswerTempData
// holds the check marks, stored under a key. goQuestionMenu and AnswerReply are the gates: no
// second question while a menu is open, no second pick after the first.
constexpr std::string_view kChannel = "talk";
constexpr std::string_view kBarLogLine = "======Set_AnswerBar======";
constexpr std::string_view kNoMarks = "0000";

// Does nothing without an audio manager. With registerFirst the name goes to _SetData_SE before
// _Play is called.
void playSound(const std::string& name, bool registerFirst) {
  AudioManager* audio = AudioManager::instance();
  if (!audio) return;
  if (registerFirst) audio->_SetData_SE(name);
  audio->_Play(name);
}

std::string barName(int answer) { return "Ans" + std::to_string(answer); }

// "1".."6" as the answer number; 0 for anything else.
int answerNumber(const std::string& text) {
  // Compares a single character, so this works only while kAnswerBars is at most 9. With six bars
  // "6" gives 6, while "7", "10" and "" give 0.
  if (text.size() != 1 || text[0] < '1' || text[0] > '0' + TalkManager::kAnswerBars) return 0;
  return text[0] - '0';
}

}  // namespace

// --- asking ---

void TalkManager::chkQuestion(const std::string& answers, const std::string& questionText,
                              const std::string& questionCommand, const std::string& nextTag) {
  // An open menu makes this a no-op, so the running question keeps its answers and tags.
  // setQuestionAns_DataSet has to clear goQuestionMenu before a follow-up row can ask again.
  if (goQuestionMenu || answers.empty()) return;
  // A question that cannot be asked is found before any of the asking
  // happens: its row then waits as a question row with the skip button
  // left as it was, so that the player can skip the block.
  CellParse<NextTag> next = parseNextTag(nextTag, true);
  if (!next) return questionFault(Index_NextTag, next.reason());
  if (next->kind != NextTagKind::Question) {
    return questionFault(Index_NextTag, "the next tag \"" + nextTag + "\" of a question must begin with \"q\"");
  }
  CellParse<QuestionCell> question = parseQuestion(answers);
  if (!question) return questionFault(Index_Question, question.reason());
  if (next->answerTags.size() < question->answers.size()) {
    // Asked all the same: an answer without a tag goes on with the next row.
    std::string place = AdvCsvData ? AdvCsvData->grid().where(AdvtalkIndex, Index_NextTag) : "the question row";
    engine::Log::warning(kChannel, place + " ::: " + std::to_string(question->answers.size()) + " answers but " +
                                       std::to_string(next->answerTags.size()) + " next tags in \"" + nextTag +
                                       "\"; the others go on with the next row");
  }
  engine::GameObject* middle = middlePanel();
  engine::GameObject* menu = middle ? uGUITools::AddChildOriginal(engine(), middle, kQuestionMenuTemplate) : nullptr;
  if (!menu) {
    // The resource store has named the missing template.
    return questionFault(Index_Question, "no question menu could be made");
  }
  goQuestionMenu = menu;
  // The tried marks survive when the same question cell is asked again, so they add up over
  // several visits. strQuestionTag still holds the previous question here; it is overwritten only
  // at the end of this method.
  if (answers != strQuestionTag) strAnserFlg.clear();
  AnswerReply = false;
  // Must run before AnswerText_View, because each shown bar asks Answer_Check, which reads the
  // marks loaded here.
  Load_AnswerData();
  setChildShown(goTalkUI.get(), "Tap", false);
  hideSkipButtons();
  playSound("list_in", false);
  if (next->menuY) {
    fPositionY = *next->menuY;
    bMovePosition = true;
  }
  // Emptied first because CreateAnswerText writes only the slots it has values for. Otherwise a
  // two-answer question after a four-answer one would keep old tags and texts in slots 3 and 4.
  AnswerNextCommond.fill("");
  strAnswerTextSplit.fill("");
  AnswerParameter.fill("");
  // Everything from the "*" on is cut off so that it does not end up in the last answer's tag:
  // "qa-qb*50" is passed on as "qa-qb".
  const size_t star = nextTag.find('*');
  CreateAnswerText(answers, star == std::string::npos ? nextTag : nextTag.substr(0, star));
  AnswerText_View();
  // Comes after AnswerText_View, which sets a height by answer count through chkQuestionPos; a
  // height given by the next tag has to win. The flag is used up here, so it counts for one
  // question only.
  if (bMovePosition) {
    menu->setAnchoredPosition({0, fPositionY});
    bMovePosition = false;
  }
  strQuestionText = questionText;
  strQuestionCommond = questionCommand;
  strQuestionTag = answers;
  setTalkWindowTapTarget(false);
}

// Only writes the log line and changes no talk state; callers return right after it. Without a
// talk table the place is just the row number.
void TalkManager::questionFault(int column, const std::string& what) {
  std::string place = AdvCsvData ? AdvCsvData->grid().where(AdvtalkIndex, column) : "row " + std::to_string(AdvtalkIndex);
  engine::Log::error(kChannel, place + " ::: " + what + "; the question is not asked");
}

// Fills the per-answer arrays from the question cell and the "-"-joined tags. Answers or tags
// beyond the array size are dropped.
void TalkManager::CreateAnswerText(const std::string& answers, const std::string& nextCommands) {
  CellParse<QuestionCell> question = parseQuestion(answers);
  if (!question) return questionFault(Index_Question, question.reason());
  if (!question->mergeTag.empty()) {
    // The first question with a merge tag starts with fresh marks. Later ones keep them, so that
    // tries can add up until chkGouryu finds them complete.
    if (!bFirstChkDone) {
      bFirstChkDone = true;
      strAnserFlg.clear();
    }
    strGouryuTag = question->mergeTag;
  }
  const std::vector<Answer>& parsed = question->answers;
  askedAnswers_ = static_cast<int>(std::min(parsed.size(), strAnswerTextSplit.size()));
  for (size_t i = 0; i < parsed.size() && i < strAnswerTextSplit.size(); ++i) {
    strAnswerTextSplit[i] = parsed[i].text;
    AnswerParameter[i] = parsed[i].parameter;
  }
  // Needs askedAnswers_ from above, since new marks get one "0" per answer: three answers give
  // "000". Marks that are not empty are kept as they are.
  strAnserFlg = initAnserFlg(strAnserFlg);
  std::vector<std::string_view> tags = util::split(nextCommands, '-');
  for (size_t i = 0; i < tags.size() && i < AnswerNextCommond.size(); ++i) AnswerNextCommond[i] = std::string(tags[i]);
}

int TalkManager::answerCount() const { return askedAnswers_; }

std::string TalkManager::initAnserFlg(const std::string& marks) const {
  if (!marks.empty()) return marks;
  return std::string(static_cast<size_t>(answerCount()), '0');
}

// Returns a copy with the answer's mark set: "000" with answer 2 becomes "010". Numbers below 1 or
// past the end change nothing; the test for 1 also covers the huge index that answer 0 would give.
std::string TalkManager::setStatusChage(const std::string& marks, int answer) {
  std::string changed = marks;
  const size_t at = static_cast<size_t>(answer - 1);
  if (answer >= 1 && at < changed.size() && changed[at] == '0') changed[at] = '1';
  return changed;
}

// --- showing the answers ---

void TalkManager::chkQuestionPos(int answerCount) {
  if (engine::GameObject* menu = goQuestionMenu.get()) chkQuestionPos(*menu, answerCount);
}

// Raises the menu by 50 for each answer from two to four and keeps its x.
void TalkManager::chkQuestionPos(engine::GameObject& menu, int answerCount) {
  float y = 0;
  switch (answerCount) {
    case 2: y = 90; break;
    case 3: y = 140; break;
    case 4: y = 190; break;
    default: return;  // the template's own height
  }
  menu.setAnchoredPosition({menu.anchoredPosition().x, y});
}

void TalkManager::AnswerText_View() {
  const int count = answerCount();
  chkQuestionPos(count);
  engine::Log::debug(kChannel, std::string(kBarLogLine));
  // Goes through every bar, not just the used ones: a bar past the count gets an empty text, which
  // makes Set_AnswerBar hide it.
  for (int i = 1; i <= kAnswerBars; ++i) {
    const bool shown = i <= count;
    Set_AnswerBar(i, shown ? strAnswerTextSplit[i - 1] : "", shown ? AnswerParameter[i - 1] : "");
  }
  engine::Log::debug(kChannel, std::string(kBarLogLine));
}

void TalkManager::Set_AnswerBar(int answer, const std::string& answerText, const std::string& parameter) {
  engine::GameObject* menu = goQuestionMenu.get();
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
  // An empty text hides the bar, also for an answer within the count. Its button is then not
  // bound.
  if (answerText.empty()) {
    bar->setActive(false);
    return;
  }
  bar->setActive(true);
  // The button is a child with the same name as its bar, so "Ans2" is looked up again inside
  // "Ans2".
  engine::GameObject* buttonObject = bar->find(barName(answer));
  if (engine::Button* button = buttonObject ? buttonObject->getComponent<engine::Button>() : nullptr) {
    // Cleared first so that the click has exactly one binding. The answer number travels as text
    // and is read back by answerNumber in setQuestionAns.
    button->clickBindings.clear();
    button->clickBindings.push_back({&gameObject(), "setQuestionAns", std::to_string(answer)});
  } else {
    engine::Log::error(kChannel, "template " + std::string(kQuestionMenuTemplate) + ": bar \"" + barName(answer) +
                                     "\" has no button \"" + barName(answer) + "\"");
  }
  if (engine::GameObject* check = bar->find("chk")) check->setActive(Answer_Check(answer));
}

// With false, stops the talk window from taking taps while a question is open; with true, gives
// them back. Only graphics that were taking taps are switched off and remembered, so those already
// off stay off afterwards. A second call with false finds nothing new to add among them.
void TalkManager::setTalkWindowTapTarget(bool takesTaps) {
  if (takesTaps) {
    for (const engine::Ref<engine::Graphic>& graphic : talkWindowTapTargets_) {
      if (graphic) graphic->setRaycastTarget(true);
    }
    talkWindowTapTargets_.clear();
    return;
  }
  engine::Label* label = text.get();
  engine::GameObject* window = label ? engine().input().handlerFor(&label->gameObject()) : nullptr;
  if (!window) return;
  for (engine::Graphic* graphic : window->getComponentsInChildren<engine::Graphic>(true)) {
    if (!graphic->raycastTarget()) continue;
    graphic->setRaycastTarget(false);
    talkWindowTapTargets_.push_back(graphic);
  }
}

// --- check marks ---

std::string TalkManager::PrefsAnswerKey() const {
  // Uses the command name copied by Load_AnswerData, not SelectCommandName itself. A pick is
  // therefore saved under the key its question was loaded with, even if SelectCommandName changes
  // in between.
  return "Playing.Answer." + GlobalData::sPlayingCsvName + "." + sAnswerSelectCommandName;
}

// Stored prefs win over the marks kept in AnswerKey; with neither, no answer is checked.
void TalkManager::Load_AnswerData() {
  sAnswerSelectCommandName = SelectCommandName;
  const std::string key = PrefsAnswerKey();
  PPManager* prefs = PPManager::instance();
  if (prefs && prefs->HasKey(key)) {
    sAnswerTempData = prefs->GetString(key, kNoMarks);
  } else if (auto it = AnswerKey.find(key); it != AnswerKey.end()) {
    sAnswerTempData = it->second;
  } else {
    sAnswerTempData = std::string(kNoMarks);
  }
  engine::Log::debug(kChannel, "sAnswerTempData:::" + sAnswerTempData);
}

// Each character is one answer's mark: with "0100" answer 2 is checked and answer 1 is not. A
// number outside the string is logged and counts as not checked.
bool TalkManager::Answer_Check(int answer) {
  const size_t at = static_cast<size_t>(answer - 1);
  if (answer < 1 || at >= sAnswerTempData.size()) {
    engine::Log::debug(kChannel, "ERROR [ Answer_Check ] Exception >> answer " + std::to_string(answer) +
                                     " is past the check marks \"" + sAnswerTempData + "\"");
    return false;
  }
  return sAnswerTempData[at] == '1';
}

// Writes to the AnswerKey map, not to the prefs. A number outside the marks is logged and nothing
// is stored.
void TalkManager::Save_AnswerData(int answer, char mark) {
  const size_t at = static_cast<size_t>(answer - 1);
  if (answer < 1 || at >= sAnswerTempData.size()) {
    engine::Log::debug(kChannel, "ERROR [ Answer_Check ] Exception >> answer " + std::to_string(answer) +
                                     " is past the check marks \"" + sAnswerTempData + "\"");
  } else {
    sAnswerTempData[at] = mark;
    AnswerKey[PrefsAnswerKey()] = sAnswerTempData;
  }
  engine::Log::debug(kChannel, "sAnswerTempData >> " + sAnswerTempData);
}

// --- picking ---

void TalkManager::setQuestionAns(const std::string& answer) {
  if (AnswerReply || !goQuestionMenu) return;
  const int number = answerNumber(answer);
  if (number == 0) {
    engine::Log::error(kChannel, "setQuestionAns ::: \"" + answer + "\" is not an answer number 1 to 6");
    return;
  }
  strAnserFlg = setStatusChage(strAnserFlg, number);
  // Set only once the number has proved valid, so a bad number does not lock the menu. It stays
  // set until the next chkQuestion and blocks further clicks during the waits below.
  AnswerReply = true;
  playSound("button", false);
  if (!cellText(AdvtalkIndex, Index_Damage).empty()) {
    ctrlPower();
    setDamageGuage("");
  }
  if (StageBase* s = stage()) s->setQuestionAnsHub(answer);
  // The menu is fetched again when the wait ends, since it may be gone by then. The second wait
  // starts either way, so the pick is still carried out without a menu.
  Wait(kAnswerTweenWait, [this, number, answer] {
    if (engine::GameObject* menu = goQuestionMenu.get()) {
      for (int i = 1; i <= kAnswerBars; ++i) {
        engine::GameObject* bar = menu->find(barName(i));
        if (!bar || !bar->activeSelf()) continue;
        if (i == number) {
          setAuthoredTweenPlaying(bar, "doorshake", true);
        } else {
          setAuthoredTweenPlaying(bar, "btnColor" + std::to_string(i), true);
        }
      }
    }
    Wait(kAnswerDataSetWait, [this, answer] { setQuestionAns_DataSet(answer); });
  });
}

void TalkManager::setQuestionAns_DataSet(const std::string& answer) {
  if (engine::GameObject* menu = goQuestionMenu.get()) menu->destroy();
  // Menu and tap block are cleared before the answer is carried out: the next row may itself ask a
  // question, and chkQuestion refuses while a menu is set.
  goQuestionMenu = nullptr;
  setTalkWindowTapTarget(true);
  std::vector<std::string> nextCommands(AnswerNextCommond.begin(), AnswerNextCommond.end());
  // The stage sees a copy of the tags and can take the answer over; when it returns true, none of
  // Answer1 to Answer6 runs.
  if (StageBase* s = stage(); s && s->AnswerParameterHub(answer, &nextCommands)) return;
  switch (answerNumber(answer)) {
    case 1: Answer1(); break;
    case 2: Answer2(); break;
    case 3: Answer3(); break;
    case 4: Answer4(); break;
    case 5: Answer5(); break;
    case 6: Answer6(); break;
    default: break;
  }
}

// The answer must be 1 up to the size of AnswerNextCommond; the index is not checked. The mark is
// saved first, because a question asked by the next row loads its own marks over these.
void TalkManager::carryOutAnswer(int answer) {
  Save_AnswerData(answer, '1');
  strQuestionText.clear();
  // Copied, since ctrAdvTalk can lead to a new question that refills the array. An empty tag makes
  // ctrAdvTalk go on with the row after the current one.
  const std::string tag = AnswerNextCommond[static_cast<size_t>(answer - 1)];
  // ctrAdvTalk looks at stNextCommand before it searches for a row: one beginning with "ig" goes
  // to the stage's TapItemGet and no row is shown.
  stNextCommand = tag;
  vir_AnswerParameter(tag);
  stTalkTagName = tag;
  ctrAdvTalk(tag, -1);
}

// Goes to the merge tag once every answer was tried: "111" does, "101" does not. Empty marks are
// turned away first, as zero tried of zero would count as complete. Clearing the marks keeps the
// same round from merging twice.
bool TalkManager::chkGouryu() {
  if (strAnserFlg.empty() || strGouryuTag.empty()) return false;
  const size_t tried = static_cast<size_t>(std::count(strAnserFlg.begin(), strAnserFlg.end(), '1'));
  if (tried != strAnserFlg.size()) return false;
  const std::string merge = strGouryuTag;
  stNextCommand = merge;
  strAnserFlg.clear();
  bTalkingFlg = false;
  ctrAdvTalk(merge, -1);
  return true;
}

// --- the power gauge ---

engine::Image* TalkManager::gaugeEXP() const {
  SM_Game* game = GC_GameManager.get();
  return game ? game->goEXP.get() : nullptr;
}

engine::Image* TalkManager::gaugeEXPhide() const {
  SM_Game* game = GC_GameManager.get();
  return game ? game->goEXPhide.get() : nullptr;
}

void TalkManager::setGaugeFill(engine::Image* gauge, float fill) {
  if (gauge) gauge->setFillAmount(setMarumeProccese(fill));
}

// Acts on the first tween with this id on the object or below it, then stops. A missing tween is
// logged, a null object is passed over silently.
void TalkManager::setAuthoredTweenPlaying(engine::GameObject* object, std::string_view id, bool playing) {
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

// Shows the possible loss in advance: the front gauge already rises by the damage and blinks. The
// amount is kept for setGuageTrue, which takes it back, or applyWrongAnswer, which adds it to the
// back gauge. Rounding effects aside, 0.3 with damage 0.2 shows 0.5; a right answer returns it to
// 0.3.
void TalkManager::setGuageTikaTika(float damage) {
  fHaveDamegeValue = damage;
  engine::Image* gauge = gaugeEXP();
  if (!gauge) return;
  gauge->setFillAmount(gauge->fillAmount() + setMarumeProccese(damage));
  setAuthoredTweenPlaying(&gauge->gameObject(), kGaugeBlink, true);
}

void TalkManager::setGuageTrue() {
  if (engine::Image* gauge = gaugeEXP()) {
    gauge->setFillAmount(gauge->fillAmount() + setMarumeProccese(-fHaveDamegeValue));
    setAuthoredTweenPlaying(&gauge->gameObject(), kGaugeBlink, false);
    // The blink is paused, not rewound, so the colour is set back explicitly.
    gauge->setColor(engine::Color{1, 1, 1, 1});
  }
  fHaveDamegeValue = 0;
}

void TalkManager::setGuageWrong(const std::string& talkTag) {
  hideSkipButtons();
  setChildShown(goTalkUI.get(), "Tap", false);
  playSound("gensyou", true);
  if (engine::GameObject* middle = middlePanel()) uGUITools::AddChildOriginal(engine(), middle, kPenaltyTemplate);
  if (engine::Image* gauge = gaugeEXP()) setAuthoredTweenPlaying(&gauge->gameObject(), kGaugeBlink, false);
  // The tag is captured by value because the caller's string may be gone when the wait ends.
  Wait(kWrongAnswerWait, [this, talkTag] { applyWrongAnswer(talkTag); });
}

// Makes the loss final. The front gauge already shows it, so only the back gauge grows. Then one
// of three ways follows: the game over talk, the given talk, or back to exploring when there is no
// tag.
void TalkManager::applyWrongAnswer(const std::string& talkTag) {
  engine::Image* gauge = gaugeEXP();
  if (gauge) setAuthoredTweenPlaying(&gauge->gameObject(), kGaugeBlink, false);
  if (engine::Image* back = gaugeEXPhide()) back->setFillAmount(back->fillAmount() + setMarumeProccese(fHaveDamegeValue));
  if (gauge) gauge->setColor(engine::Color{1, 1, 1, 1});
  fHaveDamegeValue = 0;
  setChkPower();
  if (bGameOver) {
    AudioManager* audio = AudioManager::instance();
    // The music name is noted before the game over talk starts, since that talk can change the
    // music.
    strAudioTmp = audio ? audio->PlayBGMName() : "";
    stTalkTagName = std::string(kGameOverTalk);
    ctrAdvTalk(std::string(kGameOverTalk), -1);
    if (engine::GameObject* middle = middlePanel()) {
      gameOverBalck = uGUITools::AddChildOriginal(engine(), middle, kGameOverBlackTemplate);
    }
    return;
  }
  if (!talkTag.empty()) {
    stTalkTagName = talkTag;
    ctrAdvTalk(talkTag, -1);
    return;
  }
  // Undoes by hand what ctrAdvTalk set up for a talk: the window, the tap masks and the hidden
  // move object.
  setWindowShown(false);
  TapOKForGame();
  if (engine::GameObject* move = goMove.get()) move->setActive(true);
}

void TalkManager::ctrlPower() { stDamageCommand = cellText(AdvtalkIndex, Index_Damage); }

void TalkManager::setDamageGuage(const std::string& damage) {
  // An empty argument means the damage cell of the current row, which is how setQuestionAns calls
  // it.
  stDamageCommand = damage.empty() ? cellText(AdvtalkIndex, Index_Damage) : damage;
  CellParse<float> amount = parseDamage(stDamageCommand);
  if (!amount) {
    std::string place = AdvCsvData ? AdvCsvData->grid().where(AdvtalkIndex, Index_Damage) : "the question row";
    engine::Log::error(kChannel, place + " ::: " + amount.reason() + "; the gauge is left as it is");
    return;
  }
  engine::Image* gauge = gaugeEXP();
  if (!gauge) return;
  fNowPower = gauge->fillAmount();
  // The target is fixed now and set as an absolute value after the wait, so a change to the gauge
  // in between is overwritten. A fill of 0.4 with damage 0.1 aims at 0.5.
  const float target = fNowPower + amount.value();
  if (engine::GameObject* middle = middlePanel()) uGUITools::AddChildOriginal(engine(), middle, kPenaltyTemplate);
  Wait(kPickDamageWait, [this, target] {
    setGaugeFill(gaugeEXP(), target);
    setChkPower();
  });
}

void TalkManager::setChkPower() {
  engine::Image* gauge = gaugeEXP();
  // A full gauge means game over. The fill goes through setMarumeProccese before the exact
  // comparison with 1. The flag is only ever set here, not cleared when the gauge is lower.
  if (gauge && setMarumeProccese(gauge->fillAmount()) == 1.0f) bGameOver = true;
}

}  // namespace game
