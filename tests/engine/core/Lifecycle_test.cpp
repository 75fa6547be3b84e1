/*
 * Fixes the rules of the engine's frame: the order of component hooks, deferred destruction,
 * object paths and sibling order, rectangle transforms, message dispatch, scene changes and
 * exceptions thrown in update(). Each test builds its own Engine, changes objects directly and
 * calls step() where work is due in a frame. What is checked before a step happens at once; what
 * is checked after it may have waited for the frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Records every lifecycle call as "name:hook".
class Recorder : public Component {
 public:
  // The log is borrowed and must outlive the component, since onDisable and onDestroy write to it
  // as well.
  Recorder(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
  void awake() override { note("awake"); }
  void onEnable() override { note("enable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void lateUpdate() override { note("late"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }

 private:
  void note(const char* hook) { log_->push_back(name_ + ":" + hook); }
  std::vector<std::string>* log_;
  std::string name_;
};

TEST(Lifecycle, RunsInTheDocumentedOrder) {
  std::vector<std::string> log;  // outlives the engine, which logs on teardown
  Engine engine;
  GameObject* o = engine.createObject("A");
  o->addComponent<Recorder>(&log, "a");
  // Both hooks run inside addComponent(), while start() waits for the first step.
  EXPECT_EQ(log, (std::vector<std::string>{"a:awake", "a:enable"}));
  engine.step(kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"a:awake", "a:enable", "a:start", "a:update", "a:late"}));
  log.clear();
  // The object sits out a whole step while inactive. log[1] being "enable" below shows that no
  // update or late update ran in between.
  o->setActive(false);
  engine.step(kFrame);
  o->setActive(true);
  o->destroy();
  EXPECT_TRUE(log.size() >= 2);
  EXPECT_EQ(log[0], "a:disable");
  EXPECT_EQ(log[1], "a:enable");
  engine.step(kFrame);
  // Destruction is carried out in the step, and an active component is disabled just before it is
  // destroyed.
  EXPECT_EQ(log.back(), "a:destroy");
  EXPECT_EQ(log[log.size() - 2], "a:disable");
}

TEST(Lifecycle, InactiveObjectWakesWhenFirstActivated) {
  std::vector<std::string> log;  // outlives the engine, which logs on teardown
  Engine engine;
  GameObject* parent = engine.createObject("P");
  // Switched off before the child exists, so the child is inactive from the start through its
  // parent.
  parent->setActive(false);
  GameObject* child = engine.createObject("C", parent);
  child->addComponent<Recorder>(&log, "c");
  engine.step(kFrame);
  // Even awake() is held back while an ancestor is inactive.
  EXPECT_TRUE(log.empty());
  // Wakes the child within the call; no step is needed.
  parent->setActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"c:awake", "c:enable"}));
}

TEST(Lifecycle, ComponentAddedDuringFrameStartsNextFrame) {
  std::vector<std::string> log;  // outlives the engine, which logs on teardown
  Engine engine;
  struct Spawner : Component {
    std::vector<std::string>* log;
    bool done = false;
    void update() override {
      // Without this guard another Recorder would be added in each frame.
      if (done) return;
      done = true;
      gameObject().addComponent<Recorder>(log, "late-comer");
    }
  };
  GameObject* o = engine.createObject("S");
  // The pointer is set after addComponent() has returned, which is early enough because update()
  // first runs in the step.
  o->addComponent<Spawner>()->log = &log;
  engine.step(kFrame);
  // The new component wakes in the middle of the frame but gets neither start nor update until the
  // next one.
  EXPECT_EQ(log, (std::vector<std::string>{"late-comer:awake", "late-comer:enable"}));
  engine.step(kFrame);
  EXPECT_EQ(log[2], "late-comer:start");
}

TEST(Destruction, RefsEmptyAtOnceObjectRemovedAtFrameEnd) {
  std::vector<std::string> log;  // outlives the engine, which logs on teardown
  Engine engine;
  GameObject* parent = engine.createObject("P");
  GameObject* child = engine.createObject("C", parent);
  auto* rec = child->addComponent<Recorder>(&log, "c");
  Ref<GameObject> parentRef(parent);
  Ref<GameObject> childRef(child);
  Ref<Recorder> recRef(rec);
  // Marks the whole subtree: references to the child and to its component empty along with the
  // parent's, and find() no longer sees it, though the objects are still to be removed.
  parent->destroy();
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(recRef);
  EXPECT_EQ(engine.find("/P"), nullptr);
  EXPECT_EQ(std::count(log.begin(), log.end(), "c:destroy"), 0);  // deferred
  parent->destroy();                                               // twice is harmless
  engine.step(kFrame);
  // Exactly one call, although destroy() was called twice.
  EXPECT_EQ(std::count(log.begin(), log.end(), "c:destroy"), 1);
  EXPECT_TRUE(engine.activeScene().roots().empty());
}

TEST(Destruction, ChildDestroyedBeforeParentIsRemovedOnce) {
  Engine engine;
  GameObject* parent = engine.createObject("P");
  GameObject* child = engine.createObject("C", parent);
  // Parent and child are both waiting for removal in the same frame, so the child could be reached
  // twice: by itself and through its parent.
  child->destroy();
  parent->destroy();
  engine.step(kFrame);
  EXPECT_TRUE(engine.activeScene().roots().empty());
}

TEST(Hierarchy, PathsSiblingsAndTags) {
  Engine engine;
  GameObject* root = engine.createObject("Root");
  GameObject* a = engine.createObject("A", root);
  GameObject* b = engine.createObject("B", root);
  GameObject* c = engine.createObject("C", root);
  GameObject* deep = engine.createObject("Deep", b);
  deep->setTag("SceneManager");
  // Paths still lead to an inactive object, whereas a search by tag skips it unless told to
  // include inactive ones.
  deep->setActive(false);

  EXPECT_EQ(engine.find("/Root/B/Deep"), deep);
  EXPECT_EQ(engine.find("Root/B/Deep"), deep);
  EXPECT_EQ(root->find("B/Deep"), deep);
  // Two steps up from Deep, by way of B to Root, then down to A.
  EXPECT_EQ(deep->find("../../A"), a);
  EXPECT_EQ(engine.find("/Root/Missing"), nullptr);
  EXPECT_EQ(deep->path(), "/Root/B/Deep");

  EXPECT_EQ(engine.findWithTag("SceneManager"), nullptr);  // inactive
  EXPECT_EQ(engine.findWithTag("SceneManager", true), deep);
  deep->setActive(true);
  EXPECT_EQ(engine.findWithTag("SceneManager"), deep);

  c->setAsFirstSibling();
  EXPECT_EQ(root->child(0), c);
  a->setAsLastSibling();
  EXPECT_EQ(root->child(2), a);
  b->setSiblingIndex(0);
  // From a, b, c: moving c first gives c, a, b; moving a last gives c, b, a; putting b at index 0
  // gives b, c, a.
  EXPECT_EQ(root->children(), (std::vector<GameObject*>{b, c, a}));
}

TEST(Hierarchy, ReparentKeepsLocalOrWorldPosition) {
  Engine engine;
  GameObject* left = engine.createObject("L");
  left->setAnchoredPosition({-300, 0});
  GameObject* right = engine.createObject("R");
  right->setAnchoredPosition({200, 100});
  right->setLocalScale({2, 2, 1});
  GameObject* item = engine.createObject("Item", left);
  item->setAnchoredPosition({10, 0});
  Vec3 before = item->position();
  // With true the world position is kept, so the local one is recomputed for the new parent's
  // offset and its scale of 2.
  item->setParent(right, true);
  EXPECT_NEAR(item->position().x, before.x, 1e-3);
  EXPECT_NEAR(item->position().y, before.y, 1e-3);
  // With false the local position is kept. It is still the one worked out under the right parent:
  // the world distance divided by that parent's scale.
  item->setParent(left, false);
  EXPECT_NEAR(item->localPosition().x, (before.x - right->position().x) / 2, 1e-3);
}

TEST(Transform, AnchorsPivotAndRotation) {
  Engine engine;
  GameObject* panel = engine.createObject("Panel");
  panel->rect().stretchToParent();
  EXPECT_EQ(panel->size(), Vec2(1280, 720));
  GameObject* box = engine.createObject("Box", panel);
  box->rect().anchorMin = box->rect().anchorMax = {0, 1};  // top-left corner
  box->rect().pivot = {0, 1};
  box->rect().sizeDelta = {100, 50};
  box->setAnchoredPosition({20, -10});
  auto corners = box->worldCorners();
  EXPECT_NEAR(corners[1].x, 20, 1e-3);   // top-left
  // The canvas is 720 high with y pointing up, so 10 below the top edge is 710. The box covers x
  // 20 to 120 and y 660 to 710.
  EXPECT_NEAR(corners[1].y, 710, 1e-3);
  EXPECT_TRUE(box->containsCanvasPoint({70, 690}));
  EXPECT_FALSE(box->containsCanvasPoint({10, 690}));
  // The pivot is on the left edge at x = 20, so the right edge swings from 120 to 20 - 100 = -80.
  box->setLocalRotation({0, 180, 0});    // mirrored about its pivot
  corners = box->worldCorners();
  EXPECT_NEAR(corners[2].x, -80, 1e-3);
}

// Offers three messages through a table of member functions: one taking an object, one a number
// and one nothing. Names the table does not handle go on to Component::receive.
class Listener : public Component {
 public:
  void bgTap(GameObject* o) { tapped.push_back(o ? o->name() : "null"); }
  void setCount(int n) { count = n; }
  void ping() { ++pings; }
  bool receive(std::string_view name, const MessageArg& arg) override {
    // Static, so one table serves all Listeners; it stores member pointers and is given the
    // instance at dispatch.
    static const MessageTable<Listener> table{
        {"bgTap", &Listener::bgTap}, {"setCount", &Listener::setCount}, {"ping", &Listener::ping}};
    return table.dispatch(*this, name, arg) || Component::receive(name, arg);
  }
  std::vector<std::string> tapped;
  int count = 0;
  int pings = 0;
};

TEST(Messages, DeliveredToEveryComponentThatOffersIt) {
  Engine engine;
  GameObject* target = engine.createObject("SceneManager");
  auto* first = target->addComponent<Listener>();
  auto* second = target->addComponent<Listener>();
  GameObject* hotspot = engine.createObject("door");
  EXPECT_TRUE(engine.send(*target, "bgTap", Ref<GameObject>(hotspot)));
  EXPECT_EQ(first->tapped, std::vector<std::string>{"door"});
  EXPECT_EQ(second->tapped, std::vector<std::string>{"door"});
  // A method without parameters accepts a message that carries an argument.
  EXPECT_TRUE(engine.send(*target, "ping", std::string("ignored argument")));
  EXPECT_EQ(first->pings, 1);
  size_t mark = Log::historyMark();
  EXPECT_FALSE(engine.send(*target, "nobodyHome"));
  EXPECT_TRUE(Log::containsSince(mark, "\"nobodyHome\" has no receiver on /SceneManager"));
  mark = Log::historyMark();
  engine.send(*target, "setCount", std::string("three"));
  EXPECT_TRUE(Log::containsSince(mark, "expects an argument of type int"));
  // On an argument of the wrong type the method is not called, so the count keeps its initial
  // value.
  EXPECT_EQ(first->count, 0);
}

TEST(Scenes, PersistentObjectsSurviveASceneChange) {
  Engine engine;
  engine.createScene("One");
  GameObject* keeper = engine.createObject("Keeper");
  engine.dontDestroyOnLoad(*keeper);
  GameObject* local = engine.createObject("Local");
  Ref<GameObject> keeperRef(keeper), localRef(local);
  // Returning false says the scene is not known. The new root is created detached and then added
  // to the scene being built.
  engine.setSceneBuilder([](Engine& e, Scene& scene) {
    if (scene.name() != "Two") return false;
    scene.addRoot(e.createDetached("Fresh"));
    return true;
  });
  int loaded = 0;
  engine.addSceneLoadedHandler([&](Scene& s, SceneLoadMode) { loaded += s.name() == "Two"; });
  engine.loadScene("Nowhere");
  engine.step(kFrame);
  EXPECT_TRUE(localRef);  // a scene that cannot be built changes nothing
  engine.loadScene("Two");
  engine.step(kFrame);
  EXPECT_TRUE(keeperRef);
  EXPECT_FALSE(localRef);
  EXPECT_NE(engine.find("/Fresh"), nullptr);
  // The handler counts loads of "Two", so this shows that it ran once for that scene.
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(engine.activeScene().name(), "Two");
}

}  // namespace

namespace {

TEST(Faults, AThrowingStepIsAbandonedAndTheFrameGoesOn) {
  Engine engine;
  struct Faulty : Component {
    void update() override { throw std::runtime_error("table \"X\" is missing"); }
  };
  struct Counter : Component {
    int updates = 0;
    void update() override { ++updates; }
  };
  engine.createObject("Bad")->addComponent<Faulty>();
  auto* counter = engine.createObject("Good")->addComponent<Counter>();
  size_t mark = Log::historyMark();
  Log::setQuiet(true);
  engine.stepFrames(2, kFrame);
  Log::setQuiet(false);
  // Two updates in two frames: the throw costs the other component neither the rest of the frame
  // nor the next one.
  EXPECT_EQ(counter->updates, 2);
  EXPECT_TRUE(Log::containsSince(mark, "update abandoned: table \"X\" is missing"));
}

}  // namespace
