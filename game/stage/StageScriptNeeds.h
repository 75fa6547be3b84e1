#pragma once
// The names a stage script relies on in the content pack, declared by the
// script class itself so that the scenario linter can check them against
// the tables and templates before a player meets a missing one:
//
//   class Stg_1_1 : public StageBase {
//    public:
//     static StageScriptNeeds Needs() {
//       return {.talkTags = {"s2", "s-bg03_safe"}, .hotspots = {"bg03_safe"}, .items = {"item04"}};
//     }
//     ...
//   };
//
// A shipped script is registered with StageScriptRegistry::addShipped,
// which does not compile for a class without Needs(). Every member has a
// default, so a declaration names only what the script uses.
#include <string>
#include <vector>

namespace game {

struct StageScriptNeeds {
  // Talks the script starts or jumps to by name (ctrAdvTalk, custom-tag
  // handlers): each must be found as the game finds it (the name or the
  // name + "-e", in the stage's talk script or in "TalkCommon").
  std::vector<std::string> talkTags{};
  // Hotspot objects the script handles by name (vir_bgTap and the like):
  // each must be an object in one of the pack's view templates ("bg/...").
  std::vector<std::string> hotspots{};
  // Item ids the script gives, checks or takes: each must have a row in
  // "ItemExplain".
  std::vector<std::string> items{};
  // Answer commands of a question row's next tag ("q0-q1") that the script
  // carries out itself in vir_selectQuestionAnsOpt instead of a talk of that
  // name: they need no row in the table.
  std::vector<std::string> answerCommands{};
  // The talk script table the stage plays, after the language folder.
  // Empty: "MainStory/C-S" for a script named "Stg_C_S". A side-story
  // script names its table ("SubStory/m-1").
  std::string talkTable{};
};

}  // namespace game
