#pragma once
// Stage 2-3: the shrine rattles on its stand (still "event/still_event_25")
// and a scream that is not theirs runs through the house; five questions
// scored together (the mirror is a copy, swapped before the festival by the
// association chair, Sayo saw it, the real one is behind the bearers'
// board); the shrine's close-up ("event/still_event_26") with the copy
// shivering in it; the real mirror from behind the board, put back in the
// shrine, stills the house and ends chapter 2.
#include <string>
#include <vector>

#include "game/stage/StageBase.h"
#include "game/stage/StageScriptNeeds.h"

namespace game {

class Stg_2_3 : public StageBase {
 public:
  static constexpr std::string_view kTypeName = "Stg_2_3";
  std::string_view typeName() const override { return kTypeName; }
  static StageScriptNeeds Needs();

  // The flags of the first four questions, each set by its right answer.
  bool bQuestionOne = false;
  bool bQuestionTwo = false;
  bool bQuestionThree = false;
  bool bQuestionFour = false;
  bool bQuestionFive = false;   // the chain solved
  bool bMirrorPlaced = false;   // the real mirror put back ("s11")

  void setManualSEOpt() override;
  void vir_Start() override;
  bool vir_bgTap(const std::string& name) override;
  void vir_chkCustumTag(const std::string& tag) override;
  bool vir_EndTalkOption(const std::string& talkTag) override;
  bool vir_selectQuestionAnsOpt(const std::string& answer, const std::vector<std::string>* nextCommands) override;
  void StageClear() override;

 private:
  // Starts `tag` and reports it as the current talk, so that its end is
  // seen under its own name.
  void startTalk(const std::string& tag);
  bool scoreAnswer(const std::string& command);
  void solveChain();
  void showShrineStill();
  void tapShrine();
  void tapBoard();
  void mirrorIntoShrine();
  bool mirrorTaken();
  engine::GameObject* stillChild(const std::string& name);
};

}  // namespace game
