#pragma once
// The talk interpreter of the game scene. At scene start it loads the
// speaker table, the stage's talk script and "TalkCommon" with their command
// indexes, prepares the sounds and the first view, and after the titles
// starts the talk "s1". A talk is a run of rows that begins at a named row
// and follows the rows' next tags to an end row; each row shown is one step:
// its line is typed into the talk window and its cues are handed to their
// owners in a fixed order (still, custom tag, background options, sound,
// name plate and portrait, screen effect). A tap completes the typing or
// acts on the row's next type.
//
// The talk engine's other duties (questions and the power gauge, auto mode
// and skip, the move menu, the item text window) are declared in sections
// of their own below, each with its own source file. Calls into parts of
// the game not built yet (the candle gimmick) are marked "HOOK(...)".
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "game/app/ui/ExtendedBehaviour.h"
#include "game/scenario/CharaTable.h"
#include "game/scenario/CsvGrid.h"
#include "game/scenario/TalkColumns.h"
#include "game/scenario/TalkScenario.h"
#include "game/talk/TalkEnums.h"
#include "game/talk/TalkSoundCues.h"

namespace engine {
class GameObject;
class Image;
}

namespace game {

class SM_Game;
class EffectManager;
class EventImageManager;
class StageBase;
class ItemManager;

class TalkManager : public ExtendedBehaviour {
 public:
  static constexpr std::string_view kTypeName = "TalkManager";
  std::string_view typeName() const override { return kTypeName; }

  static constexpr int Index_Serif = TalkColumns::Index_Serif;
  static constexpr int Index_MainChara = TalkColumns::Index_MainChara;
  static constexpr int Index_KindOfImage = TalkColumns::Index_KindOfImage;
  static constexpr int Index_StandChara = TalkColumns::Index_StandChara;
  static constexpr int Index_Face = TalkColumns::Index_Face;
  static constexpr int Index_SearchTag = TalkColumns::Index_SearchTag;
  static constexpr int Index_NextTag = TalkColumns::Index_NextTag;
  static constexpr int Index_CustomTag = TalkColumns::Index_CustomTag;
  static constexpr int Index_displayEffect = TalkColumns::Index_displayEffect;
  static constexpr int Index_SE = TalkColumns::Index_SE;
  static constexpr int Index_BGM = TalkColumns::Index_BGM;
  static constexpr int Index_FadeTime = TalkColumns::Index_FadeTime;
  static constexpr int Index_Bg = TalkColumns::Index_Bg;
  static constexpr int Index_BgOption = TalkColumns::Index_BgOption;
  static constexpr int Index_EventImg = TalkColumns::Index_EventImg;
  static constexpr int Index_Question = TalkColumns::Index_Question;
  static constexpr int Index_Damage = TalkColumns::Index_Damage;

  // Waits from scene start to the first talk.
  static constexpr double kFirstTalkWait = 4.5;
  static constexpr double kFirstTalkWaitSideStory = 2.5;
  static constexpr double kEpisodeTitleWait = 1.0;
  // Fades of scene changes: to the result screen, back to the title.
  static constexpr float kResultFade = 2.0f;
  static constexpr float kTitleFade = 3.0f;

  // --- fields (scene objects are set in the scene) ---
  engine::Ref<engine::GameObject> goMove;
  engine::Ref<engine::Label> text;
  engine::Ref<SM_Game> GC_GameManager;
  engine::Ref<EffectManager> GC_EffectManager;
  engine::Ref<ItemManager> GC_ItemManager;
  int AdvtalkIndex = 0;
  std::string stCommand;
  std::string stNextCommand;
  // The tables and indexes: AdvCsvData is the table the current talk reads
  // (the script or "TalkCommon").
  TalkScenario scenario;
  const TalkTable* AdvCsvData = nullptr;
  CsvGrid CharaDataCSV;
  // Sets "CharaData" and the speaker lookups read from it (a table without
  // its three columns is a fault).
  void SetCharaData(CsvGrid grid);
  std::string SelectCommandName;
  bool bTalkingFlg = false;
  enumTextNextType NextType = enumTextNextType::Next;
  bool bNoTalk = false;
  bool bShowText = false;
  std::string stTalkTagName;
  bool bOnceMove = false;
  std::string strRetrunTag;
  bool bTapHide = false;
  bool bScMoveAndTalk = false;
  bool bMoveBtnLock = false;
  bool bTalkCommon = false;
  bool bNoTagStopTalk = false;
  bool flagOfVu = false;
  bool bChapTitle = false;
  std::vector<std::string> strChapTitleAfter;
  bool bGameOver = false;
  engine::Ref<engine::GameObject> goTalkUI;
  engine::Ref<engine::GameObject> goSkipBtn;
  engine::Ref<engine::GameObject> goAdSkipBtn;
  // The question's deduction values (answer marks, gauge), kept here for
  // the questions and the screen effects.
  std::string strAnserFlg;
  float fNowPower = 0;
  std::string stDamageCommand;
  TalkSoundCues soundCues;

  // --- loading ---
  void Load_AdvCsvData(const std::string& scriptName);
  // The row of a key in the script's or "TalkCommon"'s index (-1 when
  // absent); a key found is logged and remembered in SelectCommandName.
  int GetAdvCommandListIndex(const std::string& tag);
  int GetAdvCommandListIndexCommon(const std::string& tag);
  // The row after the current one for "", else the row of the tag in the
  // index of the table being read; -1 when absent.
  int getNextAdvtalkIndex(const std::string& tag);

  // --- talks ---
  void ctrAdvTalk(const std::string& name, int row);
  void talkHub(const std::string& name) { ctrAdvTalk(name, -1); }
  void OnClickWindow();
  void ctrNextTalk(const std::string& tag);
  void CheckTextNextType(int row);
  void initTalk();
  void endTalk();
  void nextScene();
  void nextScene(const std::string& stageCode);
  void goTitleScene();
  void TapNGForGame();
  void TapOKForGame();
  // Builds the view and makes its room current (the background part of the
  // talk engine; its options are applied by the cue handler).
  void setBgChk(const std::string& view, const std::string& option);

  // --- overridable operations, slot order (the question ones live with the questions) ---
  virtual bool vir_AnswerParameter(const std::string& nextCommand);
  virtual void vir_setAudio() {}
  virtual void vir_ChangeData(const std::string& /*searchTag*/) {}
  virtual void vir_setSameBg(const std::string& /*view*/) {}
  virtual void vir_NextTalk(const std::string& /*searchTag*/) {}
  virtual void vir_setTeijiItemAtBg(const std::string& chara, const std::string& item);
  virtual void vir_setTeijiItem(const std::string& /*item*/) {}
  virtual void vir_setTeijiItem(const std::string& /*item*/, int /*question*/) {}

  // The line of a row as typed: blanks become no-break spaces, "@" breaks.
  static std::string LineOf(std::string_view serif);
  // The text of a cell of the current table ("" for an absent cell).
  std::string cellText(int row, int column) const;
  StageBase* stage() const;

  // --- characters: name plate, dialogue colour, portraits, talk layout ---
  static constexpr std::string_view stResourcesPath = "chara/";
  static constexpr float kCharaFadeIn = 0.1f;
  static constexpr float kCharaFadeOut = 0.02f;
  static constexpr float kNormalScale = 0.7f;
  static constexpr float kLargeScale = 1.0f;
  static constexpr engine::Vec3 kTalkLabelPos{0.0f, -345.3f, 0.0f};
  static constexpr engine::Vec3 kTalkLabelPosWide{-61.8f, -345.3f, 0.0f};
  // The four portrait slots, named like the folders they show (chara1,
  // chara2, w_chara1, w_chara2), each with "body", "face" and "eye" and an
  // AlphaGroup for its fades.
  engine::Ref<engine::GameObject> goChara1;
  engine::Ref<engine::GameObject> goChara2;
  engine::Ref<engine::GameObject> w_goChara1;
  engine::Ref<engine::GameObject> w_goChara2;
  engine::Ref<engine::Label> txNameLabel;
  engine::Ref<engine::GameObject> goNamePlate;
  engine::Ref<engine::Label> txFullLabel;
  std::string MainTmp;
  std::string BodyTmp;
  std::string ImageKindTmp;
  std::optional<std::string> strLayoutNum;
  std::string strCharaPast;
  bool bCharaFadeInOn = true;
  bool bCharaFadeOutOn = false;

  void setNameLabelandColor(const std::string& number);
  std::string GetCharaName(const std::string& number) const;
  void SetFullLabelColor(const engine::Color& color);
  void chkFadeInOut(const std::string& kind);
  void ViewCharacter(std::string speaker, std::string body, std::string face, const std::string& kind);
  void InitCharacter();
  engine::GameObject* setUILayout(const std::string& speaker, const std::string& kind);
  void setLayoutTalkUI(const std::string& kind);
  static std::string chkCharaFMakePath(const std::string& kind);
  engine::GameObject* chkFadeOutChara() const;
  void ResetTalkCommon_Label();
  // A row's speaker cues in their order: name and colour, fade decision,
  // portrait.
  void setCharacterCues(int row);

  // --- backgrounds: options of column 13 and the fade-and-move step ---
  // From the start of a fade-and-move step to its end.
  bool bMoveFadeRunning = false;
  // A still a stage script put up; the next fade-and-move step destroys it.
  engine::Ref<engine::GameObject> goSpecialStill;
  // A sound effect a stage script leaves for the next fade-and-move step.
  std::string sMoveAndTalkSound;
  // The first view of the stage: row 0's view, then the objects its
  // option cell lists are shown.
  void setFirstBg();
  void ChkBgOpt();
  void setBgOptAuto();
  // "l" when the spec ends with "l", "r" when it ends with "r", "" otherwise.
  static std::string setFadeTexture(const std::string& fadeSpec);
  // Behind the cover of a fade-and-move step: the view and the options and
  // still of the target row, the labels and portraits reset.
  void ChangeData(int row, const std::string& view);
  // The fade-and-move step: the screen fades to the spec's colour, the view
  // of `row` is built behind the cover, the screen fades back and the talk
  // goes on at `row`. Returns false when it did not start.
  bool scMoveAndTalkFaded(int row, const std::string& view, const std::string& tag, const std::string& fadeSpec);

  // --- title cards at stage start (main and short story modes) ---
  static constexpr std::string_view kChapterTitleCard = "StageTitle/StageTitle";
  static constexpr std::string_view kEpisodeTitleCard = "StageTitle/EpsodeTitle";
  void startTitle();
  void startEpisode();
  // The episode picture of GlobalData.sPlayingCsvName ("" for other names).
  static std::string chkEpisodeSprite();
  static std::string chkEpisodeSprite(const std::string& stageName);

  // --- stills (column 14) ---
  static constexpr float kStillSlideFromY = 1294.8f;
  static constexpr float kStillPanToY = -250.66f;
  static constexpr double kStillPanSeconds = 3.0;
  static constexpr double kStillFadeSettle = 1.1;
  std::string strEventNameTmp;
  void setEventImage(const std::string& cue);
  void ChangeViewStill(std::string cue);
  void resetEventImage();
  // The still of row 0 when the scene starts.
  void setFirstStill();
  // The scene's still viewer, SM_Game.GC_EventManager; null when the scene
  // has none.
  EventImageManager* stillViewer() const;

  // --- questions, answers and the power gauge (TalkManagerQuestions.cpp) ---
  // The answer marks (strAnserFlg), the damage (stDamageCommand, fNowPower)
  // and bGameOver are declared with the talk state above.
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
  engine::Ref<engine::GameObject> goQuestionMenu;
  std::array<std::string, kAnswerBars> AnswerNextCommond;
  std::array<std::string, kAnswerBars> strAnswerTextSplit;
  std::array<std::string, kAnswerBars> AnswerParameter;
  // The answers asked last, the question's text and command kept with them.
  std::string strQuestionTag;
  std::string strQuestionText;
  std::string strQuestionCommond;
  bool AnswerReply = false;
  float fPositionY = 0;
  bool bMovePosition = false;
  // The merge tag ("" until a question with one is asked).
  std::string strGouryuTag;
  bool bFirstChkDone = false;
  // The check marks of the question: character n-1 is "1" when answer n
  // carries one; stored under the talk name sAnswerSelectCommandName.
  std::string sAnswerTempData;
  std::string sAnswerSelectCommandName;
  std::map<std::string, std::string> AnswerKey;
  float fHaveDamegeValue = 0;
  engine::Ref<engine::GameObject> gameOverBalck;
  std::string strAudioTmp;

  void chkQuestion(const std::string& answers, const std::string& questionText, const std::string& questionCommand,
                   const std::string& nextTag);
  // Overridable slots 6-16 (their defaults are what runs).
  virtual void CreateAnswerText(const std::string& answers, const std::string& nextCommands);
  virtual bool Answer_Check(int answer);
  virtual void Set_AnswerBar(int answer, const std::string& answerText, const std::string& parameter);
  virtual void Answer1() { carryOutAnswer(1); }
  virtual void Answer2() { carryOutAnswer(2); }
  virtual void Answer3() { carryOutAnswer(3); }
  virtual void Answer4() { carryOutAnswer(4); }
  virtual void Answer5() { carryOutAnswer(5); }
  virtual void Answer6() { carryOutAnswer(6); }
  virtual void Save_AnswerData(int answer, char mark);
  virtual void Load_AnswerData();
  void AnswerText_View();
  // The menu's height by the number of answers (2: y 90, 3: 140, 4: 190).
  void chkQuestionPos(int answerCount);
  static void chkQuestionPos(engine::GameObject& menu, int answerCount);
  void setQuestionAns(const std::string& answer);
  void setQuestionAns_DataSet(const std::string& answer);
  // Unchanged when not empty, otherwise one "0" per answer of the question.
  std::string initAnserFlg(const std::string& marks) const;
  // Character `answer` (1-based) becomes "1" when it is "0".
  static std::string setStatusChage(const std::string& marks, int answer);
  // The mark key: "Playing.Answer." + stage script name + "." + talk name.
  std::string PrefsAnswerKey() const;
  // The power gauge.
  void setGuageTikaTika(float damage);
  void setGuageTrue();
  void setGuageWrong(const std::string& talkTag);
  void setDamageGuage(const std::string& damage);
  void ctrlPower();
  void setChkPower();
  // At the tap on an end row: every answer tried and a merge tag known
  // jumps to the merge tag (true when it did).
  bool chkGouryu();
  // The number of answers of the open question (an answer may be only a
  // parameter and have no text).
  int answerCount() const;
  int askedAnswers_ = 0;
  void carryOutAnswer(int answer);
  // While a question menu is open the talk window takes no taps (a tap on
  // it does nothing then), so that the bars below it can be tapped: the
  // pictures and labels of the window's tap handler stop being raycast
  // targets, and those are given back when the menu closes.
  void setTalkWindowTapTarget(bool takesTaps);
  std::vector<engine::Ref<engine::Graphic>> talkWindowTapTargets_;
  // Restarts (playing) or pauses the pre-made tween `id` in the object's tree.
  void setAuthoredTweenPlaying(engine::GameObject* object, std::string_view id, bool playing);
  void setGaugeFill(engine::Image* gauge, float fill);
  engine::Image* gaugeEXP() const;
  engine::Image* gaugeEXPhide() const;
  void applyWrongAnswer(const std::string& talkTag);
  // One log line naming the question row's cell; the question is not asked.
  void questionFault(int column, const std::string& what);

  // --- auto mode, skip and text speed (TalkManagerAuto.cpp) ---
  // Typewriter speeds (seconds per character) of the speed buttons.
  static constexpr float kNormalTextSpeed = 0.05f;
  static constexpr float kAuto2TextSpeed = 0.017f;
  static constexpr float kInstantTextSpeed = 0.001f;
  // The wait of the auto timer after a completed line.
  static constexpr float kAutoTurnSeconds = 1.0f;
  // The row selectEndRow answers when it started a fade-and-move step.
  static constexpr int kSkipMoveStarted = 9999;
  enumTextAutoMode emAutoMode = enumTextAutoMode::None;
  // The auto interval in seconds last set.
  float fTalkInterValQ = 0;
  // While set, the auto timer does nothing when it fires.
  bool bAutoReturn = false;
  // The property AutoMode; setting it while in Skip first switches taps
  // back on.
  enumTextAutoMode AutoMode() const { return emAutoMode; }
  void AutoMode(enumTextAutoMode mode);
  // A speed button of the talk window: 0 normal, 1 auto, 2 fast, 9 instant.
  void Call_TextAuto(int speedButton);
  void changeAutoMode();
  // "Auto" and "Auto2" name their modes; any other text is None.
  static enumTextAutoMode chkEnumTextAutoMode(std::string_view text);
  // Starts the auto timer (replacing a pending one): after `interval`
  // seconds it taps the talk window unless bAutoReturn is set.
  void scAutoModeTalk(float interval);
  bool autoTimerPending() const { return autoTimerPending_; }
  void cancelAutoTimer();
  void setTextSpeedChange(engine::Label& label, std::string_view speedName, float speed);
  // The skip buttons: goSkipBtn and goAdSkipBtn, or the talk window's
  // "skip" and "skipAd" when the scene sets no other.
  void chkSkipBth();
  void activeSkip();
  engine::GameObject* skipButton() const;
  engine::GameObject* adSkipButton() const;
  // Hides both skip buttons (a one-row talk, a question, a wrong answer).
  void hideSkipButtons();
  // Skips to the end of the block from `row`: the next row tagged "e" is
  // shown, unless a row with a view comes first, which the talk fades to.
  void skipTalk(int row);
  int selectEndRow(int row);
  void setMenuBtnLock(const std::string& buttonName, bool locked);
  // What a completed line does in Auto (the completion action's part).
  void autoTurnAfterLine();
  engine::Scheduler::TimerId autoTimer_ = 0;
  bool autoTimerPending_ = false;

  // --- the move menu and the item text window (TalkManagerMove.cpp) ---
  // The move menu: the map pages "map_1".."map_4", on each one object per
  // room named as the room, each with its tap area "col".
  static constexpr std::string_view kCursorTemplate = "Game/cursorGroup";
  static constexpr std::string_view kRoomTapArea = "col";
  static constexpr int kMapPages = 4;
  static constexpr int kPassageButtons = 7;
  engine::Ref<engine::GameObject> goMoveMenu;
  // The marker of the current room while the menu is open.
  engine::Ref<engine::GameObject> goCursor;
  void openMoveMenu();
  void initMap();
  // Shows one map page and hides the other three (the menu's page tabs).
  void showMapPage(const std::string& page);
  void initColider();
  void closeMoveManu();
  void execMove(const std::string& view);
  void execMove(const std::string& view, const std::string& button);
  void initInsideBtn();
  void chkAllowBg() {}
  // The stair sound of a passage button: "move" for "" (no button), "" for
  // a button without one.
  static std::string passageSound(const std::string& button);
  // The object page/room of the move menu, null when the menu lacks it.
  engine::GameObject* moveMenuRoom(const std::string& room) const;
  // "execMove" by message: a view name, or [view, button].
  void execMoveMessage(const engine::MessageArg& arg);
  // The item text window (TalkManagerItemText.cpp), with its label
  // "ItemWindow/Label" and close button "itemclose".
  engine::Ref<engine::GameObject> goItemUI;
  void showItemText(const std::string& itemId);

  bool receive(std::string_view name, const engine::MessageArg& arg) override;
  void start() override;

 private:
  // Start-up steps.
  void setGameCSV();
  void setFirstRow();
  void startFirstTalk();
  // A step's parts.
  int Add_AdvtalkIndex(const std::string& name);
  bool needsMoveBeforeRow(const std::string& name, int row) const;
  void handOverCues(int row);
  void chkTalkEnd();
  // The fade-and-move step: builds the target row's view and goes on with it.
  void scMoveAndTalk(int row, const std::string& view, const std::string& tag, const std::string& fadeCell);
  void endOfTalkTap();
  void finishTalk();
  void setWindowShown(bool shown);
  void setChildShown(engine::GameObject* root, std::string_view path, bool shown);
  engine::GameObject* middlePanel() const;
  std::string currentStageCode() const;

  // "CharaData" read once at start, for the speaker lookups of every row.
  CharaTable speakers_;
};

}  // namespace game
