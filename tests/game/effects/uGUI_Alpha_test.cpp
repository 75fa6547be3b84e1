// The frame-stepped alpha fader, the persistent group of faders and the
// touch burst.
#include <string>

#include "engine/input/InputSystem.h"
#include "game/effects/TouchEffect.h"
#include "game/effects/uGUI_Alpha.h"
#include "game/effects/uGUI_EffectCanvas.h"
#include "tests/game/effects/EffectTestSupport.h"

namespace game::effects_testing {
namespace {

// Counts the message "FadeDone" sent to its object.
class FadeListener : public engine::Component {
 public:
  int calls = 0;
  void FadeDone() { ++calls; }
  // Names missing from the table fall through to the base class, because || reaches
  // Component::receive when dispatch returns false. The table is a function-local static, so it is
  // built on the first message and shared by later ones.
  bool receive(std::string_view name, const engine::MessageArg& arg) override {
    static const engine::MessageTable<FadeListener> table{{"FadeDone", &FadeListener::FadeDone}};
    return table.dispatch(*this, name, arg) || engine::Component::receive(name, arg);
  }
};

class FaderTest : public EffectTest {
 protected:
  // The canvas and the touch effect keep a static instance that outlives one test. It is cleared
  // before the test as well as after, so a canvas left by an earlier test can't make the new one
  // count as the second.
  FaderTest() {
    uGUI_EffectCanvas::ResetInstance();
    TouchEffect::ResetInstance();
  }
  // This body runs before the base fixture's destructor, so the statics are dropped before the
  // base is torn down.
  ~FaderTest() override {
    uGUI_EffectCanvas::ResetInstance();
    TouchEffect::ResetInstance();
  }
  // The three default channels differ from one another, so a fade that overwrote or swapped a
  // channel would show up in the colour checks. The returned pointer belongs to the engine object
  // and dies with it.
  uGUI_Alpha* MakeFader(const char* name, engine::Color color = {0.2f, 0.4f, 0.6f, 1}) {
    engine::GameObject* object = engine().createObject(name);
    object->addComponent<engine::Image>()->setColor(color);
    return object->addComponent<uGUI_Alpha>();
  }
  static engine::Color colorOf(uGUI_Alpha* fader) { return fader->ugui_img->color(); }
};

// A step is half of the third argument: 5 / 2 = 2.5 a frame, and 255 / 2.5 = 102 steps. The call
// itself makes the first step, which is why 100 + 1 stepped frames finish the fade. nowAlpha drops
// the fraction, so 252.5 reads as 252.
TEST_F(FaderTest, ARisingFadeTakes102FramesAndKeepsTheColour) {
  uGUI_Alpha* fader = MakeFader("Fader");
  frames(1);
  fader->MoveAlpha_SetData(0, 255, 5);  // frame 1 of the fade: 2.5
  EXPECT_EQ(fader->nowAlpha, 2);
  EXPECT_TRUE(fader->IsFading());
  frames(100);  // frame 101: 252.5
  EXPECT_EQ(fader->nowAlpha, 252);
  EXPECT_TRUE(fader->IsFading());
  frames(1);  // frame 102
  EXPECT_EQ(fader->nowAlpha, 255);
  EXPECT_FALSE(fader->IsFading());
  engine::Color c = colorOf(fader);
  EXPECT_NEAR(c.r, 0.2f, 1e-3);
  EXPECT_NEAR(c.g, 0.4f, 1e-3);
  EXPECT_NEAR(c.b, 0.6f, 1e-3);
  EXPECT_EQ(c.a, 1);
  EXPECT_TRUE(fader->gameObject().activeSelf());
}

TEST_F(FaderTest, AFallingFadeTakes102FramesThenHidesItsObject) {
  uGUI_Alpha* fader = MakeFader("Fader");
  frames(1);
  fader->MoveAlpha_SetData(255, 0, 5);
  // The same 2.5 steps downward: 255 - 2.5 = 252.5 after the call, 2.5 after 101 steps and 0 after
  // 102. Reaching 0 also deactivates the object, while a finished rising fade leaves it active.
  EXPECT_EQ(fader->nowAlpha, 252);
  frames(100);
  EXPECT_EQ(fader->nowAlpha, 2);
  EXPECT_TRUE(fader->gameObject().activeSelf());
  frames(1);
  EXPECT_EQ(fader->nowAlpha, 0);
  EXPECT_EQ(colorOf(fader).a, 0);
  EXPECT_FALSE(fader->gameObject().activeSelf());
}

TEST_F(FaderTest, ARisingFadeStartsAtFromNotAtTransparent) {
  uGUI_Alpha* fader = MakeFader("Fader");
  frames(1);
  // A step of 10 / 2 = 5 from 200 gives 205 within the call. Ten more frames make 11 steps, 200 +
  // 55 = 255, so the end is hit exactly.
  fader->MoveAlpha_SetData(200, 255, 10);
  EXPECT_EQ(fader->nowAlpha, 205);
  frames(10);
  EXPECT_EQ(fader->nowAlpha, 255);
}

TEST_F(FaderTest, TheEndEventSendsTheMessageThenDestroysTheFaderWhenAsked) {
  engine::GameObject* target = engine().createObject("Target");
  auto* listener = target->addComponent<FadeListener>();
  uGUI_Alpha* fader = MakeFader("Fader");
  fader->EndDestroyFlg = true;
  // The Ref turns false once its object is destroyed, so it can be tested after the end. The raw
  // fader pointer dangles from then on and must not be read after the second frame.
  engine::Ref<engine::GameObject> faderObject(&fader->gameObject());
  frames(1);
  fader->MoveAlpha_SetData(0, 255, 255, target, "FadeDone");  // 127.5, then the end
  EXPECT_EQ(fader->nowAlpha, 127);
  EXPECT_EQ(listener->calls, 0);
  frames(1);
  EXPECT_EQ(listener->calls, 1);
  EXPECT_FALSE(faderObject);
}

TEST_F(FaderTest, TheCanvasHidesItsFadersAtStartAndFromEqualToOnlyHidesThem) {
  uGUI_Alpha* a = MakeFader("A");
  uGUI_Alpha* b = MakeFader("B");
  engine::GameObject* canvasObject = engine().createObject("EffectCanvas");
  auto* canvas = canvasObject->addComponent<uGUI_EffectCanvas>();
  // The null entry checks that the canvas steps over empty slots, both when hiding at start and in
  // setActivS.
  canvas->Alpha = {a, nullptr, b};
  frames(1);
  EXPECT_EQ(uGUI_EffectCanvas::instance.get(), canvas);
  EXPECT_FALSE(a->gameObject().activeSelf());
  EXPECT_FALSE(b->gameObject().activeSelf());
  canvas->setActivS(true);
  EXPECT_TRUE(a->gameObject().activeSelf());
  EXPECT_TRUE(b->gameObject().activeSelf());

  // This fader is not in the canvas's list, so hiding the canvas's faders leaves it active.
  uGUI_Alpha* other = MakeFader("Other");
  frames(1);
  // Equal ends start no fade: the canvas's faders are hidden, IsFading stays false and nowAlpha
  // reads 255, not the 100 that was passed.
  other->MoveAlpha_SetData(100, 100, 5);
  EXPECT_FALSE(a->gameObject().activeSelf());
  EXPECT_FALSE(b->gameObject().activeSelf());
  EXPECT_TRUE(other->gameObject().activeSelf());
  EXPECT_EQ(other->nowAlpha, 255);
  EXPECT_FALSE(other->IsFading());

  // A fader of the canvas hides its fellows and shows itself.
  a->MoveAlpha_SetData(0, 255, 5);
  EXPECT_TRUE(a->gameObject().activeSelf());
  EXPECT_FALSE(b->gameObject().activeSelf());
  frames(3);
  EXPECT_TRUE(a->IsFading());
  // Above 2 means it has moved past its first step of 2.5, so a fader that was hidden when asked
  // to fade does advance on later frames.
  EXPECT_GT(a->nowAlpha, 2);
}

TEST_F(FaderTest, ASecondCanvasDestroysItsOwnObject) {
  auto* first = engine().createObject("Canvas1")->addComponent<uGUI_EffectCanvas>();
  engine::GameObject* second = engine().createObject("Canvas2");
  second->addComponent<uGUI_EffectCanvas>();
  engine::Ref<engine::GameObject> secondRef(second);
  // The duplicate is removed during this frame. The canvas created first keeps the instance, and
  // the whole object of the second goes, not just its component.
  frames(1);
  EXPECT_EQ(uGUI_EffectCanvas::instance.get(), first);
  EXPECT_FALSE(secondRef);
}

TEST_F(FaderTest, AutoPlayFadesWhenTheFaderStarts) {
  engine::GameObject* object = engine().createObject("Auto");
  // The object stays inactive while its fields are filled in, so the fader can't start with
  // AutoPlay still at its default.
  object->setActive(false);
  object->addComponent<engine::Image>();
  auto* fader = object->addComponent<uGUI_Alpha>();
  fader->AutoPlay = true;
  fader->From = 0;
  fader->To = 10;
  fader->fadeValue = 8;
  object->setActive(true);
  frames(1);
  // The step is 8 / 2 = 4, so the frames give 4, 8 and then 12, which is held at To = 10.
  EXPECT_EQ(fader->nowAlpha, 4);
  frames(2);
  EXPECT_EQ(fader->nowAlpha, 10);
}

TEST_F(FaderTest, TouchEffectMovesTheBurstToEachNewPress) {
  engine::GameObject* burst = engine().createObject("TapBurst");
  burst->setActive(false);
  auto* touch = engine().createObject("TouchEffect")->addComponent<TouchEffect>();
  touch->tapEffect = burst;
  frames(1);
  engine().input().pointerDown({300, 200});
  frames(1);
  EXPECT_TRUE(burst->activeSelf());
  EXPECT_NEAR(burst->position().x, 300, 1e-3);
  EXPECT_NEAR(burst->position().y, 200, 1e-3);
  // Moving the burst away by hand makes a repeated burst visible: if the held pointer triggered
  // another, x would go back to 300.
  burst->setPosition({0, 0, 0});
  frames(2);  // still held: no new burst
  EXPECT_EQ(burst->position().x, 0);
  // Release and new press arrive before the same frame, and the press must still be noticed
  // although the pointer is down both before and after.
  engine().input().pointerUp({300, 200});
  engine().input().pointerDown({50, 60});
  frames(1);
  EXPECT_NEAR(burst->position().x, 50, 1e-3);
  // A touch while taps are off, and one released within its frame, still
  // burst; a second pointer going down does not.
  engine().input().pointerUp({50, 60});
  engine().input().setTapEnabled(false);
  engine().input().pointerDown({70, 80});
  frames(1);
  EXPECT_NEAR(burst->position().x, 70, 1e-3);
  engine().input().setTapEnabled(true);
  engine().input().pointerUp({70, 80});
  frames(1);
  engine().input().pointerDown({90, 10});
  engine().input().pointerUp({90, 10});
  frames(1);
  EXPECT_NEAR(burst->position().x, 90, 1e-3);
  // The second argument is the pointer number. Pointer 1 leaves the burst at x = 90, where pointer
  // 0 last put it.
  engine().input().pointerDown({5, 5}, 1);
  frames(1);
  EXPECT_NEAR(burst->position().x, 90, 1e-3);
}

}  // namespace
}  // namespace game::effects_testing
