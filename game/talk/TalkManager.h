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
// The talk engine's other duties are member objects with headers of their
// own: the questions and the power gauge (TalkQuestions), auto mode and skip
// (TalkAutoSkip), the move menu (TalkMoveMenu), the portraits and name plate
// (TalkPortraits), the stills and title cards (TalkStills) and the sound
// cues (TalkSoundCues). This header is the talk engine's public face: the
// operations the stage scripts, the item manager, the game-over screen and
// the stage base call come first; then the read-only answers on where the
// interpreter stands (for the headless player and tests), then the duties.
// The interpreter's own state is private. The talk engine reaches the game
// scene and its stage script through TalkSceneHost and TalkStageHost.
// Calls into parts of the game not built yet (the candle gimmick) are marked
// "HOOK(...)".
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "game/app/ui/ExtendedBehaviour.h"
#include "game/scenario/CsvGrid.h"
#include "game/scenario/TalkColumns.h"
#include "game/scenario/TalkScenario.h"
#include "game/talk/TalkEnums.h"
#include "game/talk/TalkAutoSkip.h"
#include "game/talk/TalkMoveMenu.h"
#include "game/talk/TalkPortraits.h"
#include "game/talk/TalkQuestions.h"
#include "game/talk/TalkSceneHost.h"
#include "game/talk/TalkSoundCues.h"
#include "game/talk/TalkStageHost.h"
#include "game/talk/TalkStills.h"
#include "game/util/HostRef.h"

namespace engine {
class GameObject;
class Image;
}

namespace game {

class EffectManager;
class EventImageManager;
class ItemManager;

class TalkManager : public ExtendedBehaviour {
 public:
  static constexpr std::string_view kTypeName = "TalkManager";
  std::string_view typeName() const override { return kTypeName; }

  TalkManager();

  // ===== What the stage scripts and the other parts of the game call =====

  // Starts the talk `name` (its first row), or shows `row` of the table
  // being read when `row` >= 0.
  void ctrAdvTalk(const std::string& name, int row);
  void talkHub(const std::string& name) { ctrAdvTalk(name, -1); }
  // A tap on the talk window: completes the typing or acts on the next type.
  void OnClickWindow();
  void initTalk();
  void endTalk();
  // The next stage: its clear key saved, the game scene (or the result
  // screen after a chapter's third stage) loaded. One-shot per scene.
  void nextScene();
  void nextScene(const std::string& stageCode);
  void goTitleScene();
  // Taps off / on for the game (the ray block and the talk window).
  void TapNGForGame();
  void TapOKForGame();
  // Builds the view and makes its room current (the background part of the
  // talk engine; its options are applied by the cue handler).
  void setBgChk(const std::string& view, const std::string& option);
  // The power gauge (see TalkQuestions).
  void setGuageTikaTika(float damage) { questions_.setGuageTikaTika(damage); }
  void setGuageTrue() { questions_.setGuageTrue(); }
  void setGuageWrong(const std::string& talkTag) { questions_.setGuageWrong(talkTag); }
  void setChkPower() { questions_.setChkPower(); }
  // A move through the move menu or a passage button (see TalkMoveMenu).
  void execMove(const std::string& view) { moveMenu_.execMove(view); }
  void execMove(const std::string& view, const std::string& button) { moveMenu_.execMove(view, button); }
  void closeMoveManu() { moveMenu_.closeMoveManu(); }
  // The skip buttons and speed buttons (see TalkAutoSkip).
  void activeSkip() { autoSkip_.activeSkip(); }
  void Call_TextAuto(int speedButton) { autoSkip_.Call_TextAuto(speedButton); }
  void skipTalk(int row) { autoSkip_.skipTalk(row); }
  // The item text window (its label "ItemWindow/Label", its close button
  // "itemclose") with the text of the item's row of the item text table.
  void showItemText(const std::string& itemId);
  // Keeps the tap mark of the talk window away (or gives it back): a talk
  // that plays by itself asks for no tap.
  void setTapMarkHidden(bool hidden);

  // Scene objects (set in the scene).
  engine::Ref<engine::GameObject> goMove;
  engine::Ref<engine::GameObject> goTalkUI;
  engine::Ref<engine::GameObject> goItemUI;
  engine::Ref<engine::Label> text;
  // A still a stage script put up; the next fade-and-move step destroys it.
  engine::Ref<engine::GameObject> goSpecialStill;
  // A sound effect a stage script leaves for the next fade-and-move step.
  std::string sMoveAndTalkSound;
  // Flags the stage scripts set: no first talk; the move buttons locked.
  bool bNoTalk = false;
  bool bMoveBtnLock = false;
  // The gauge is full: the game-over talk runs.
  bool bGameOver = false;
  // The music that played when the game-over talk began.
  std::string strAudioTmp;
  // The talk being played, and the talk the game-over screen goes back to.
  std::string stTalkTagName;
  std::string strRetrunTag;

  // The scene's effect and item managers, found on this object at start.
  engine::Ref<EffectManager> GC_EffectManager;
  engine::Ref<ItemManager> GC_ItemManager;

  // ===== Where the interpreter stands (read by the headless player and tests) =====

  // What the talk waits for now.
  TalkWait waitingFor() const;
  // A talk runs, from its first row to its end.
  bool talking() const { return bTalkingFlg; }
  // The row shown last and the table it belongs to (the script or
  // "TalkCommon"; null before the tables are loaded).
  int currentRow() const { return AdvtalkIndex; }
  const TalkTable* currentTable() const { return AdvCsvData; }
  // The talk tables of the scene and their indexes.
  const TalkScenario& tables() const { return scenario; }
  // The search tag and the next tag of the row shown, and its next type.
  const std::string& currentTag() const { return stCommand; }
  const std::string& nextTag() const { return stNextCommand; }
  enumTextNextType nextType() const { return NextType; }
  // The row's line is being typed.
  bool typing() const { return bShowText; }
  // The talk reads "TalkCommon" rather than the script.
  bool readingCommon() const { return bTalkCommon; }
  // The key found last in an index.
  const std::string& foundTag() const { return SelectCommandName; }
  // The talk asked for last was found in neither table.
  bool stoppedOnMissingTag() const { return bNoTagStopTalk; }
  // The view move before a tagged row on another view is under way.
  bool movingToRowView() const { return bOnceMove; }
  // A fade-and-move step: from its start until its view is built behind the
  // cover, and from its start until the fade back has ended.
  bool viewChangePending() const { return bScMoveAndTalk; }
  bool moveFadeRunning() const { return bMoveFadeRunning; }
  // The next stage or the title is being loaded (once per scene).
  bool leavingScene() const { return flagOfVu; }
  // A "chaptitle" next tag was read; its parts split at "@". Kept for the
  // stage scripts to read: the talk engine itself does not act on it, and
  // the tap goes on as for any other end row.
  bool chapterTitlePending() const { return bChapTitle; }
  const std::vector<std::string>& chapterTitleAfter() const { return strChapTitleAfter; }

  // For tests: makes `row` of `table` the current row without showing it;
  // the option readers and the next step read from there. `table` must
  // outlive its use.
  void placeAt(const TalkTable& table, int row);
  // For tests: takes `tag` and `nextTag` as the search and next tags of the
  // current row, as a step does before it reads the row's next type.
  void setRowTags(const std::string& tag, const std::string& nextTag);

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

  // --- parts of a step ---
  // The row's next type, from its question cell and the current tags.
  void CheckTextNextType(int row);
  // The line of a row as typed: blanks become no-break spaces, "@" breaks.
  static std::string LineOf(std::string_view serif);
  // The text of a cell of the current table ("" for an absent cell).
  std::string cellText(int row, int column) const;

  // --- backgrounds: options of column 13 and the fade-and-move step ---
  // The options of the current row, and of the row after it.
  void ChkBgOpt();
  void setBgOptAuto();
  // "l" when the spec ends with "l", "r" when it ends with "r", "" otherwise.
  static std::string setFadeTexture(const std::string& fadeSpec);
  // The fade-and-move step: the screen fades to the spec's colour, the view
  // of `row` is built behind the cover, the screen fades back and the talk
  // goes on at `row`. Returns false when it did not start.
  bool scMoveAndTalkFaded(int row, const std::string& view, const std::string& tag, const std::string& fadeSpec);

  // --- overridable operations, slot order ---
  virtual bool vir_AnswerParameter(const std::string& nextCommand);
  virtual void vir_setAudio() {}
  virtual void vir_ChangeData(const std::string& /*searchTag*/) {}
  virtual void vir_setSameBg(const std::string& /*view*/) {}
  virtual void vir_NextTalk(const std::string& /*searchTag*/) {}
  virtual void vir_setTeijiItemAtBg(const std::string& chara, const std::string& item);
  virtual void vir_setTeijiItem(const std::string& /*item*/) {}
  virtual void vir_setTeijiItem(const std::string& /*item*/, int /*question*/) {}

  // ===== The duties =====
  TalkQuestions& questions() { return questions_; }
  const TalkQuestions& questions() const { return questions_; }
  TalkAutoSkip& autoSkip() { return autoSkip_; }
  const TalkAutoSkip& autoSkip() const { return autoSkip_; }
  TalkMoveMenu& moveMenu() { return moveMenu_; }
  const TalkMoveMenu& moveMenu() const { return moveMenu_; }
  TalkPortraits& portraits() { return portraits_; }
  const TalkPortraits& portraits() const { return portraits_; }
  TalkStills& stills() { return stills_; }
  const TalkStills& stills() const { return stills_; }
  TalkSoundCues& soundCues() { return soundCues_; }
  const TalkSoundCues& soundCues() const { return soundCues_; }

  bool receive(std::string_view name, const engine::MessageArg& arg) override;
  void start() override;

 private:
  // The duties reach the interpreter's helpers and the behaviour base's
  // timers and taps.
  friend class TalkQuestions;
  friend class TalkAutoSkip;
  friend class TalkMoveMenu;
  friend class TalkPortraits;
  friend class TalkStills;

  // The game scene controller and its stage script (see TalkSceneHost and
  // TalkStageHost); null when the scene has none.
  TalkSceneHost* scene() const { return scene_.get(); }
  TalkStageHost* stage() const;

  // Messages of the scene's buttons that go to a duty.
  void setQuestionAns(const std::string& answer) { questions_.setQuestionAns(answer); }
  void openMoveMenu() { moveMenu_.openMoveMenu(); }
  void showMapPage(const std::string& page) { moveMenu_.showMapPage(page); }
  void changeAutoMode() { autoSkip_.changeAutoMode(); }

  // Start-up steps.
  void Load_AdvCsvData(const std::string& scriptName);
  void setGameCSV();
  // The first view of the stage: row 0's view, then the objects its
  // option cell lists are shown.
  void setFirstBg();
  void setFirstRow();
  void startFirstTalk();
  // A step's parts.
  // The row of a key in the script's or "TalkCommon"'s index (-1 when
  // absent); a key found is logged and remembered in SelectCommandName.
  int GetAdvCommandListIndex(const std::string& tag);
  int GetAdvCommandListIndexCommon(const std::string& tag);
  // The row after the current one for "", else the row of the tag in the
  // index of the table being read; -1 when absent.
  int getNextAdvtalkIndex(const std::string& tag);
  void ctrNextTalk(const std::string& tag);
  int Add_AdvtalkIndex(const std::string& name);
  bool needsMoveBeforeRow(const std::string& name, int row) const;
  void handOverCues(int row);
  void chkTalkEnd();
  // Behind the cover of a fade-and-move step: the view and the options and
  // still of the target row, the labels and portraits reset.
  void ChangeData(int row, const std::string& view);
  // The fade-and-move step: builds the target row's view and goes on with it.
  void scMoveAndTalk(int row, const std::string& view, const std::string& tag, const std::string& fadeCell);
  void endOfTalkTap();
  void finishTalk();
  void setWindowShown(bool shown);
  void setChildShown(engine::GameObject* root, std::string_view path, bool shown);
  engine::GameObject* middlePanel() const;
  std::string currentStageCode() const;

  // The component of this object that implements TalkSceneHost, found at start.
  HostRef<TalkSceneHost> scene_;

  // The interpreter's state. AdvCsvData is the table the current talk reads
  // (the script or "TalkCommon" of `scenario`).
  TalkScenario scenario;
  const TalkTable* AdvCsvData = nullptr;
  int AdvtalkIndex = 0;
  std::string stCommand;
  std::string stNextCommand;
  std::string SelectCommandName;
  bool bTalkingFlg = false;
  enumTextNextType NextType = enumTextNextType::Next;
  bool bShowText = false;
  bool bOnceMove = false;
  bool bTapHide = false;
  bool bScMoveAndTalk = false;
  bool bTalkCommon = false;
  bool bNoTagStopTalk = false;
  bool flagOfVu = false;
  bool bChapTitle = false;
  std::vector<std::string> strChapTitleAfter;
  // From the start of a fade-and-move step to its end.
  bool bMoveFadeRunning = false;

  TalkQuestions questions_;
  TalkAutoSkip autoSkip_;
  TalkMoveMenu moveMenu_;
  TalkPortraits portraits_;
  TalkStills stills_;
  TalkSoundCues soundCues_;
};

}  // namespace game
