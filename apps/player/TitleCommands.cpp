// The walkthrough commands of the title, the stage select, the art album
// and the endings:
//
//   expect title-picture bg1|bg2|bg3   the picture the title shows
//   expect stage-offered CODE          the stage select shows the stage
//   expect stage-hidden CODE           the stage select hides the stage
//   title-view VIEW                    opens a title view by its openMenu
//                                      name (StageSelect, Gallery, Menu, a
//                                      plain view), as its button does
//   continue                           taps the title's new game / continue
//                                      button through the hit testing
//   album N                            opens the preview of album entry N
//                                      (the gallery's album must be open)
//   start ending NAME                  adds the ending NAME (trueEnd,
//                                      nomalEnd2, normalEnd1, endroll) to the
//                                      game scene as its stage would
#include "apps/player/TitleCommands.h"

#include <array>
#include <string>

#include "apps/player/PointerAim.h"
#include "apps/player/WalkHelpers.h"
#include "apps/player/WalkNumbers.h"
#include "apps/player/Walkthrough.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Instantiate.h"
#include "game/app/GlobalData.h"
#include "game/app/PPKey.h"
#include "game/app/PPManager.h"
#include "game/app/SceneMainManager.h"
#include "game/screens/ArtAlbumController.h"
#include "game/screens/StageSelectManager.h"
#include "game/screens/TitleManager.h"
#include "game/stage/SM_Game.h"

namespace player {

namespace {

game::TitleManager* titleManager(Walkthrough& w) { return w.engine().findObjectOfType<game::TitleManager>(); }

StepResult expectTitlePicture(Walkthrough& w, const WalkCommand& c) {
  game::TitleManager* title = titleManager(w);
  if (!title) return StepResult::fail("no title screen is running");
  const std::string shown = title->titlePicture();
  if (shown == c.arg(0)) return StepResult::pass();
  return StepResult::fail(shown.empty() ? "the title shows none of its three pictures" : "the title shows " + shown);
}

StepResult expectStage(Walkthrough& w, const WalkCommand& c, bool offered) {
  auto* select = w.engine().findObjectOfType<game::StageSelectManager>();
  if (!select) return StepResult::fail("the stage select is not open");
  if (!game::GlobalData::StageMappingContains(c.arg(0))) {
    return StepResult::fail(inQuotes(c.arg(0)) + " is no stage of the stage order");
  }
  engine::GameObject* picture = select->StagePicture(c.arg(0));
  if (!picture) return StepResult::fail("the stage select has no picture for " + c.arg(0));
  const bool shown = picture->activeInHierarchy();
  if (shown == offered) return StepResult::pass();
  return StepResult::fail(std::string("stage ") + c.arg(0) + (shown ? " is offered" : " is hidden"));
}

StepResult titleView(Walkthrough& w, const WalkCommand& c) {
  game::TitleManager* title = titleManager(w);
  if (!title) return StepResult::fail("no title screen is running");
  title->openMenu(c.arg(0));
  w.stepFrames(1);
  const std::string open = title->openTemplateView();
  if (!open.empty()) return StepResult::pass("open: " + open);
  if (!title->strActiveMenu.empty()) return StepResult::pass("open: " + title->strActiveMenu);
  return StepResult::pass("no view opened");
}

StepResult tapContinue(Walkthrough& w, const WalkCommand&) {
  game::TitleManager* title = titleManager(w);
  engine::GameObject* set = title ? title->goBtnSet.get() : nullptr;
  engine::GameObject* button = set ? set->findChild("Button_Start") : nullptr;
  if (!button) return StepResult::fail("no title button \"Button_Start\"");
  Aim aim = aimAt(w, *button);
  if (!aim.reaches()) return StepResult::fail(aim.problem());
  tapAt(w, aim.point);
  game::PPManager* prefs = game::PPManager::instance();
  const std::string playing = prefs ? prefs->GetString(game::PPKey::playingStage) : "";
  const std::string played = prefs ? prefs->GetString(game::PPKey::playedStage) : "";
  return StepResult::pass("stored: playing " + inQuotes(playing) + ", played " + inQuotes(played));
}

StepResult album(Walkthrough& w, const WalkCommand& c) {
  const std::optional<int> entry = parseWalkNumber<int>(c.arg(0));
  if (!entry || *entry < 1 || *entry > 54) return StepResult::fail("the entry must be a number from 1 to 54");
  auto* controller = w.engine().findObjectOfType<game::ArtAlbumController>();
  if (!controller) return StepResult::fail("the art album is not open");
  if (!controller->Unlocked()) return StepResult::fail("the album is locked (the true ending has not been reached)");
  if (controller->Records().size() < game::ArtData::kEntryCount) return StepResult::fail("the album built no grid");
  controller->OpenPreview(*entry);
  w.stepFrames(1);
  if (!controller->PreviewOpen()) return StepResult::fail("the preview of entry " + c.arg(0) + " did not open");
  return StepResult::pass("the preview of entry " + c.arg(0) + " is open");
}

struct EndingTemplate {
  std::string_view name;
  std::string_view path;
};
constexpr std::array<EndingTemplate, 4> kEndings{{{"trueEnd", "ending/trueEnd"},
                                                  {"nomalEnd2", "ending/normalEnd2"},
                                                  {"normalEnd1", "ending/normalEnd1"},
                                                  {"endroll", "endroll/endroll"}}};

StepResult startEnding(Walkthrough& w, const WalkCommand& c) {
  const EndingTemplate* ending = nullptr;
  for (const EndingTemplate& e : kEndings) {
    if (e.name == c.arg(0)) ending = &e;
  }
  if (!ending) return StepResult::fail("no ending " + inQuotes(c.arg(0)) + " (trueEnd, nomalEnd2, normalEnd1, endroll)");
  auto* game = w.engine().findObjectOfType<game::SM_Game>();
  engine::GameObject* layer = game ? game->GetPanel(game::InstPosPanel::Panel_GameUIlMiddle) : nullptr;
  if (!layer) return StepResult::fail("no game scene with a middle layer is running");
  // The true ending's stage records the flag when it adds the ending.
  if (ending->name == "trueEnd") {
    if (game::PPManager* prefs = game::PPManager::instance()) {
      prefs->SetInt(game::PPKey::Clear_trueEnd, 1);
      prefs->SAVE();
    }
  }
  // An ending stage adds its ending once its talks are over, when the ray
  // block is down, and with the house's header and move bar put away.
  if (engine::GameObject* block = game->goRayBloack.get()) block->setActive(false);
  const std::pair<game::InstPosPanel, const char*> exploration[] = {
      {game::InstPosPanel::Panel_GameUIlTop, "Header"}, {game::InstPosPanel::Panel_GameUIlBottom, "Move"}};
  for (const auto& [panel, name] : exploration) {
    engine::GameObject* parent = game->GetPanel(panel);
    if (engine::GameObject* part = parent ? parent->findChild(name) : nullptr) part->setActive(false);
  }
  if (!engine::instantiate(w.engine(), ending->path, layer)) return StepResult::fail("the template did not load");
  w.stepFrames(1);
  return StepResult::pass(std::string(ending->path) + " added");
}

}  // namespace

void addTitleCommands(Walkthrough& walkthrough) {
  walkthrough.addCommand("expect title-picture", expectTitlePicture,
                         takes(1, "expect title-picture bg1|bg2|bg3", true));
  walkthrough.addCommand(
      "expect stage-offered", [](Walkthrough& w, const WalkCommand& c) { return expectStage(w, c, true); },
      takes(1, "expect stage-offered CODE", true));
  walkthrough.addCommand(
      "expect stage-hidden", [](Walkthrough& w, const WalkCommand& c) { return expectStage(w, c, false); },
      takes(1, "expect stage-hidden CODE", true));
  walkthrough.addCommand("title-view", titleView, takes(1, "title-view VIEW"));
  walkthrough.addCommand("continue", tapContinue, takes(0, "continue"));
  walkthrough.addCommand("album", album, takes(1, "album N"));
  walkthrough.addCommand("start ending", startEnding, takes(1, "start ending trueEnd|nomalEnd2|normalEnd1|endroll"));
}

}  // namespace player
