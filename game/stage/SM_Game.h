#pragma once
// The game scene controller: prepares the scene when it starts (item texts,
// the stage in progress, the stage script of the story mode), opens the menu
// and hint pop-up, and serves the screen effects as their EffectHost, the
// item manager as its ItemHost and the talk engine as its TalkSceneHost.
// It must start before the talk engine on "SceneManager" (it is listed first).
#include <string>

#include "engine/core/Ref.h"
#include "game/app/SceneMainManager.h"
#include "game/effects/EffectHost.h"
#include "game/items/ItemHost.h"
#include "game/scenario/CsvGrid.h"
#include "game/talk/TalkSceneHost.h"

namespace game {

class TalkManager;
class StageBase;
class EventImageManager;

class SM_Game : public SceneMainManager, public EffectHost, public ItemHost, public TalkSceneHost {
 public:
  static constexpr std::string_view kTypeName = "SM_Game";
  std::string_view typeName() const override { return kTypeName; }

  // Stages whose start leaves the two stage keys as they are.
  static bool KeepsProgressKeys(const std::string& stageCode);

  engine::Ref<engine::GameObject> goHeaderMask;
  engine::Ref<engine::GameObject> goGameForMask;
  engine::Ref<engine::GameObject> goRayBloack;
  engine::Ref<engine::GameObject> goTalkUI;
  engine::Ref<engine::GameObject> goMenu;
  engine::Ref<game::TalkManager> TalkManager;
  engine::Ref<game::StageBase> StageBase;
  // The still viewer of the scene; the talk engine and stage scripts open
  // and close stills through it.
  engine::Ref<EventImageManager> GC_EventManager;
  CsvGrid ItemData;
  engine::Ref<engine::Image> goEXP;
  engine::Ref<engine::Image> goEXPhide;
  bool bTansakuMode = false;
  std::string strOldScriptName;
  bool bFireON = false;

  void InitGame();
  void AddMainStoryScript();
  void AddSideStoryScript();
  void AddShortStoryScript();
  void showHintPopUp();
  void openMenuObj();

  // --- EffectHost ---
  engine::GameObject* EffectPanel(InstPosPanel panel) const override { return GetPanel(panel); }
  engine::Image* EffectGaugeEXP() const override { return goEXP.get(); }
  engine::Image* EffectGaugeEXPhide() const override { return goEXPhide.get(); }
  float EffectNowPower() const override;
  void EffectSetNowPower(float power) override;
  std::string EffectDamageCommand() const override;
  void EffectSetDamageCommand(const std::string& command) override;
  void EffectClearAnserFlg() override;
  void EffectChkPower() override;

  // --- ItemHost (SM_GameItemHost.cpp) ---
  const CsvGrid& ItemTable() const override { return ItemData; }
  engine::GameObject* ItemPanel() const override { return GetPanel(InstPosPanel::Panel_GameUIlMiddle); }
  engine::GameObject* ItemWindow() const override;
  void ItemShowText(const std::string& id) override;
  void ItemEndTalk() override;
  void ItemShowMoveBar(bool shown) override;
  void ItemStartTalk(const std::string& tag) override;
  engine::GameObject* ItemViewOverwrite(const std::string& id) const override;
  void ItemZoomMade(engine::GameObject* zoom) override;
  void ItemCombineFailed(const std::string& first, const std::string& second) override;

  // --- TalkSceneHost (SM_GameTalkHost.cpp) ---
  void TalkAttach(game::TalkManager& talk) override;
  TalkStageHost* TalkStage() const override;
  engine::GameObject* TalkMiddlePanel() const override { return GetPanel(InstPosPanel::Panel_GameUIlMiddle); }
  engine::GameObject* TalkWindow() const override { return goTalkUI.get(); }
  engine::GameObject* TalkMenu() const override { return goMenu.get(); }
  engine::Image* TalkGaugeEXP() const override { return goEXP.get(); }
  engine::Image* TalkGaugeEXPhide() const override { return goEXPhide.get(); }
  EventImageManager* TalkStillViewer() const override { return GC_EventManager.get(); }
  const CsvGrid& TalkItemTexts() const override { return ItemData; }
  void TalkShowRayBlock(bool shown) override;
  void TalkShowTapMasks(bool shown) override;
  bool TalkExploring() const override { return bTansakuMode; }

  bool receive(std::string_view name, const engine::MessageArg& arg) override;
  void awake() override;
  void start() override;

 private:
  void attachScript(const std::string& className);
};

}  // namespace game
