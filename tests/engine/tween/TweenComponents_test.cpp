// The pre-authored tween components: TweenAnimation and Timeline, driven by
// id and by messages, and bound from template fields.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TweenTestSupport.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/tween/Timeline.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenComponents.h"
#include "engine/tween/TweenManager.h"

using namespace engine;
using namespace tweentest;

namespace {

// The default argument is an empty MessageArg, for messages that carry no value.
MessageSend sendTo(std::string target, std::string message, MessageArg arg = {}) {
  MessageSend send;
  send.target = std::move(target);
  send.message = std::move(message);
  send.arg = std::move(arg);
  return send;
}

TimedMessage at(double time, std::string target, std::string message, MessageArg arg = {}) {
  TimedMessage event;
  // The cast assigns just the base part, the target, message and argument. The time belongs to the
  // derived type and is set separately.
  static_cast<MessageSend&>(event) = sendTo(std::move(target), std::move(message), std::move(arg));
  event.time = time;
  return event;
}

// Fixture for components whose fields are set before they wake. The listener sits at the top
// level, where the path "/Listener" used in the events finds it.
class AuthoredTest : public ::testing::Test {
 protected:
  void steps(int n) { engine.stepFrames(n, kFrame); }

  // Components get their fields before they wake, as from a template.
  template <class T>
  T* build(const char* name, std::function<void(T&)> setup, GameObject** made = nullptr) {
    // A detached object isn't in the scene yet, so adding the component doesn't wake it. Placing
    // the object comes last, since an autoplaying component would otherwise start with its default
    // fields.
    auto object = engine.createDetached(name);
    T* component = object->addComponent<T>();
    setup(*component);
    GameObject* placed = engine.place(std::move(object));
    // The object's ownership has moved to the engine, so callers get a plain pointer through made,
    // and may leave it out.
    if (made) *made = placed;
    return component;
  }

  // Moves 100 units in 0.5 s, so 20 a frame and done in five. Autoplay is off, which leaves the
  // start to the tests, and the message at the end carries the whole number 3.
  static void describeSlide(TweenAnimation& a, const char* id) {
    a.id = id;
    a.type = TweenAnimationType::AnchorPos;
    a.to = Vec2{100, 0};
    a.duration = 0.5f;
    a.ease = Ease::Linear;
    a.autoplay = false;
    a.onComplete = {sendTo("/Listener", "doorDone", 3)};
  }

  TweenAnimation* slide(GameObject** made, const char* id = "slide") {
    return build<TweenAnimation>("Door", [&](TweenAnimation& a) { describeSlide(a, id); }, made);
  }

  Engine engine;
  TweenManager& tweens = engine.tweens();
  Receiver* listener = engine.createObject("Listener")->addComponent<Receiver>();
};

// A component is found by its id even before it has a tween, so restarting by id also serves as
// the first play. Until then the manager counts nothing. The tween is kept at its end, and a
// second restart puts the door back at 0 and sends the message again.
TEST_F(AuthoredTest, TweenIsMadeWhenFirstPlayedAndKeptForRestarts) {
  GameObject* door = nullptr;
  TweenAnimation* anim = slide(&door);
  steps(2);
  EXPECT_FALSE(anim->tween());
  EXPECT_EQ(tweens.count(), 0u);

  EXPECT_EQ(tweens.restartById("slide"), 1);
  steps(5);
  EXPECT_EQ(door->anchoredPosition().x, 100.0f);
  ASSERT_EQ(listener->got.size(), 1u);
  EXPECT_EQ(listener->got[0].message, "doorDone");
  EXPECT_EQ(std::get<int>(listener->got[0].arg), 3);
  EXPECT_TRUE(anim->tween()) << "kept after finishing";

  tweens.restartById("slide");
  EXPECT_EQ(door->anchoredPosition().x, 0.0f);
  steps(5);
  EXPECT_EQ(listener->got.size(), 2u);
}

// Two tweens sit on one object here. A message with an id reaches the component of that id, and
// one without reaches both.
TEST_F(AuthoredTest, MessagesDriveTheComponentWithAnOptionalId) {
  auto detached = engine.createDetached("Door");
  describeSlide(*detached->addComponent<TweenAnimation>(), "a");
  auto* pulse = detached->addComponent<TweenAnimation>();
  pulse->id = "b";
  pulse->type = TweenAnimationType::Scale;
  pulse->to = 2.0f;
  pulse->duration = 1;
  pulse->ease = Ease::Linear;
  pulse->autoplay = false;
  GameObject* door = engine.place(std::move(detached));

  // Scale goes from 1 to 2 in 1 s, so it is 1.5 after five frames. The slide with the id "a" must
  // not have moved.
  EXPECT_TRUE(engine.send(*door, "playTween", std::string("b")));
  steps(5);
  EXPECT_NEAR(door->localScale().x, 1.5f, 1e-4);
  EXPECT_EQ(door->anchoredPosition().x, 0.0f);

  EXPECT_TRUE(engine.send(*door, "pauseTween"));  // every tween of the object
  steps(2);
  EXPECT_NEAR(door->localScale().x, 1.5f, 1e-4);

  Log::setQuiet(true);
  size_t mark = Log::historyMark();
  // An id that no component on the object has counts as not received, so the send fails and is
  // logged.
  EXPECT_FALSE(engine.send(*door, "playTween", std::string("nobody")));
  EXPECT_TRUE(Log::containsSince(mark, "has no receiver"));
  // A number is no valid argument here and is refused with its own message.
  EXPECT_FALSE(engine.send(*door, "playTween", 5));
  EXPECT_TRUE(Log::containsSince(mark, "takes no argument or an id text"));
  Log::setQuiet(false);

  EXPECT_TRUE(engine.send(*door, "restartTween", std::string("a")));
  steps(5);
  EXPECT_EQ(door->anchoredPosition().x, 100.0f);
  EXPECT_NEAR(door->localScale().x, 1.5f, 1e-4) << "b stays paused";

  EXPECT_TRUE(engine.send(*door, "killTween", std::string("b")));
  EXPECT_FALSE(pulse->tween());
  // Killing drops the tween but not the component, so playing builds a new tween from the same
  // fields.
  EXPECT_TRUE(engine.send(*door, "playTween", std::string("b")));
  EXPECT_TRUE(pulse->tween()) << "made anew";
  EXPECT_TRUE(engine.send(*door, "completeTween", std::string("b")));
  EXPECT_EQ(door->localScale().x, 2.0f);
}

// Five frames bring the fade to 0.5, and while the panel is inactive it stays there. Enabling
// starts over from 0, so one more frame gives 0.1, where carrying on would have given 0.6.
TEST_F(AuthoredTest, AutoplayPlaysOnEnableAndDisablePauses) {
  auto detached = engine.createDetached("Panel");
  auto* group = detached->addComponent<Group>();
  auto* fade = detached->addComponent<TweenAnimation>();
  fade->id = "show";
  fade->type = TweenAnimationType::Fade;
  fade->useFrom = true;
  fade->from = 0.0f;
  fade->to = 1.0f;
  fade->ease = Ease::Linear;  // autoplay is the default
  GameObject* panel = engine.place(std::move(detached));
  steps(5);
  EXPECT_NEAR(group->value, 0.5f, 1e-4);
  panel->setActive(false);
  steps(3);
  EXPECT_NEAR(group->value, 0.5f, 1e-4);
  EXPECT_FALSE(fade->tween()->isPlaying());
  panel->setActive(true);  // plays again from the start
  steps(1);
  EXPECT_NEAR(group->value, 0.1f, 1e-4);
}

TEST_F(AuthoredTest, DestroyedComponentEndsItsTweenQuietly) {
  GameObject* door = nullptr;
  TweenAnimation* anim = slide(&door);
  tweens.playById("slide");
  steps(2);
  // The reference is taken before the component is destroyed because the component can't be asked
  // for its tween afterwards. The ten frames are more than the 0.3 s left, so a tween that had
  // survived would have sent its message by then.
  Ref<Tween> t = anim->tween();
  anim->destroy();
  steps(10);
  EXPECT_FALSE(t);
  EXPECT_TRUE(listener->got.empty());
  EXPECT_EQ(tweens.restartById("slide"), 0) << "a destroyed component is not found by id";
}

// A fade needs a single number and gets a pair. With autoplay off the fault comes to light at the
// restart, after the log mark is set. The restart reports 0 tweens, and the log names the id, the
// object and the field.
TEST_F(AuthoredTest, FieldsThatDoNotDescribeATweenLogAndMakeNone) {
  GameObject* door = nullptr;
  auto* bad = build<TweenAnimation>(
      "Door",
      [](TweenAnimation& a) {
        a.id = "bad";
        a.type = TweenAnimationType::Fade;
        a.to = Vec2{1, 2};
        a.autoplay = false;
      },
      &door);
  Log::setQuiet(true);
  size_t mark = Log::historyMark();
  EXPECT_EQ(tweens.restartById("bad"), 0);
  EXPECT_FALSE(bad->tween());
  EXPECT_TRUE(Log::containsSince(mark, "TweenAnimation \"bad\" on /Door: \"to\" must be a number for \"fade\""));
  Log::setQuiet(false);
}

// The events are given out of order and arrive by time. The two at 1 s keep the order in which
// they were listed.
TEST_F(AuthoredTest, TimelineSendsItsEventsAtTheirTimes) {
  Timeline* timeline = build<Timeline>("Clock", [](Timeline& t) {
    t.id = "clock";
    t.duration = 2;
    t.autoplay = false;
    t.events = {at(1.0, "/Listener", "tock"), at(0.5, "/Listener", "tick", std::string("a")),
                at(1.0, "/Listener", "tock2")};
  });
  steps(3);
  EXPECT_TRUE(listener->got.empty());
  EXPECT_EQ(tweens.restartById("clock"), 1);
  // Three frames have already gone by, so arrival times are measured from the restart and not from
  // zero.
  double started = engine.clock().time();
  steps(10);
  ASSERT_EQ(listener->names(), (std::vector<std::string>{"tick", "tock", "tock2"}));
  EXPECT_NEAR(listener->got[0].time - started, 0.5, 1e-6);
  EXPECT_NEAR(listener->got[1].time - started, 1.0, 1e-6);
  EXPECT_EQ(std::get<std::string>(listener->got[0].arg), "a");
  EXPECT_FALSE(tweens.isTweening(*engine.find("Clock"))) << "a timeline aims at nothing";

  // Stopped half way, restarted: the events come again from the start.
  tweens.restartById("clock");
  // In 0.6 s just the event at 0.5 comes, which makes 4. The pause holds the others back, and the
  // restart then plays all three again, which makes 7.
  steps(6);
  tweens.pauseById("clock");
  steps(10);
  EXPECT_EQ(listener->got.size(), 4u);
  tweens.restartById("clock");
  steps(20);
  EXPECT_EQ(listener->got.size(), 7u);
  EXPECT_TRUE(timeline->tween()->isComplete());
}

// Autoplay is left on. The beats come at 0.25, 1.25 and 2.25 s, three in 3 s, and after the kill
// two more seconds bring none.
TEST_F(AuthoredTest, LoopingTimelineRepeatsAndStopsWhenKilled) {
  build<Timeline>("Clock", [](Timeline& t) {
    t.id = "beat";
    t.duration = 1;
    t.loop = true;
    t.events = {at(0.25, "/Listener", "beat")};
  });
  steps(30);
  EXPECT_EQ(listener->got.size(), 3u);
  tweens.killById("beat");
  steps(20);
  EXPECT_EQ(listener->got.size(), 3u);
}

// A bind context like a template's: paths from the component's object.
class TestBindContext : public BindContext {
 public:
  // Keeps a reference and not a copy, so the object must outlive the context.
  explicit TestBindContext(GameObject& self) : self_(self) {}
  GameObject* resolveObject(std::string_view path) override { return self_.find(path); }
  std::string location(std::string_view field) const override {
    return "test.json at /components/0/" + std::string(field);
  }

 private:
  GameObject& self_;
};

// Adds a registry of its own that knows the tween components. The second "Listener" lies under
// Root, next to the bound object, so a relative path reaches it and not the top-level one of the
// base fixture.
class BindingTest : public AuthoredTest {
 protected:
  BindingTest() { registerTweenComponents(registry); }

  // A component of the type bound from JSON on Root/Door, woken afterwards.
  template <class T>
  T* bind(const char* json, bool* ok = nullptr) {
    // The type name in the JSON selects the registered type, which creates the component.
    auto fields = nlohmann::json::parse(json);
    const ComponentType* type = registry.find(fields.at("type").get<std::string>());
    EXPECT_NE(type, nullptr);
    GameObject* door = engine.createObject("Door", root);
    // The object is inactive while the component is attached and bound, so that it doesn't wake
    // with default fields. Activating it afterwards wakes it with the bound ones.
    door->setActive(false);
    Component* component = door->attachComponent(type->create());
    // Paths start from the door, so "../Listener" leads to the sibling under Root.
    TestBindContext context(*door);
    bool bound = registry.bindFields(*type, *component, fields, context);
    if (ok) *ok = bound;
    door->setActive(true);
    // Gives null if the created component isn't of the type asked for.
    return dynamic_cast<T*>(component);
  }

  ComponentRegistry registry;
  GameObject* root = engine.createObject("Root");
  Receiver* sibling = engine.createObject("Listener", root)->addComponent<Receiver>();
};

// The delay of 0.1 s and two passes of 0.4 s make 0.9 s, exactly the nine frames stepped below.
// The target is looked up during binding, which sets the bound flag.
TEST_F(BindingTest, TweenAnimationFieldsFromATemplate) {
  bool ok = false;
  auto* anim = bind<TweenAnimation>(R"({
      "type": "TweenAnimation", "id": "pulse", "tween": "scale", "to": 1.5, "duration": 0.4,
      "ease": "InOutSine", "loops": 2, "loopType": "Yoyo", "autoplay": false, "delay": 0.1,
      "onComplete": [{"target": "../Listener", "message": "pulsed", "arg": {"int": 2}}]})",
                                    &ok);
  ASSERT_TRUE(ok);
  ASSERT_NE(anim, nullptr);
  EXPECT_EQ(anim->id, "pulse");
  EXPECT_EQ(anim->type, TweenAnimationType::Scale);
  EXPECT_EQ(anim->ease, Ease::InOutSine);
  EXPECT_EQ(anim->loopType, LoopType::Yoyo);
  ASSERT_EQ(anim->onComplete.size(), 1u);
  EXPECT_TRUE(anim->onComplete[0].bound);

  tweens.playById("pulse");
  steps(9);
  EXPECT_EQ(anim->gameObject().localScale(), (Vec3{1, 1, 1})) << "two passes of a yoyo end at the start";
  ASSERT_EQ(sibling->names(), (std::vector<std::string>{"pulsed"}));
  EXPECT_EQ(std::get<int>(sibling->got[0].arg), 2);
}

// The strength has no y part, so y must stay exactly 0 while x moves. After 1 s the shake of 0.6 s
// is back at rest and the path has just reached its last point.
TEST_F(BindingTest, ShakeAndPathFromATemplate) {
  auto* shake = bind<TweenAnimation>(R"({"type": "TweenAnimation", "id": "doorshake",
      "tween": "shakeAnchorPos", "duration": 0.6, "strength": [12, 0], "vibrato": 20, "autoplay": false})");
  auto* path = bind<TweenAnimation>(R"({"type": "TweenAnimation", "id": "fly", "tween": "path",
      "points": [[0, 100], [100, 100]], "pathType": "CatmullRom", "duration": 1, "ease": "Linear",
      "autoplay": false})");
  tweens.restartById("doorshake");
  tweens.restartById("fly");
  steps(3);
  EXPECT_NE(shake->gameObject().anchoredPosition().x, 0.0f);
  EXPECT_EQ(shake->gameObject().anchoredPosition().y, 0.0f);
  steps(7);
  EXPECT_EQ(shake->gameObject().anchoredPosition(), (Vec2{0, 0}));
  EXPECT_EQ(path->gameObject().anchoredPosition(), (Vec2{100, 100}));
}

TEST_F(BindingTest, TimelineFieldsFromATemplate) {
  bool ok = false;
  auto* timeline = bind<Timeline>(R"({"type": "Timeline", "id": "t", "duration": 1, "autoplay": false,
      "events": [{"time": 0.5, "message": "tick"},
                 {"time": 0.2, "target": "../Listener", "message": "tock", "arg": {"string": "x"}}]})",
                                  &ok);
  ASSERT_TRUE(ok);
  // The receiver is added after binding and still gets the message.
  auto* own = timeline->gameObject().addComponent<Receiver>();
  tweens.playById("t");
  steps(10);
  EXPECT_EQ(sibling->names(), (std::vector<std::string>{"tock"}));
  // "tick" goes to the timeline's own object.
  std::vector<std::string> ownNames;
  for (const auto& r : own->got) ownNames.push_back(r.message);
  EXPECT_EQ(ownNames, (std::vector<std::string>{"tick"}));
}

// A faulty template and a piece of the log line it must cause.
struct BadField {
  const char* json;
  const char* logged;
};

class BadFields : public BindingTest, public ::testing::WithParamInterface<BadField> {};

TEST_P(BadFields, LogOneLineAtTheirLocation) {
  Log::setQuiet(true);
  size_t mark = Log::historyMark();
  // Starts out true, so that a false result has to come from the binding.
  bool ok = true;
  // The cases cover two component types, so the common base is asked for.
  bind<Component>(GetParam().json, &ok);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(Log::containsSince(mark, GetParam().logged)) << GetParam().json;
  Log::setQuiet(false);
}

// The faults are a badly spelt ease, an unknown kind of tween, a wrong value for "to", a message
// send without its message, an event without its time and a field the type doesn't have.
INSTANTIATE_TEST_SUITE_P(
    Templates, BadFields,
    ::testing::Values(
        BadField{R"({"type": "TweenAnimation", "ease": "outquad"})", "test.json at /components/0/ease"},
        BadField{R"({"type": "TweenAnimation", "tween": "wobble"})", "test.json at /components/0/tween"},
        BadField{R"({"type": "TweenAnimation", "to": "b3b3b3"})", "test.json at /components/0/to"},
        BadField{R"({"type": "TweenAnimation", "onComplete": [{"target": "x"}]})",
                 "test.json at /components/0/onComplete"},
        BadField{R"({"type": "Timeline", "events": [{"message": "m"}]})", "test.json at /components/0/events"},
        BadField{R"({"type": "Timeline", "speed": 2})", "has no field \"speed\""}));

}  // namespace
