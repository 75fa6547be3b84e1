// The game scene's walkthrough commands. They read the state of the scene
// object "SceneManager" (the scene controller, the talk engine, the stage
// script) and make their taps through the normal hit testing, so a tap that
// a player could not make (the talk window over a hotspot, the ray block
// shown during a move) fails and names what took the pointer.
#include "apps/player/StageCommands.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include "apps/player/PointerAim.h"
#include "apps/player/WalkHelpers.h"
#include "apps/player/WalkNumbers.h"
#include "apps/player/Walkthrough.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/resources/TemplateSource.h"
#include "engine/ui/Button.h"
#include "game/app/AppManager.h"
#include "game/app/GlobalData.h"
#include "game/effects/EffectManager.h"
#include "game/stage/SM_Game.h"
#include "game/stage/StageBase.h"
#include "game/talk/TalkManager.h"

namespace player {

namespace {

// The scene the stage commands start.
constexpr std::string_view kGameScene = "Game";
constexpr std::string_view kStartUpScene = "Init";
// The longest `talk-until-idle` plays when no time is given.
constexpr double kDefaultIdleSeconds = 60.0;
// Frames run after each tap of the talk window, so that typing goes on
// between taps as it does between a player's taps.
constexpr int kFramesBetweenTaps = 6;
// How long the talk window must stay hidden while nothing moves before
// `talk-until-idle` takes it that the talk waits for some other input.
constexpr double kHiddenWindowSettle = 0.5;
// The persistent object that watches the effect pictures of the game scene.
constexpr std::string_view kWatchName = "WalkthroughWatch";
constexpr std::string_view kEffectFolder = "Effect/";

// --- the game scene ---

struct GameScene {
  game::SM_Game* controller = nullptr;
  game::TalkManager* talk = nullptr;
  game::StageBase* stage() const { return controller ? controller->StageBase.get() : nullptr; }
  game::EffectManager* effects() const { return talk ? talk->GC_EffectManager.get() : nullptr; }
};

GameScene gameScene(engine::Engine& e) {
  GameScene scene;
  engine::GameObject* object = e.find("SceneManager");
  if (!object) return scene;
  scene.controller = object->getComponent<game::SM_Game>();
  scene.talk = object->getComponent<game::TalkManager>();
  return scene;
}

std::string noGameScene(engine::Engine& e) {
  return "no game scene is running (scene " + inQuotes(e.activeScene().name()) +
         " has no SceneManager with a talk engine)";
}

// "table CsvJP/MainStory/1-4, row 3 (\"s1\")": the row the talk shows.
std::string rowText(const game::TalkManager& talk) {
  std::string text = talk.currentTable() ? talk.currentTable()->grid().where(talk.currentRow(), -1)
                                         : "row " + std::to_string(talk.currentRow());
  std::string tag = talk.cellText(talk.currentRow(), game::TalkManager::Index_SearchTag);
  return text + (tag.empty() ? " (no search tag)" : " (" + inQuotes(tag) + ")");
}

std::string talkText(const game::TalkManager& talk) {
  return "the talk " + inQuotes(talk.stTalkTagName) + " is at " + rowText(talk);
}

// --- aiming and tapping ---

// The object that takes taps on the talk window: the nearest tap handler at
// or above the talk label.
Aim aimAtTalkWindow(Walkthrough& w, const game::TalkManager& talk) {
  engine::Label* label = talk.text.get();
  if (!label) return Aim::notFound("the talk engine has no talk label");
  engine::GameObject& labelObject = label->gameObject();
  if (!labelObject.activeInHierarchy()) return Aim::notFound("the talk window is not shown");
  engine::GameObject* window = w.engine().input().handlerFor(&labelObject);
  if (!window) return Aim::notFound("nothing above the talk label " + labelObject.path() + " takes taps");
  return aimAt(w, *window);
}

// --- effect pictures ---

// Records every picture the effect manager makes under the middle layer
// panel ("Effect/" + name), once per picture, so that a picture that timed
// itself out is still known to `expect effect`.
class EffectPictureWatch : public engine::Component {
 public:
  std::string_view typeName() const override { return "EffectPictureWatch"; }
  const std::vector<std::string>& shown() const { return shown_; }

  void lateUpdate() override {
    std::erase_if(seen_, [](const engine::Ref<engine::GameObject>& ref) { return ref.empty(); });
    GameScene scene = gameScene(engine());
    engine::GameObject* panel =
        scene.controller ? scene.controller->GetPanel(game::InstPosPanel::Panel_GameUIlMiddle) : nullptr;
    if (!panel) return;
    for (engine::GameObject* child : panel->children()) {
      if (child->isDestroyed() || isSeen(child)) continue;
      auto* source = child->getComponent<engine::TemplateSource>();
      if (!source || !source->templatePath().starts_with(kEffectFolder)) continue;
      seen_.emplace_back(child);
      shown_.push_back(source->templatePath().substr(kEffectFolder.size()));
    }
  }

 private:
  bool isSeen(const engine::GameObject* object) const {
    return std::any_of(seen_.begin(), seen_.end(), [object](const auto& ref) { return ref.get() == object; });
  }

  std::vector<std::string> shown_;
  std::vector<engine::Ref<engine::GameObject>> seen_;
};

EffectPictureWatch* findWatch(engine::Engine& e) {
  engine::GameObject* object = e.find(kWatchName);
  return object ? object->getComponent<EffectPictureWatch>() : nullptr;
}

// The watch lives in the persistent scene from the first game scene on.
void ensureWatch(engine::Engine& e) {
  if (findWatch(e) || !gameScene(e).controller) return;
  engine::GameObject* object = e.createObject(std::string(kWatchName));
  e.dontDestroyOnLoad(*object);
  object->addComponent<EffectPictureWatch>();
}

struct EffectWindow {
  size_t start = 0;
};

StepResult expectEffect(Walkthrough& w, const WalkCommand& c, const EffectWindow& window) {
  EffectPictureWatch* watch = findWatch(w.engine());
  if (!watch) return StepResult::fail("no effect picture was shown (no game scene ran)");
  std::string shown;
  const auto& names = watch->shown();
  for (size_t i = std::min(window.start, names.size()); i < names.size(); ++i) {
    if (names[i] == c.arg(0)) return StepResult::pass();
    shown += (shown.empty() ? "" : ", ") + inQuotes(names[i]);
  }
  return StepResult::fail(shown.empty() ? "no effect picture was shown" : "the effect pictures shown were " + shown);
}

// --- starting the game scene ---

// The long-lived objects (AppManager and its companions) come from the
// start-up scene; when they are missing it is loaded until they woke.
std::string bootLongLivedObjects(Walkthrough& w) {
  if (game::AppManager::instance()) return {};
  w.engine().loadScene(std::string(kStartUpScene));
  w.stepFrames(1);
  if (game::AppManager::instance()) return {};
  return "the start-up scene " + inQuotes(kStartUpScene) + " made no AppManager; scene " +
         inQuotes(w.engine().activeScene().name()) + " is running";
}

// Which stage script the game scene attached: without one there is no view
// and hotspot taps reach nothing.
std::string scriptNote(const GameScene& scene) {
  game::StageBase* stage = scene.stage();
  if (!stage) return "no stage script attached";
  std::string name(stage->typeName());
  if (name.empty()) name = scene.controller->strOldScriptName;
  return name.empty() ? "a stage script attached" : "stage script " + name;
}

using ModeSetter = std::function<void(game::AppManager&)>;

// Loads the game scene with the mode `setMode` chooses and runs its first
// frame, in which the stage script is attached and the first view built.
StepResult enterGameScene(Walkthrough& w, const ModeSetter& setMode, const std::string& what) {
  if (std::string problem = bootLongLivedObjects(w); !problem.empty()) return StepResult::fail(problem);
  engine::Engine& e = w.engine();
  setMode(*game::AppManager::instance());
  int before = e.activeScene().handle();
  e.loadScene(std::string(kGameScene));
  w.stepFrames(1);
  // An AppManager that just woke starts in that frame and puts the main
  // story back; the game scene reads the mode only when it starts.
  game::AppManager* app = game::AppManager::instance();
  if (!app) return StepResult::fail("the AppManager went away while the game scene loaded");
  setMode(*app);
  engine::Scene& now = e.activeScene();
  if (now.handle() == before || now.name() != kGameScene) {
    return StepResult::fail("the scene " + inQuotes(kGameScene) + " could not be loaded; scene " +
                            inQuotes(now.name()) + " is running");
  }
  w.stepFrames(1);
  GameScene scene = gameScene(e);
  if (!scene.talk) return StepResult::fail(noGameScene(e));
  return StepResult::pass(what + ", " + scriptNote(scene));
}

std::optional<std::pair<int, int>> parseStageCode(const std::string& code) {
  size_t dash = code.find('-');
  if (dash == std::string::npos) return std::nullopt;
  auto chapter = parseWalkNumber<int>(std::string_view(code).substr(0, dash));
  auto stage = parseWalkNumber<int>(std::string_view(code).substr(dash + 1));
  if (!chapter || !stage || *chapter < 0 || *stage < 1) return std::nullopt;
  return std::make_pair(*chapter, *stage);
}

StepResult startStage(Walkthrough& w, const WalkCommand& c) {
  auto code = parseStageCode(c.arg(0));
  if (!code) return StepResult::fail(inQuotes(c.arg(0)) + " is not a stage code CHAPTER-STAGE (\"1-2\")");
  auto [chapter, stage] = *code;
  auto setMode = [chapter = chapter, stage = stage](game::AppManager& app) {
    app.appgamemode = game::enumGameMode::MainStory;
    app.iPlayingChap = chapter;
    app.iPlayingStg = stage;
  };
  return enterGameScene(w, setMode, "stage " + std::to_string(chapter) + "-" + std::to_string(stage));
}

StepResult startSide(Walkthrough& w, const WalkCommand& c) {
  const std::string name = c.arg(0);
  if (name.empty()) return StepResult::fail("a side story needs a name (\"a-1\")");
  auto setMode = [name](game::AppManager& app) {
    app.appgamemode = game::enumGameMode::SideStory;
    game::GlobalData::sPlayingShortStoryName = name;
  };
  return enterGameScene(w, setMode, "side story " + name);
}

// --- talks ---

// Starts a talk by its name as a stage script does (TalkManager.ctrAdvTalk
// with the name, no row) and runs the frame after it.
StepResult startTalk(Walkthrough& w, const WalkCommand& c) {
  GameScene scene = gameScene(w.engine());
  if (!scene.talk) return StepResult::fail(noGameScene(w.engine()));
  const size_t mark = engine::Log::historyMark();
  scene.talk->ctrAdvTalk(c.arg(0), -1);
  w.stepFrames(1);
  scene = gameScene(w.engine());
  if (scene.talk && scene.talk->talking()) return StepResult::pass(rowText(*scene.talk));
  std::string found = "the talk " + inQuotes(c.arg(0)) + " did not start";
  for (const engine::LogLine& line : engine::Log::linesSince(mark)) {
    if (line.level == engine::LogLevel::Error) found += "\n    [" + line.channel + "] " + line.text;
  }
  return StepResult::fail(found);
}

// --- hotspots ---

// The object named `name` below `view`: a path first, then the first
// descendant of that name.
engine::GameObject* findBelow(engine::GameObject& view, const std::string& name) {
  if (engine::GameObject* found = view.find(name)) return found;
  for (engine::GameObject* child : view.children()) {
    if (child->isDestroyed()) continue;
    if (child->name() == name) return child;
    if (engine::GameObject* found = findBelow(*child, name)) return found;
  }
  return nullptr;
}

StepResult hotspot(Walkthrough& w, const WalkCommand& c) {
  GameScene scene = gameScene(w.engine());
  if (!scene.talk) return StepResult::fail(noGameScene(w.engine()));
  game::StageBase* stage = scene.stage();
  if (!stage) return StepResult::fail("no stage script is attached, so there is no view");
  engine::GameObject* view = stage->goBackground.get();
  if (!view) return StepResult::fail("no view is built");
  engine::GameObject* spot = findBelow(*view, c.arg(0));
  if (!spot)
    return StepResult::fail("the view " + inQuotes(stage->currentViewName()) + " has no object " + inQuotes(c.arg(0)));
  Aim aim = aimAt(w, *spot);
  if (!aim.reaches()) return StepResult::fail(aim.problem());
  tapAt(w, aim.point);
  return StepResult::pass();
}

// --- the talk window ---

StepResult advance(Walkthrough& w, const WalkCommand& c) {
  int taps = 1;
  if (!c.args.empty()) {
    auto parsed = parseWalkNumber<int>(c.arg(0));
    if (!parsed || *parsed < 1) return StepResult::fail("N must be a whole number >= 1, found " + inQuotes(c.arg(0)));
    taps = *parsed;
  }
  for (int i = 1; i <= taps; ++i) {
    GameScene scene = gameScene(w.engine());
    if (!scene.talk) return StepResult::fail(noGameScene(w.engine()));
    Aim aim = aimAtTalkWindow(w, *scene.talk);
    if (!aim.reaches()) {
      std::string at = taps > 1 ? "tap " + std::to_string(i) + " of " + std::to_string(taps) + ": " : "";
      return StepResult::fail(at + aim.problem());
    }
    tapAt(w, aim.point);
    w.stepFrames(kFramesBetweenTaps);
  }
  GameScene scene = gameScene(w.engine());
  if (!scene.talk || !scene.talk->talking()) return StepResult::pass("no talk runs");
  std::string note = rowText(*scene.talk);
  if (scene.talk->viewChangePending()) note += ", moving to another view";
  return StepResult::pass(note);
}

struct IdleCheck {
  std::optional<std::string> idle;  // why the talk no longer needs taps
  Aim aim;                          // where the next tap goes, or why it cannot
};

IdleCheck checkIdle(Walkthrough& w, double& hiddenSince) {
  GameScene scene = gameScene(w.engine());
  if (!scene.talk) return {"scene " + inQuotes(w.engine().activeScene().name()) + " is running", {}};
  game::TalkManager& talk = *scene.talk;
  switch (talk.waitingFor()) {
    case game::TalkWait::Fade:
    case game::TalkWait::StageScript:
      hiddenSince = -1;
      return {std::nullopt, Aim::notFound("the screen is moving")};
    case game::TalkWait::Nothing: return {"no talk runs", {}};
    case game::TalkWait::Question: return {"a question waits at " + rowText(talk), {}};
    case game::TalkWait::Typing:
    case game::TalkWait::Tap: break;
  }
  Aim aim = aimAtTalkWindow(w, talk);
  bool hidden = !talk.goTalkUI || !talk.goTalkUI->activeInHierarchy();
  // A pop-up over the window (the game-over screen, say) is other input
  // too; the ray block only holds taps back while a step plays.
  engine::GameObject* rayBlock = scene.controller ? scene.controller->goRayBloack.get() : nullptr;
  bool byRayBlock = aim.block == AimBlock::Covered &&
                    (isSelfOrInside(aim.blocker.get(), rayBlock) || isSelfOrInside(aim.blockerHandler.get(), rayBlock));
  bool covered = !hidden && aim.block == AimBlock::Covered && !byRayBlock;
  if (!hidden && !covered) {
    hiddenSince = -1;
    return {std::nullopt, aim};
  }
  double now = w.engine().clock().time();
  if (hiddenSince < 0) hiddenSince = now;
  if (now - hiddenSince >= kHiddenWindowSettle) {
    return {hidden ? "the talk window is hidden: other input waits"
                   : "the talk window is covered (" + aim.problem() + "): other input waits",
            aim};
  }
  return {std::nullopt, aim};
}

StepResult talkUntilIdle(Walkthrough& w, const WalkCommand& c) {
  double longest = kDefaultIdleSeconds;
  if (!c.args.empty()) {
    auto parsed = parseWalkNumber<double>(c.arg(0));
    if (!parsed || *parsed <= 0)
      return StepResult::fail("MAX_SECONDS must be a number of seconds > 0, found " + inQuotes(c.arg(0)));
    longest = *parsed;
  }
  engine::Engine& e = w.engine();
  if (!gameScene(e).talk) return StepResult::fail(noGameScene(e));
  const double began = e.clock().time();
  double hiddenSince = -1;
  int taps = 0;
  std::string lastProblem;
  while (true) {
    IdleCheck check = checkIdle(w, hiddenSince);
    if (check.idle) {
      return StepResult::pass(*check.idle + " after " + seconds(e.clock().time() - began) + ", " +
                              std::to_string(taps) + " tap" + (taps == 1 ? "" : "s"));
    }
    if (e.clock().time() - began >= longest) {
      GameScene scene = gameScene(e);
      std::string found =
          "after " + seconds(longest) + " " + (scene.talk ? talkText(*scene.talk) : "the talk still runs");
      if (!lastProblem.empty()) found += "; the talk window could not be tapped: " + lastProblem;
      return StepResult::fail(found);
    }
    if (check.aim.reaches()) {
      tapAt(w, check.aim.point);
      w.stepFrames(kFramesBetweenTaps);
      ++taps;
      lastProblem.clear();
    } else {
      lastProblem = check.aim.problem();
      w.stepFrames(1);
    }
  }
}

// --- expectations ---

StepResult expectTalk(Walkthrough& w, const WalkCommand& c) {
  GameScene scene = gameScene(w.engine());
  if (!scene.talk) return StepResult::fail(noGameScene(w.engine()));
  const game::TalkManager& talk = *scene.talk;
  if (!talk.talking()) return StepResult::fail("no talk runs");
  if (talk.stTalkTagName != c.arg(0)) return StepResult::fail(talkText(talk));
  return StepResult::pass();
}

StepResult expectNoTalk(Walkthrough& w, const WalkCommand&) {
  GameScene scene = gameScene(w.engine());
  if (!scene.talk) return StepResult::fail(noGameScene(w.engine()));
  if (scene.talk->talking()) return StepResult::fail(talkText(*scene.talk));
  return StepResult::pass();
}

StepResult expectRow(Walkthrough& w, const WalkCommand& c) {
  GameScene scene = gameScene(w.engine());
  if (!scene.talk) return StepResult::fail(noGameScene(w.engine()));
  const game::TalkManager& talk = *scene.talk;
  if (!talk.talking()) return StepResult::fail("no talk runs");
  std::string tag = talk.cellText(talk.currentRow(), game::TalkManager::Index_SearchTag);
  if (tag != c.arg(0)) return StepResult::fail("the row shown is " + rowText(talk));
  return StepResult::pass();
}

StepResult expectView(Walkthrough& w, const WalkCommand& c) {
  GameScene scene = gameScene(w.engine());
  if (!scene.talk) return StepResult::fail(noGameScene(w.engine()));
  game::StageBase* stage = scene.stage();
  if (!stage) return StepResult::fail("no stage script is attached, so there is no view");
  std::string view = stage->currentViewName();
  if (view.empty()) return StepResult::fail("no view is built");
  if (view != c.arg(0)) return StepResult::fail("the view is " + inQuotes(view));
  return StepResult::pass();
}

}  // namespace

void addStageCommands(Walkthrough& walkthrough) {
  walkthrough.addCommand("start stage", startStage, takesBetween(1, 1, "start stage CHAPTER-STAGE", false));
  walkthrough.addCommand("start side", startSide, takesBetween(1, 1, "start side NAME", false));
  walkthrough.addCommand("start talk", startTalk, takesBetween(1, 1, "start talk TAG", false));
  walkthrough.addCommand("hotspot", hotspot, takesBetween(1, 1, "hotspot NAME", false));
  walkthrough.addCommand("advance", advance, takesBetween(0, 1, "advance [N]", false));
  walkthrough.addCommand("talk-until-idle", talkUntilIdle, takesBetween(0, 1, "talk-until-idle [MAX_SECONDS]", false));
  walkthrough.addCommand("expect talk", expectTalk, takesBetween(1, 1, "expect talk TAG", true));
  walkthrough.addCommand("expect no-talk", expectNoTalk, takesBetween(0, 0, "expect no-talk", true));
  walkthrough.addCommand("expect row", expectRow, takesBetween(1, 1, "expect row TAG", true));
  walkthrough.addCommand("expect view", expectView, takesBetween(1, 1, "expect view VIEW", true));

  // Effect pictures are watched from the first game scene on, however it
  // was reached; `expect effect` looks at those made in its window.
  engine::Engine& engine = walkthrough.engine();
  ensureWatch(engine);
  engine.addSceneLoadedHandler([&engine](engine::Scene&, engine::SceneLoadMode) { ensureWatch(engine); });
  auto window = std::make_shared<EffectWindow>();
  auto mark = [window, &engine] {
    EffectPictureWatch* watch = findWatch(engine);
    window->start = watch ? watch->shown().size() : 0;
  };
  mark();
  walkthrough.onWindowStart(mark);
  walkthrough.addCommand(
      "expect effect", [window](Walkthrough& w, const WalkCommand& c) { return expectEffect(w, c, *window); },
      takesBetween(1, 1, "expect effect NAME", true));
}

}  // namespace player
