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
// Cue handlers that belong to other parts of the talk engine (portraits,
// stills, questions, auto mode and skip, the move menu) are marked
// "HOOK(...)" where they are called.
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
#include "game/talk/TalkSoundCues.h"

namespace engine {
class GameObject;
}

namespace game {

class SM_Game;
class EffectManager;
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
  int GetAdvCommandListIndex(std::string_view tag) const { return scenario.AdvCommandList.find(tag); }
  int GetAdvCommandListIndexCommon(std::string_view tag) const { return scenario.AdvCommandListCommon.find(tag); }
  // The row after the current one for "", else the row of the tag in the
  // index of the table being read; -1 when absent.
  int getNextAdvtalkIndex(const std::string& tag) const;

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
};

}  // namespace game
