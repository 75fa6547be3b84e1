/*
 * Turns key presses into pointer presses on the objects a tap would use, and F12 into a
 * screenshot. keyDown finds the target for the current scene or talk, aims at it and presses; the
 * point pressed is remembered so that the release goes to the same place. Taps are released by
 * afterFrame and the Ctrl hold by keyUp, each with its own pointer id, so a tap can happen during
 * a hold. The caller must therefore run keyDown, the engine's frame and afterFrame in that order.
 */
#include "apps/player/DesktopKeys.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>

#include "apps/player/PointerAim.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Label.h"
#include "game/talk/TalkManager.h"

namespace player {

namespace {

namespace fs = std::filesystem;

// The button Escape presses, by scene: its object's name.
struct EscapeTarget {
  std::string_view scene;
  std::string_view object;
};
constexpr EscapeTarget kEscapeTargets[] = {
    {"Game", "MenuBtn"},      // opens the in-game menu
    {"Title", "MenuButton"},  // closes the view open in the title
};

bool isCtrl(std::string_view key) { return key == "Left Ctrl" || key == "Right Ctrl"; }

// The first active object of that name in the active scene.
engine::GameObject* findShown(engine::Engine& engine, std::string_view name) {
  for (engine::GameObject* root : engine.activeScene().roots()) {
    for (engine::GameObject* object : root->descendants(false, true)) {
      if (object->name() == name) return object;
    }
  }
  return nullptr;
}

// Gives null also when the talk engine exists but no talk runs; this is what makes the tap and
// skip keys do nothing outside a talk.
game::TalkManager* runningTalk(engine::Engine& engine) {
  engine::GameObject* manager = engine.find("SceneManager");
  auto* talk = manager ? manager->getComponent<game::TalkManager>() : nullptr;
  return talk && talk->talking() ? talk : nullptr;
}

// Local time as 15 characters, year first, so that file names sort by time.
std::string timeStamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
  return buffer;
}

// A file name in `folder` that is not taken yet.
fs::path freshShotPath(const fs::path& folder) {
  // The stamp is only as fine as a second, so a second shot within it gets "-2", the next "-3". An
  // error while checking ends the search as if the name were free.
  const std::string stem = "ashwood-" + timeStamp();
  fs::path path = folder / (stem + ".png");
  std::error_code ec;
  for (int n = 2; fs::exists(path, ec); ++n) path = folder / (stem + "-" + std::to_string(n) + ".png");
  return path;
}

std::string xdgPicturesDir() {
  // A fixed command without any outside input; its answer is one line.
  FILE* pipe = popen("xdg-user-dir PICTURES 2>/dev/null", "r");
  if (!pipe) return {};
  char buffer[4096];
  // Collected piece by piece, so an answer longer than the buffer is still whole. If the command
  // is missing the text stays empty, which picturesFolder takes as no answer.
  std::string out;
  while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
  pclose(pipe);
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

}  // namespace

fs::path picturesFolder() {
  const char* home = std::getenv("HOME");
  std::string xdg = xdgPicturesDir();
  std::error_code ec;
  // xdg-user-dir answers the home folder itself when no pictures folder is
  // configured: that is no pictures folder.
  const bool isHome = home && *home && fs::equivalent(xdg, home, ec);
  if (!xdg.empty() && fs::is_directory(xdg, ec) && !isHome) return xdg;
  if (home && *home) return fs::path(home) / "Pictures";
  return fs::current_path(ec);
}

// The engine is held by reference and must outlive this object.
DesktopKeys::DesktopKeys(engine::Engine& engine, std::function<bool(const fs::path&)> screenshot)
    : engine_(engine), screenshot_(std::move(screenshot)) {}

// Repeats are dropped, or holding Space would tap again and again. Alt+Enter is left out because
// the window uses it for full screen. Space and Escape share one pointer, so while a tap waits for
// its release another is ignored; otherwise the first point would be overwritten before it was let
// go.
void DesktopKeys::keyDown(const engine::KeyPress& key) {
  if (key.repeat) return;
  if ((key.name == "Space" || key.name == "Return") && !key.alt) {
    if (engine::GameObject* window = talkWindow(); window && !pendingRelease_) pendingRelease_ = press(*window, kTapPointer);
  } else if (isCtrl(key.name)) {
    // A second Ctrl key does not press again while the first one holds.
    if (engine::GameObject* skip = skipButton(); skip && !held_) held_ = press(*skip, kHoldPointer);
  } else if (key.name == "Escape") {
    if (engine::GameObject* menu = menuButton(); menu && !pendingRelease_) pendingRelease_ = press(*menu, kTapPointer);
  } else if (key.name == "F12") {
    takeScreenshot();
  }
}

// Either Ctrl ends the hold, even if the other is still down. The release does not ask whether the
// talk still runs, since the talk may end during the hold and the pointer would then stay down.
void DesktopKeys::keyUp(const engine::KeyPress& key) {
  if (!isCtrl(key.name) || !held_) return;
  engine_.input().pointerUp(*held_, kHoldPointer);
  held_.reset();
}

void DesktopKeys::afterFrame() {
  if (!pendingRelease_) return;
  engine_.input().pointerUp(*pendingRelease_, kTapPointer);
  pendingRelease_.reset();
}

// Returns nothing when the aim fails, so the caller stores no point and no release follows without
// a press.
std::optional<engine::Vec2> DesktopKeys::press(engine::GameObject& target, int pointer) {
  const Aim aim = aimAt(engine_, target);
  if (!aim.reaches()) return std::nullopt;
  engine_.input().pointerDown(aim.point, pointer);
  return aim.point;
}

engine::GameObject* DesktopKeys::talkWindow() {
  game::TalkManager* talk = runningTalk(engine_);
  engine::Label* label = talk ? talk->text.get() : nullptr;
  // The press goes to the object that the input system names as the label's handler, not to the
  // label itself.
  return label ? engine_.input().handlerFor(&label->gameObject()) : nullptr;
}

engine::GameObject* DesktopKeys::skipButton() {
  game::TalkManager* talk = runningTalk(engine_);
  return talk ? talk->autoSkip().goSkipBtn.get() : nullptr;
}

// Scenes outside the table give null, so Escape does nothing there.
engine::GameObject* DesktopKeys::menuButton() {
  const std::string& scene = engine_.activeScene().name();
  for (const EscapeTarget& target : kEscapeTargets) {
    if (target.scene == scene) return findShown(engine_, target.object);
  }
  return nullptr;
}

void DesktopKeys::takeScreenshot() {
  const fs::path folder = picturesFolder();
  std::error_code ec;
  fs::create_directories(folder, ec);
  const fs::path path = freshShotPath(folder);
  // A folder that could not be created is not reported by itself; it shows up here as a picture
  // that was not saved.
  if (!screenshot_ || !screenshot_(path)) {
    engine::Log::error("player", "screenshot not saved >> " + path.string());
    return;
  }
  engine::Log::info("player", "screenshot saved >> " + path.string());
  std::cout << "screenshot saved: " << path.string() << std::endl;
}

}  // namespace player
