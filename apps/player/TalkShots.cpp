/*
 * Turns the running game into a numbered series of screen captures, driven by a callback after
 * each walkthrough frame. Each call compares the active scene's name and the current talk row with
 * those remembered from earlier frames, and captures only on a difference. The scene is checked
 * first, so one frame can yield two pictures.
 */
#include "apps/player/TalkShots.h"

#include <cstdio>

#include "apps/player/Walkthrough.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Label.h"
#include "game/talk/TalkManager.h"
#include "game/talk/TypeTextComponentUtility.h"

namespace player {

namespace {

// "CsvEng/MainStory/1-1" -> "MainStory_1-1": the table without its folder,
// fit for a file name.
std::string tableLabel(const std::string& table) {
  std::string label = table.substr(table.find('/') == std::string::npos ? 0 : table.find('/') + 1);
  // Later slashes must go too, or the label would name a subfolder when joined to the output
  // folder.
  for (char& c : label) {
    if (c == '/' || c == ' ') c = '_';
  }
  return label;
}

game::TalkManager* runningTalk(engine::Engine& engine) {
  engine::GameObject* manager = engine.find("SceneManager");
  auto* talk = manager ? manager->getComponent<game::TalkManager>() : nullptr;
  return talk && talk->talking() ? talk : nullptr;
}

// The row the talk shows once its line is typed out; "" while it types.
std::string shownRow(game::TalkManager& talk) {
  engine::Label* label = talk.text.get();
  if (!label || !label->gameObject().activeInHierarchy()) return {};
  // A line that can still be skipped counts as still typing.
  if (game::TypeTextComponentUtility::IsSkippable(*label)) return {};
  const game::TalkTable* table = talk.currentTable();
  const std::string name = table ? tableLabel(table->name()) : "talk";
  return name + "-row" + std::to_string(talk.currentRow());
}

}  // namespace

void TalkShots::afterFrame(Walkthrough& w) {
  engine::Engine& engine = w.engine();
  const std::string& scene = engine.activeScene().name();
  if (scene != scene_) {
    scene_ = scene;
    row_.clear();
    take(w, "scene-" + scene);
  }
  game::TalkManager* talk = runningTalk(engine);
  if (!talk) {
    // The same row shown by a later talk is a new page.
    row_.clear();
    return;
  }
  std::string row = shownRow(*talk);
  // An empty row leaves row_ alone, so a window hidden and reshown on the same row gives no second
  // picture.
  if (row.empty() || row == row_) return;
  row_ = row;
  take(w, "talk-" + row);
}

void TalkShots::take(Walkthrough& w, const std::string& what) {
  char number[16];
  // Counting starts at 0001; past 9999 the number simply widens, and the buffer holds any int.
  std::snprintf(number, sizeof number, "%04d-", ++count_);
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  w.engine().platform().captureScreen(folder_ / (number + what + ".png"));
}

void addTalkShots(Walkthrough& w, TalkShots& shots) {
  // The callback keeps references, so shots must outlive the walkthrough's frames.
  w.onFrame([&shots, &w] { shots.afterFrame(w); });
}

}  // namespace player
