/*
 * Hands the game's stage classes and the components of their scenes to two separate registries
 * under string names. The stage scripts go to a StageScriptRegistry through addShipped, the
 * components to an engine::ComponentRegistry through add, and the two functions neither call each
 * other nor share state. A component with fields to expose also passes a lambda that pairs a field
 * name with a member pointer. Since each type is named as a template argument, its full definition
 * has to be included above.
 */
#include "game/stage/scripts/StageScripts.h"

#include "engine/core/ComponentRegistry.h"
#include "game/stage/StageScriptRegistry.h"
#include "game/stage/scripts/Stg_0_1.h"
#include "game/stage/scripts/Stg_0_2.h"
#include "game/stage/scripts/Stg_0_3.h"
#include "game/stage/scripts/Stg_1_1.h"
#include "game/stage/scripts/Stg_1_2.h"
#include "game/stage/scripts/Stg_1_3.h"
#include "game/stage/scripts/Stg_2_1.h"
#include "game/stage/scripts/Stg_2_2.h"
#include "game/stage/scripts/Stg_2_3.h"
#include "game/stage/scripts/Stg_3_1.h"
#include "game/stage/scripts/Stg_3_2.h"
#include "game/stage/scripts/PianoManager.h"
#include "game/stage/scripts/still_event_30.h"
#include "game/stage/scripts/Stg_3_3.h"
#include "game/stage/scripts/Stg_5_2.h"
#include "game/stage/scripts/Stg_4_2.h"
#include "game/stage/scripts/bg23_Zoom.h"
#include "game/stage/scripts/mabuta.h"
#include "game/stage/scripts/Stg_4_1.h"
#include "game/stage/scripts/Stg_4_3.h"
#include "game/stage/scripts/Stg_5_1.h"
#include "game/stage/scripts/Stg_6_4.h"
#include "game/stage/scripts/still_event_56.h"
#include "game/stage/scripts/item13Manager.h"
#include "game/stage/scripts/Stg_6_1.h"
#include "game/stage/scripts/Stg_6_2.h"
#include "game/stage/scripts/Stg_6_3.h"
#include "game/stage/scripts/Stg_6_5.h"
#include "game/stage/scripts/event55_1.h"
#include "game/stage/scripts/event57.h"
#include "game/stage/scripts/Stg_5_3.h"
#include "game/stage/scripts/StillEvents.h"
#include "game/stage/scripts/bg05.h"
#include "game/stage/scripts/candleMake.h"
#include "game/stage/scripts/still_event_26.h"
#include "game/stage/scripts/gojitudan_script.h"
#include "game/stage/scripts/mizugiMenu.h"
#include "game/stage/scripts/mizugi_script.h"

namespace game {

// Adding a stage takes two edits here, its include and its addShipped line. The string repeats the
// class name letter for letter and, for classes such as Stg_1_1, equals their kTypeName, so a
// rename has to touch both.
void registerStageScripts(StageScriptRegistry& registry) {
  registry.addShipped<Stg_0_1>("Stg_0_1");
  registry.addShipped<Stg_0_2>("Stg_0_2");
  registry.addShipped<Stg_0_3>("Stg_0_3");
  registry.addShipped<Stg_1_1>("Stg_1_1");
  registry.addShipped<Stg_1_2>("Stg_1_2");
  registry.addShipped<Stg_1_3>("Stg_1_3");
  registry.addShipped<Stg_2_1>("Stg_2_1");
  registry.addShipped<Stg_2_2>("Stg_2_2");
  registry.addShipped<Stg_2_3>("Stg_2_3");
  registry.addShipped<Stg_3_1>("Stg_3_1");
  registry.addShipped<Stg_3_2>("Stg_3_2");
  registry.addShipped<Stg_3_3>("Stg_3_3");
  // The list does not run in numeric order (5_2 stands before 4_2), so search by name before
  // adding a stage.
  registry.addShipped<Stg_5_2>("Stg_5_2");
  registry.addShipped<Stg_4_2>("Stg_4_2");
  registry.addShipped<Stg_4_1>("Stg_4_1");
  registry.addShipped<Stg_4_3>("Stg_4_3");
  registry.addShipped<Stg_5_1>("Stg_5_1");
  registry.addShipped<Stg_6_1>("Stg_6_1");
  registry.addShipped<Stg_6_2>("Stg_6_2");
  registry.addShipped<Stg_6_3>("Stg_6_3");
  registry.addShipped<Stg_6_4>("Stg_6_4");
  registry.addShipped<Stg_6_5>("Stg_6_5");
  registry.addShipped<Stg_5_3>("Stg_5_3");
  // These two lack the Stg_ numbering but are registered as stage scripts all the same;
  // mizugiMenu, close in name, is a component and belongs in the function below.
  registry.addShipped<mizugi_script>("mizugi_script");
  registry.addShipped<gojitudan_script>("gojitudan_script");
}

// Names keep the exact case of their class, as in still_event_30 beside Still_event_45. Types
// added without a lambda expose no fields through this call.
void registerStageScriptComponents(engine::ComponentRegistry& registry) {
  registry.add<still_event_16>("still_event_16");
  registry.add<still_event_24>("still_event_24");
  registry.add<still_event_25>("still_event_25");
  registry.add<event_41>("event_41");
  registry.add<still_event_26>("still_event_26",
                               [](engine::Fields<still_event_26>& f) { f.field("goImg7", &still_event_26::goImg7); });
  registry.add<still_event_26_b>("still_event_26_b");
  registry.add<Still_event_45>("Still_event_45");
  registry.add<Still_event_54>("Still_event_54");
  registry.add<still_event_30>("still_event_30");
  registry.add<PianoManager>("PianoManager");
  // The spelling goTarger1 is the same in the key and in the member; changing the member leaves
  // the string untouched, so the two have to be changed knowingly.
  registry.add<PianoClick>("PianoClick", [](engine::Fields<PianoClick>& f) { f.field("goTarger1", &PianoClick::goTarger1); });
  registry.add<bg05>("bg05");
  registry.add<bg23_Zoom>("bg23_Zoom", [](engine::Fields<bg23_Zoom>& f) {
    f.field("ListNumberSprite", &bg23_Zoom::ListNumberSprite);
    f.field("ListNumberObject", &bg23_Zoom::ListNumberObject);
    f.field("mCorrectString", &bg23_Zoom::mCorrectString);
    f.field("mCurrentString", &bg23_Zoom::mCurrentString);
  });
  registry.add<mabuta>("mabuta");
  registry.add<still_event_56>("still_event_56");
  registry.add<event55_1>("event55_1");
  // The keys follow the member names, and path1, path1_1 and path1_2 are three separate fields.
  registry.add<event57>("event57", [](engine::Fields<event57>& f) {
    f.field("path1", &event57::path1);
    f.field("path1_1", &event57::path1_1);
    f.field("path2", &event57::path2);
    f.field("path1_2", &event57::path1_2);
  });
  registry.add<mizugiMenu>("mizugiMenu");
  // The lambda captures nothing and only describes members by pointer, so it needs no
  // item13Manager instance to run.
  registry.add<item13Manager>("item13Manager", [](engine::Fields<item13Manager>& f) {
    f.field("FlickMinRange", &item13Manager::FlickMinRange);
    f.field("SwipeMinRange", &item13Manager::SwipeMinRange);
    f.field("NoneCountMax", &item13Manager::NoneCountMax);
  });
  registry.add<candleMake>("candleMake", [](engine::Fields<candleMake>& f) { f.field("goCnadle", &candleMake::goCnadle); });
}

}  // namespace game
