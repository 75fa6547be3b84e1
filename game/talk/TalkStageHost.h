#pragma once
// What the talk engine needs of the stage script. The talk engine sits below
// the stage, so it reaches the stage base through this interface instead of
// its header: `StageBase` implements it, and the talk engine gets it from the
// scene controller (TalkSceneHost::TalkStage). Stage scripts themselves call
// the talk engine's public face (TalkManager.h) directly.
//
// The hooks forward to the stage script's overridable operations; a hook
// with a truth-value result returns true when the stage script has handled
// the event, and the talk engine then does no more.
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class TalkStageHost {
 public:
  virtual ~TalkStageHost() = default;

  // --- the stage script's hooks in a talk ---
  // A row's custom tag (column 7); an empty tag calls nothing.
  virtual void chkCustumTagHub(const std::string& tag) = 0;
  // The end of the talk `talkTag` with no next tag.
  virtual bool setEndTalkHub(const std::string& talkTag) = 0;
  // An answer picked, before the answer bars move.
  virtual void setQuestionAnsHub(const std::string& answer) = 0;
  // An answer carried out (with the question's next commands when known).
  virtual bool AnswerParameterHub(const std::string& answer,
                                  const std::vector<std::string>* nextCommands = nullptr) = 0;
  // The item text window opened for `itemId`.
  virtual void getItemAddTalkHub(const std::string& itemId) = 0;
  // Behind the cover of a fade-and-move step: the view is built; then the
  // step's custom tag.
  virtual void vir_MoveViewOnBlackHub() = 0;
  virtual void vir_MoveAutoTalkOptHub(const std::string& customTag) = 0;
  // A move through the move menu or a passage button has started.
  virtual void execMoveOpt() = 0;
  // An "ig-" next tag: the item is taken.
  virtual void TapItemGet(const std::string& command) = 0;

  // --- the view ---
  // Where the name of the next view to build comes from (a talk table
  // cell), for the fault line of a view that cannot be built.
  virtual void setViewSource(const std::string& where) = 0;
  // Builds `view` with the background option `option`.
  virtual void setBack(const std::string& view, const std::string& option = "") = 0;
  // The view built last ("bg03(Clone)"); null without a view.
  virtual engine::GameObject* currentView() const = 0;
  // Its name without "(Clone)"; "" without a view.
  virtual std::string currentViewName() const = 0;
  // Shows or hides the overwrite objects a joined list names.
  virtual void setONBgObj(const std::string& names) = 0;
  virtual void setOFFBgObj(const std::string& names) = 0;
  // The room of `view` ("" = the current view); "" when it lies in no room.
  virtual std::string chkBgGroupName(const std::string& view = "") const = 0;
  // The move menu's map page of `room`; "" for an unknown room.
  virtual std::string mapPageOf(const std::string& room) const = 0;
  // Makes the room of `view` the one the view switch steps through; false
  // (and nothing changes) when the view lies in no room.
  virtual bool enterRoomOf(const std::string& view) = 0;
  // The view moves: a plain move, and a move that starts the talk `tag`.
  virtual void moveView(const std::string& view) = 0;
  virtual void moveViewAndTalk(const std::string& view, const std::string& tag) = 0;

  // --- the move bar and the exploration frame ---
  // Gives the move bar and the view switch back after a talk.
  virtual void chkSitenMoveBtn() = 0;
  // The stage script sets up the move bar itself after a talk.
  virtual bool customMoveMenu() const = 0;
  // The move-menu button ("Menu/moveMenuBtn") stays hidden after a talk.
  virtual bool moveMenuButtonOff() const = 0;
  // The held-item button ("haveItem") stays hidden when a talk ends in
  // exploration.
  virtual bool moveMenuOff() const = 0;
  // Closes the exploration frame "tansakuwaku".
  virtual void setTansakuUIOff() = 0;
};

}  // namespace game
