/*
 * Gives the walkthrough interpreter its commands to boot the game, change scenes and check the
 * running scene, the tap switch, the music and the sound effects, then passes the same interpreter
 * to the sibling modules so that they can add theirs. A handler receives the walkthrough and the
 * parsed command and answers with a StepResult that passes or carries the reason for failing. The
 * two sound-effect checks share one SoundWindow, which a window-start callback moves forward; the
 * other handlers here keep no state between calls.
 */
#include "apps/player/GameCommands.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "apps/player/AdCommands.h"
#include "apps/player/AutoCommands.h"
#include "apps/player/ItemCommands.h"
#include "apps/player/MoveCommands.h"
#include "apps/player/QuestionCommands.h"
#include "apps/player/StageCommands.h"
#include "apps/player/TitleCommands.h"
#include "apps/player/WalkHelpers.h"
#include "apps/player/WalkNumbers.h"
#include "apps/player/Walkthrough.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "game/app/SceneLoadManager.h"
#include "game/audio/AudioManager.h"

namespace player {

namespace {

// Measured in seconds on the engine's clock, from the moment startTitle begins waiting.
constexpr double kLongestBoot = 10.0;

// Boots through the start-up scene until the title runs.
StepResult startTitle(Walkthrough& w, const WalkCommand&) {
  engine::Engine& e = w.engine();
  // From any other scene the boot goes back to Init; a run already in Init or Title is left where
  // it is, so repeating the command does not restart the game.
  if (e.activeScene().name() != "Init" && e.activeScene().name() != "Title") {
    e.loadScene("Init");
    // A requested scene becomes active at the end of a frame, so without this step the code below
    // would still read the old scene's name and load time.
    w.stepFrames(1);
  }
  double began = e.clock().time();
  // While Init runs, its load time is the clock minus its age: at 5.0 s with Init loaded 0.5 s ago
  // this gives 4.5, so time already spent in Init counts in the reported figure. With Title
  // already running the loop is skipped and the figure is zero.
  double startUpLoaded = e.activeScene().name() == "Init" ? began - e.clock().timeSinceSceneLoad() : began;
  while (e.activeScene().name() != "Title") {
    if (e.clock().time() - began > kLongestBoot) {
      return StepResult::fail("the title was not reached within " + seconds(kLongestBoot) + "; scene " +
                              inQuotes(e.activeScene().name()) + " is running");
    }
    w.stepFrames(1);
  }
  return StepResult::pass("title " + seconds(e.clock().time() - startUpLoaded) + " after the start-up scene loaded");
}

// The standard scene change of the scene loader, behind its cover.
StepResult changeScene(Walkthrough&, const WalkCommand& c) {
  game::SceneLoadManager* loader = game::SceneLoadManager::Instance();
  if (!loader) return StepResult::fail("no scene loader is running (boot with `start title` first)");
  float wait = game::SceneLoadManager::DEFAULT_MOVE_WAIT;
  if (c.args.size() > 1) {
    auto parsed = parseWalkNumber<float>(c.arg(1));
    if (!parsed) return StepResult::fail("the wait " + inQuotes(c.arg(1)) + " is not a number of seconds");
    wait = *parsed;
  }
  // No frame is stepped after this request, so the pass says that the change was asked for, not
  // that the new scene is running.
  loader->LoadScene(c.arg(0), wait, false);
  return StepResult::pass();
}

StepResult expectTaps(Walkthrough& w, const WalkCommand& c) {
  const std::string& wanted = c.arg(0);
  if (wanted != "on" && wanted != "off") return StepResult::fail("expect taps takes on or off, not " + inQuotes(wanted));
  bool on = w.engine().input().tapEnabled();
  // Both sides are booleans: for `off` the right side is false, so taps being off compares false
  // with false and passes.
  if (on == (wanted == "on")) return StepResult::pass();
  return StepResult::fail(std::string("taps are ") + (on ? "on" : "off"));
}

StepResult expectScene(Walkthrough& w, const WalkCommand& c) {
  const std::string& running = w.engine().activeScene().name();
  if (running == c.arg(0)) return StepResult::pass();
  return StepResult::fail("scene " + inQuotes(running) + " is running");
}

// The current music: the audio manager's BGM name while that sound plays.
std::string currentMusic() {
  game::AudioManager* audio = game::AudioManager::instance();
  // A name left behind by a sound that no longer plays counts as silence. The word returned here
  // is also the one a script writes, so `expect bgm none` needs no branch of its own.
  if (!audio || audio->strBGMName.empty() || !audio->isPlaySound(audio->strBGMName)) return "none";
  return audio->strBGMName;
}

StepResult expectBgm(Walkthrough&, const WalkCommand& c) {
  std::string music = currentMusic();
  if (music == c.arg(0)) return StepResult::pass();
  return StepResult::fail("the music is " + (music == "none" ? music : inQuotes(music)));
}

// Sound effects started since the observation window began.
struct SoundWindow {
  // The number of events the backend had recorded when the window opened; earlier events are left
  // out of the checks.
  size_t start = 0;
};

engine::NullAudioBackend* recordingBackend(Walkthrough& w) {
  // The cast gives null on any other kind of audio backend. Callers must test for that: the window
  // mark falls back to 0 and the sound checks fail with a message.
  return dynamic_cast<engine::NullAudioBackend*>(&w.engine().audio());
}

// The clips started (played or as a one-shot) since the window began, in
// order.
std::vector<std::string> clipsStartedIn(const engine::NullAudioBackend& backend, const SoundWindow& window) {
  std::vector<std::string> played;
  for (const engine::AudioEvent& e : backend.eventsSince(window.start)) {
    if (e.kind == engine::AudioEvent::Kind::Play || e.kind == engine::AudioEvent::Kind::OneShot) played.push_back(e.clip);
  }
  return played;
}

StepResult expectSePlayed(Walkthrough& w, const WalkCommand& c, const SoundWindow& window, bool wantedPlayed) {
  engine::NullAudioBackend* backend = recordingBackend(w);
  if (!backend) return StepResult::fail("sounds are not recorded by this audio backend");
  // Scripts name an effect without its folder, so `door` is looked up as "SE/door" and must match
  // a recorded clip in full.
  const std::string clip = "SE/" + c.arg(0);
  const std::vector<std::string> played = clipsStartedIn(*backend, window);
  const bool heard = std::find(played.begin(), played.end(), clip) != played.end();
  if (heard == wantedPlayed) return StepResult::pass();
  // Past the test above, a clip that was heard can only be an unwanted one. Otherwise the wanted
  // clip is missing, and the message lists what did start, in order and with repeats.
  if (heard) return StepResult::fail(clip + " was played");
  std::string names;
  for (const std::string& name : played) names += (names.empty() ? "" : ", ") + name;
  return StepResult::fail(names.empty() ? "no sound was played" : "played " + names);
}

}  // namespace

void addGameCommands(Walkthrough& walkthrough) {
  walkthrough.addCommand("start title", startTitle, takes(0, "start title", false));
  walkthrough.addCommand("expect scene", expectScene, takes(1, "expect scene NAME", true));
  CommandInfo change = takes(1, "change scene NAME [SECONDS]", false);
  // The wait is optional, so the upper limit is raised by hand; changeScene reads the second
  // argument only when it is there.
  change.maxArgs = 2;
  walkthrough.addCommand("change scene", changeScene, change);
  walkthrough.addCommand("expect taps", expectTaps, takes(1, "expect taps on|off", true));
  walkthrough.addCommand("expect bgm", expectBgm, takes(1, "expect bgm NAME|none", true));

  // Shared ownership keeps the window alive after this function returns, for as long as the
  // callback or either command holds it. The walkthrough itself is captured by reference and must
  // outlive the callback.
  auto window = std::make_shared<SoundWindow>();
  auto mark = [window, &walkthrough] {
    engine::NullAudioBackend* backend = recordingBackend(walkthrough);
    window->start = backend ? backend->recordedEvents() : 0;
  };
  // Opens the first window now, so sounds made before the commands were added are not counted,
  // unlike the start-up log lines that runHeadless brings into its log window.
  mark();
  walkthrough.onWindowStart(mark);
  walkthrough.addCommand(
      "expect se-played", [window](Walkthrough& w, const WalkCommand& c) { return expectSePlayed(w, c, *window, true); },
      takes(1, "expect se-played NAME", true));
  walkthrough.addCommand(
      "expect se-not-played",
      [window](Walkthrough& w, const WalkCommand& c) { return expectSePlayed(w, c, *window, false); },
      takes(1, "expect se-not-played NAME", true));
  addStageCommands(walkthrough);
  addMoveCommands(walkthrough);
  addAutoCommands(walkthrough);
  addQuestionCommands(walkthrough);
  addItemCommands(walkthrough);
  addAdCommands(walkthrough);
  addTitleCommands(walkthrough);
}

}  // namespace player
