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
// Cue handlers that belong to parts of the game not built yet (items,
// questions, auto mode and skip, the move menu, the candle) are marked
// "HOOK(...)" where they are called.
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
}

namespace game {

class SM_Game;
class EffectManager;
class EventImageManager;
class StageBase;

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

  // --- auto mode, skip and text speed (TalkManagerAuto.cpp) ---

  // --- the move menu and the item text window (TalkManagerMove.cpp) ---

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
