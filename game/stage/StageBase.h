#pragma once
// The base of every stage script. Owns the current view and the house table
// (rooms, views, map pages), keeps which overwrite objects each view shows,
// turns hotspot taps into talks or item pickups, runs the view moves, and
// declares the hook table: the overridable operations through which the talk
// engine, the item manager and the view moves let a stage script take part.
// It is the talk engine's TalkStageHost.
//
// Hooks are listed in slot order. A hook with a truth-value result returns
// true when the stage script has handled the event; the caller then does no
// more. The talk engine and the item manager reach hooks only through the
// public `...Hub` forwarders.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "game/app/ui/ExtendedBehaviour.h"
#include "game/talk/TalkStageHost.h"

namespace engine {
class GameObject;
}

namespace game {

class SM_Game;
class TalkManager;
class EffectManager;
class ItemManager;

class StageBase : public ExtendedBehaviour, public TalkStageHost {
 public:
  using ViewRecord = std::map<std::string, bool>;

  // --- fields ---
  engine::Ref<engine::GameObject> eventObj;
  engine::Ref<SM_Game> GC_GameManager;
  engine::Ref<engine::GameObject> goSeneManager;
  engine::Ref<EffectManager> GC_EffectManager;
  engine::Ref<ItemManager> GC_ItemManager;
  // The views of the current room, in order; the view switch steps through it.
  std::vector<std::string> movePossibleSiten;
  // Room name -> its views (the house table, built when attached).
  std::map<std::string, std::vector<std::string>> listBgGroup;
  // While set the talk engine leaves the move bar alone at the end of a talk.
  bool bCustumMoveMenu = false;
  // The view record being worked on.
  ViewRecord dicBgOverWriteObj;
  // View objects ("bg11(Clone)") whose view switch is shown grey.
  std::map<std::string, bool> dicSitenLock{{"dummy", false}};
  engine::Ref<engine::GameObject> goBackground;
  // View name -> view record, one per view built so far in this stage.
  std::map<std::string, ViewRecord> dicBgActive;
  ViewRecord dicBgActiveObj;
  // Where the name of the next view to build came from (a talk table cell),
  // for the fault line of a view that cannot be built; each build clears it.
  std::string viewSource;
  // Read by the talk engine at the end of a talk and by initTalk.
  bool bMoveNoPossible = false;
  bool bMoveMenuOff = false;

  // The sound effects every main-story stage registers before its first frame.
  static const std::vector<std::string>& ManualSENames();

  // --- the hook table, in slot order ---
  /* 1 */ virtual void setManualSEOpt() {}
  /* 2 */ virtual void vir_MoveAutoTalkOpt(const std::string& /*customTag*/) {}
  /* 3 */ virtual void setMoveBtn(const std::string& name, bool shown);
  /* 4 */ virtual void vir_showChapTitle() {}
  /* 5 */ virtual void vir_Awake() {}
  /* 6 */ virtual void vir_Start() {}
  /* 7 */ virtual void vir_setAudio() {}
  /* 8 */ virtual bool vir_ctrlFailGouseiOpt(const std::string& /*first*/, const std::string& /*second*/) { return false; }
  /* 9 */ virtual bool vir_bgTap(const std::string& /*name*/) { return false; }
  /* 10 */ virtual void vir_SelectTalkMenu(const std::string& /*command*/) {}
  /* 11 */ virtual void vir_makeTalkMenu(const std::string& /*stage*/, const std::string& /*chara*/) {}
  /* 12 */ virtual void vir_setQuestionAns(const std::string& /*answer*/) {}
  /* 13 */ virtual bool vir_EndTalkOption(const std::string& /*talkTag*/) { return false; }
  /* 14 */ virtual void vir_showChapTitleAfter() {}
  /* 15 */ virtual void StageClear() {}
  /* 16 */ virtual void vir_setBgZmOpt(engine::GameObject* /*zoom*/) {}
  /* 17 */ virtual void vir_chkCustumTag(const std::string& /*tag*/) {}
  /* 18 */ virtual void PopUpCloseOpt() {}
  /* 19 */ virtual bool vir_selectQuestionAnsOpt(const std::string& /*answer*/,
                                                 const std::vector<std::string>* /*nextCommands*/) {
    return false;
  }
  /* 20 */ virtual bool vir_chkTapSE(const std::string& /*name*/) { return false; }
  /* 21 */ virtual void vir_getItemAddTalkHub(const std::string& /*itemId*/) {}
  /* 22 */ virtual void vir_execMoveOpt() {}
  /* 23 */ virtual void setBgOpt(const std::string& /*view*/) {}
  /* 24 */ virtual bool vir_MoveViewBefore() { return false; }
  /* 25 */ virtual void vir_MoveViewAfter() {}
  /* 26 */ virtual void vir_MoveViewOnBlack() {}
  /* 27 */ virtual void vir_bgOverWriteAfter() {}
  /* 28 */ virtual void setBaseBg(const std::string& view, const std::string& option = "");
  /* 29 */ virtual void vir_tansakuEffectAfter() {}
  /* 30 */ virtual void vir_TapItemGet(const std::string& /*itemId*/) {}

  // --- public forwarders ---
  void showChapTitleHub() { vir_showChapTitle(); }
  void setQuestionAnsHub(const std::string& answer) override { vir_setQuestionAns(answer); }
  bool setEndTalkHub(const std::string& talkTag) override { return vir_EndTalkOption(talkTag); }
  bool ctrlFailGouseiHub(const std::string& a, const std::string& b) { return vir_ctrlFailGouseiOpt(a, b); }
  void showChapTitleAfterHub() { vir_showChapTitleAfter(); }
  void StageClear_Hub() { StageClear(); }
  void chkCustumTagHub(const std::string& tag) override;
  void PopUpCloseOptHub() { PopUpCloseOpt(); }
  bool AnswerParameterHub(const std::string& answer,
                          const std::vector<std::string>* nextCommands = nullptr) override {
    return vir_selectQuestionAnsOpt(answer, nextCommands);
  }
  void setBgZmOptHub(engine::GameObject* zoom) { vir_setBgZmOpt(zoom); }
  void getItemAddTalkHub(const std::string& itemId) override { vir_getItemAddTalkHub(itemId); }
  void execMoveOpt() override { vir_execMoveOpt(); }
  void vir_MoveViewOnBlackHub() override;
  void vir_MoveAutoTalkOptHub(const std::string& tag) override { vir_MoveAutoTalkOpt(tag); }
  void tansakuEffectAfter();
  void TapItemGet(const std::string& command) override;

  // --- services ---
  // A hotspot's button sends this with the hotspot object.
  void bgTap(engine::GameObject* hotspot);
  void chkTapSE(const std::string& name, const std::string& chara);
  static std::string chkCharaTalkMember(const std::string& name);

  void moveView(const std::string& view) override;
  void moveViewSiten(const std::string& view);
  void moveViewAllow(const std::string& view);
  void moveViewAndTalk(const std::string& view, const std::string& tag) override;
  // The next view of the current room after `current`; "" when there is none.
  static std::string nextSitenOf(const std::vector<std::string>& views, const std::string& current);
  void ctrlSitenMove();
  void chkSitenMoveBtn() override;

  void setObjBg(const std::string& view);
  void setBack(const std::string& view, const std::string& option = "") override;
  void Resetbg();
  void setActiveBgObj(const std::string& view);
  void makeBgDic(const std::string& view, ViewRecord record);
  void makeBgOverWrite(const std::string& name, bool shown, bool animated = false, float seconds = 0.5f);
  void setONBgObj(const std::string& names) override;
  void setOFFBgObj(const std::string& names) override;
  void makeBgOverWriteOn(const std::string& name);
  // The current view's name without "(Clone)"; "" without a view.
  std::string currentViewName() const override;
  engine::GameObject* currentView() const override { return goBackground.get(); }
  void setViewSource(const std::string& where) override { viewSource = where; }

  std::string chkBgGroupName(const std::string& view = "") const override;
  static std::string chkMapGroup(const std::string& room);
  std::string mapPageOf(const std::string& room) const override { return chkMapGroup(room); }
  bool enterRoomOf(const std::string& view) override;

  // Closes the exploration frame "tansakuwaku" of the middle layer panel.
  void setTansakuUIOff() override;
  bool customMoveMenu() const override { return bCustumMoveMenu; }
  bool moveMenuButtonOff() const override { return bMoveNoPossible; }
  bool moveMenuOff() const override { return bMoveMenuOff; }

  // Run by the stage script registry right after attaching: finds the scene
  // components, calls vir_Awake and builds the house table.
  void AttachToScene();

  TalkManager* talk() const;
  bool receive(std::string_view name, const engine::MessageArg& arg) override;
  void start() override;

 private:
  void setManualSE();
  void buildHouseTable();
  engine::GameObject* backgroundChild(const std::string& name) const;
  // The overwrite objects the view's activation table shows in this stage.
  std::vector<std::string> activationNames(const std::string& view);
  engine::GameObject* rayBlock() const;
  void showRayBlock(bool shown) const;
  // The shared pattern of the four view moves.
  void runViewMove(double toBlack, double backIn, bool walkSound, void (StageBase::*onBlack)(),
                   std::string view, std::string talkTag);
  void viewMoveOnBlack(void (StageBase::*onBlack)());
  void viewMoveDone();
  void moveViewOnBlackSteps();
  void moveViewSitenOnBlackSteps();
  void moveViewAllowOnBlackSteps();
  void moveViewAndTalkOnBlackSteps();

  // The view and talk of the move under way.
  std::string moveTarget_;
  std::string moveTalkTag_;
  std::string moveSource_;
};

}  // namespace game
