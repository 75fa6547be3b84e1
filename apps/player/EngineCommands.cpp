// The engine-level walkthrough commands: time, expectations about objects,
// texts, log lines and stored values, screenshots, dumps and scene loads.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <ostream>

#include "apps/player/ObjectDump.h"
#include "apps/player/PrefValue.h"
#include "apps/player/WalkHelpers.h"
#include "apps/player/WalkNumbers.h"
#include "apps/player/Walkthrough.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Label.h"

namespace player {

namespace {

// Empty when the text is not a number, which the commands report together with the text they
// found.
std::optional<double> parseSeconds(std::string_view text) { return parseWalkNumber<double>(text); }
std::optional<int> parseCount(std::string_view text) { return parseWalkNumber<int>(text); }

// Why an object does not take part in the frame: which object on its way
// to the root is switched off.
std::string whyInactive(engine::GameObject& object) {
  // The object's own switch is looked at first, then its ancestors from the nearest up, so the
  // message names the closest one that is off. If all of them are on, what remains is that the
  // object is in no scene.
  if (!object.activeSelf()) return "inactive";
  for (engine::GameObject* p = object.parent(); p; p = p->parent()) {
    if (!p->activeSelf()) return "inactive (its ancestor " + p->path() + " is off)";
  }
  return "inactive (not in a scene)";
}

StepResult waitSeconds(Walkthrough& w, const WalkCommand& c) {
  auto seconds = parseSeconds(c.arg(0));
  // Zero is allowed and runs no frame, unlike hold-skip, which needs a time above zero.
  if (!seconds || *seconds < 0) return StepResult::fail("SECONDS must be a number of seconds >= 0, found " + inQuotes(c.arg(0)));
  // Whole frames that cover the time; the small slack keeps 0.5 s at 30.
  int frames = static_cast<int>(std::ceil(*seconds / Walkthrough::kFrameSeconds - 1e-6));
  w.stepFrames(frames);
  return StepResult::pass(std::to_string(frames) + " frames");
}

// Takes the count as it is, with no conversion from time; 0 passes without running a frame.
StepResult stepFrames(Walkthrough& w, const WalkCommand& c) {
  auto count = parseCount(c.arg(0));
  if (!count || *count < 0) return StepResult::fail("N must be a whole number >= 0, found " + inQuotes(c.arg(0)));
  w.stepFrames(*count);
  return StepResult::pass();
}

// Separates an object that does not exist from one that is switched off, so that the author of a
// script can tell a wrong path from a wrong state.
StepResult expectActive(Walkthrough& w, const WalkCommand& c) {
  engine::GameObject* o = w.find(c.arg(0));
  if (!o) return StepResult::fail("found no object at " + c.arg(0));
  if (!o->activeInHierarchy()) return StepResult::fail("found it " + whyInactive(*o));
  return StepResult::pass();
}

// The object must exist: a mistyped path fails here instead of passing as inactive.
StepResult expectInactive(Walkthrough& w, const WalkCommand& c) {
  engine::GameObject* o = w.find(c.arg(0));
  if (!o) return StepResult::fail("found no object at " + c.arg(0));
  if (o->activeInHierarchy()) return StepResult::fail("found it active");
  return StepResult::pass();
}

// The lookup also finds objects that are switched off, so a hidden object fails this check; expect
// inactive is the one for that case. The message tells which of the two was found.
StepResult expectMissing(Walkthrough& w, const WalkCommand& c) {
  engine::GameObject* o = w.find(c.arg(0));
  if (o) return StepResult::fail(std::string("found ") + o->path() + (o->activeInHierarchy() ? " (active)" : " (inactive)"));
  return StepResult::pass();
}

StepResult expectText(Walkthrough& w, const WalkCommand& c) {
  // The sign is an argument of its own: PATH is arg(0), "=" is arg(1) and the text is arg(2).
  if (!hasEqualsSign(c)) return StepResult::fail("expected '=' after the path (usage: expect text PATH = \"TEXT\")");
  engine::GameObject* o = w.find(c.arg(0));
  if (!o) return StepResult::fail("found no object at " + c.arg(0));
  auto* label = o->getComponent<engine::Label>();
  if (!label) return StepResult::fail("found no Label on " + o->path());
  const std::string& actual = label->text();
  // The whole text must match, including case and spaces; part of it is not enough.
  if (actual != c.arg(2)) return StepResult::fail("found " + inQuotes(actual));
  return StepResult::pass();
}

StepResult expectLog(Walkthrough& w, const WalkCommand& c) {
  // The window opens at the first action after the last check, so several checks in a row look at
  // the same lines, and a line from an earlier step cannot satisfy a later check.
  size_t start = w.logWindowStart();
  if (engine::Log::containsSince(start, c.arg(0))) return StepResult::pass();
  // Show the last few lines of the window so the author sees what did happen.
  const auto& history = engine::Log::history();
  // Counts what was written, which can be more than the history still holds. With 500 lines
  // written and 200 kept, available is 200; with 2 written it is 2, so that lines from before the
  // window are not shown.
  size_t written = engine::Log::historyMark() - start;
  size_t available = std::min(written, history.size());
  std::string found = "found no such line among the " + std::to_string(written) +
                      " written since the first action after the last check";
  size_t shown = std::min<size_t>(available, 3);
  // Prints the newest lines, oldest of them first. With 200 kept and 3 shown, i runs from 197 to
  // 199. Since shown never exceeds the history's size, the unsigned subtraction cannot wrap.
  for (size_t i = history.size() - shown; i < history.size(); ++i) {
    found += "\n    [" + history[i].channel + "] " + history[i].text;
  }
  return StepResult::fail(found);
}

StepResult expectPref(Walkthrough& w, const WalkCommand& c) {
  if (!hasEqualsSign(c)) return StepResult::fail("expected '=' after the key (usage: expect pref KEY = VALUE)");
  // A missing key fails with its own message, so it is not mistaken for a key that holds another
  // value.
  auto stored = storedPref(w.prefs(), c.arg(0));
  if (!stored) return StepResult::fail("found no key " + inQuotes(c.arg(0)));
  if (!prefEquals(*stored, c.arg(2))) return StepResult::fail("found " + describePref(*stored));
  return StepResult::pass();
}

// Takes KEY and VALUE without an equals sign, unlike expect pref. The step reports the value as it
// was parsed, which lets the author see how the text was understood.
StepResult setPref(Walkthrough& w, const WalkCommand& c) {
  PrefValue value = parsePrefValue(c.arg(1));
  writePref(w.prefs(), c.arg(0), value);
  return StepResult::pass(describePref(value));
}

// Writes the pending saved data to the store file, as the game does when it
// saves; fails when the store cannot write (it then works in memory only).
StepResult flushPrefs(Walkthrough& w, const WalkCommand&) {
  // Writing is tested here because setPref does not flush: a script that needs the value in the
  // file has to ask for it.
  if (!w.prefs().flush()) return StepResult::fail("the saved data could not be written to " + w.prefs().file().string());
  return StepResult::pass();
}

StepResult screenshot(Walkthrough& w, const WalkCommand& c) {
  std::filesystem::path name = c.arg(0);
  // The comparison is case-sensitive, so "a.PNG" is refused.
  if (name.extension() != ".png") return StepResult::fail("a screenshot is a .png file, found " + inQuotes(c.arg(0)));
  // Joining an absolute path to a folder drops the folder, so such a name would land outside the
  // shots folder.
  if (name.is_absolute()) return StepResult::fail("a screenshot is named relative to the shots folder");
  std::filesystem::path file = w.shotsFolder() / name;
  std::error_code ec;
  // A name may contain folders: "menu/open.png" creates "menu" first. An error here is not
  // reported on its own; the capture then fails and gives the path.
  std::filesystem::create_directories(file.parent_path(), ec);
  if (!w.engine().platform().captureScreen(file)) return StepResult::fail("the screen could not be captured to " + file.string());
  return StepResult::pass(file.string());
}

StepResult dump(Walkthrough& w, const WalkCommand& c) {
  // Without a path all the output comes from the engine's scenes; with one, only from that object.
  if (c.args.empty()) {
    w.out() << dumpScenes(w.engine());
    return StepResult::pass();
  }
  engine::GameObject* o = w.find(c.arg(0));
  if (!o) return StepResult::fail("found no object at " + c.arg(0));
  w.out() << dumpObject(*o);
  return StepResult::pass();
}

StepResult loadScene(Walkthrough& w, const WalkCommand& c) {
  // Remembered before the load, because loading the scene that is already running leaves the name
  // the same and only the handle tells the new one from the old.
  int before = w.engine().activeScene().handle();
  w.engine().loadScene(c.arg(0));
  // The load is carried out at the end of this frame.
  w.stepFrames(1);
  engine::Scene& now = w.engine().activeScene();
  // Both tests are needed: the same handle means that nothing was loaded, and another name means
  // that a different scene is running.
  if (now.handle() == before || now.name() != c.arg(0)) {
    return StepResult::fail("the scene could not be loaded; found scene " + inQuotes(now.name()) + " running");
  }
  return StepResult::pass();
}

}  // namespace

// A name of two words, such as "expect text", is one command; its arguments are counted after both
// words.
void addEngineCommands(Walkthrough& w) {
  w.addCommand("wait", waitSeconds, takesBetween(1, 1, "wait SECONDS"));
  w.addCommand("frames", stepFrames, takesBetween(1, 1, "frames N"));
  w.addCommand("expect active", expectActive, takesBetween(1, 1, "expect active PATH", true));
  w.addCommand("expect inactive", expectInactive, takesBetween(1, 1, "expect inactive PATH", true));
  w.addCommand("expect missing", expectMissing, takesBetween(1, 1, "expect missing PATH", true));
  // Three arguments, because the equals sign counts as one; expectText reads the text from the
  // third.
  w.addCommand("expect text", expectText, takesBetween(3, 3, "expect text PATH = \"TEXT\"", true));
  w.addCommand("expect log", expectLog, takesBetween(1, 1, "expect log \"TEXT\"", true));
  w.addCommand("expect pref", expectPref, takesBetween(3, 3, "expect pref KEY = VALUE", true));
  w.addCommand("pref set", setPref, takesBetween(2, 2, "pref set KEY VALUE"));
  w.addCommand("pref flush", flushPrefs, takesBetween(0, 0, "pref flush"));
  w.addCommand("screenshot", screenshot, takesBetween(1, 1, "screenshot FILE.png", true));
  // The only command here with an optional argument, which is why dump tests for an empty list.
  w.addCommand("dump", dump, takesBetween(0, 1, "dump [PATH]", true));
  w.addCommand("load scene", loadScene, takesBetween(1, 1, "load scene NAME"));
}

}  // namespace player
