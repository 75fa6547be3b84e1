#include "apps/player/HeadlessPlayer.h"

#include <cstdlib>
#include <ostream>

#include "apps/player/GameCommands.h"
#include "apps/player/TalkShots.h"
#include "apps/player/Walkthrough.h"
#include "engine/core/Log.h"

namespace player {

int runHeadless(HeadlessRun run, std::ostream& out) {
  // A headless run never opens a window or a sound device, even on a
  // desktop; the offscreen renderer draws on SDL's dummy video driver.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  run.game.headless = true;

  // `expect log` before the first action sees the game's start-up lines.
  size_t startMark = engine::Log::historyMark();
  GameSession session(std::move(run.game), Walkthrough::kFrameSeconds);
  Walkthrough walkthrough(session.engine(), session.prefs(), out, run.shots);
  walkthrough.setLogWindowStart(startMark);
  addGameCommands(walkthrough);
  TalkShots shots(run.shots);
  if (run.shotEveryTalk) {
    addTalkShots(walkthrough, shots);
    shots.afterFrame(walkthrough);  // the start-up scene
  }
  int status = walkthrough.runFile(run.script);
  if (run.shotEveryTalk) out << shots.taken() << " talk and scene screenshots\n";
  return status;
}

}  // namespace player
