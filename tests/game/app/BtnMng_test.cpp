/*
 * Taps buttons through the real input and checks which object receives which message, with which
 * argument and when. A tap makes BtnMng choose a target by its rule, pick the argument by its data
 * type and send the named message, at once or after a wait. Receiver components record what
 * arrives as text. While a delivery is pending, bBtnActCommonFlg is set and further taps are
 * dropped, so many tests also check that the flag is cleared again. Later tests cover the setters,
 * the BtnMethod helpers and the declaration of a button in a template.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/Instantiate.h"
#include "engine/resources/Template.h"
#include "game/app/ui/BtnMethod.h"
#include "game/app/ui/BtnMng.h"
#include "AppTestSupport.h"

using game::BtnData;
using game::BtnMethod;
using game::BtnMng;
using game::testing_support::Receiver;

namespace {

using Target = BtnData::EnumBtnTarget;
using DataType = BtnData::EnumBtnDataType;

// The tap targets are 100 x 100, so a root button here covers 150 to 250 on both axes.
constexpr engine::Vec2 kButtonAt{200, 200};

class BtnMngTest : public game::testing_support::AppTest {
 protected:
  // A button at kButtonAt sending `message` to the object "Target".
  BtnMng* makeButton(std::string message, engine::GameObject* parent = nullptr) {
    // With a parent the position is ignored and the button is centred on the parent, which must
    // then lie at kButtonAt itself for taps to hit.
    button_ = tapTarget("Button", kButtonAt, parent);
    BtnMng* mng = button_->addComponent<BtnMng>();
    // Only the message is set here; tests that tap then set goTarget or call SetBtnTarget.
    mng->strFuncName = std::move(message);
    return mng;
  }
  Receiver* receiverOn(engine::GameObject* o) { return o->addComponent<Receiver>(); }

  // The button made last; makeButton replaces it on each call.
  engine::GameObject* button_ = nullptr;
};

// Each rule finds its own target; the other candidates hear nothing.
TEST_F(BtnMngTest, EachTargetRuleDeliversToItsObject) {
  struct Case {
    Target target;
    const char* receiver;
  };
  // Pairs each rule with the name of the one object that must hear the tap.
  const Case cases[] = {{Target::SelectObject, "Selected"},     {Target::FindObject, "Found"},
                        {Target::ThisObject, "Button"},         {Target::Parrent, "Holder"},
                        {Target::Tag_AppManager, "AppManager"}, {Target::Tag_SceneManager, "SceneManager"},
                        {Target::Tag_BgScript, "BgScript"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.receiver);
    // The same names return in each case, so each gets its own scene and lookups by name or tag
    // meet the current objects.
    engine_.createScene("Case");
    engine::GameObject* holder = rootAt("Holder", kButtonAt);
    BtnMng* mng = makeButton("noArg", holder);
    std::vector<engine::GameObject*> candidates{holder, button_};
    for (const char* name : {"Selected", "Found", "AppManager", "SceneManager", "BgScript"}) {
      engine::GameObject* o = engine_.createObject(name);
      // Only these three carry a tag, equal to their name; "Selected" and "Found" can be reached
      // only by reference or by path.
      if (std::string(name).find("Manager") != std::string::npos || std::string(name) == "BgScript") o->setTag(name);
      candidates.push_back(o);
    }
    // A child with the same name as its parent: a lookup that stopped at the first "Found" would
    // deliver to the wrong object.
    engine::GameObject* found = engine_.createObject("Found", engine_.find("Found"));  // "Found/Found"
    candidates.push_back(found);
    std::vector<Receiver*> receivers;
    // Every candidate listens, so a message sent to the wrong object is counted instead of lost.
    for (engine::GameObject* o : candidates) receivers.push_back(receiverOn(o));

    // The object and the path are passed for every rule, so rules that need neither must ignore
    // them.
    BtnMethod::SetBtnTarget(*button_, c.target, engine_.find("Selected"), "Found/Found");
    mng->strFuncName = "noArg";
    tap(kButtonAt);

    for (size_t i = 0; i < candidates.size(); ++i) {
      engine::GameObject* o = candidates[i];
      // The name settles all cases but FindObject, where the root and its child are both "Found"
      // and only the child may count.
      bool expected = o->name() == c.receiver && (c.target != Target::FindObject || o == found);
      EXPECT_EQ(receivers[i]->calls.size(), expected ? 1u : 0u) << o->path();
    }
    // Without a wait the delivery is over within the tap, so the button is ready again.
    EXPECT_FALSE(mng->bBtnActCommonFlg);
  }
}

TEST_F(BtnMngTest, EachDataTypeSendsItsArgument) {
  engine::GameObject* target = engine_.createObject("Target");
  Receiver* receiver = receiverOn(target);
  BtnMng* mng = makeButton("");
  mng->goTarget = target;
  // This is the object sent as an argument, not the receiver; here both happen to be the same
  // object.
  mng->goFuncTartget = target;

  struct Case {
    DataType type;
    const char* message;
    const char* received;
  };
  // Floats arrive as text with six decimals, so 0.25 reads "0.250000". ObjectName sends the
  // button's own name and not the stored string "hello".
  const Case cases[] = {{DataType::None, "noArg", "noArg"},
                        {DataType::Int, "takeInt", "takeInt:7"},
                        {DataType::Float, "takeFloat", "takeFloat:0.250000"},
                        {DataType::String, "takeString", "takeString:hello"},
                        {DataType::Bool, "takeBool", "takeBool:true"},
                        {DataType::SceneObject, "takeObject", "takeObject:Target"},
                        {DataType::Array, "takeArray", "takeArray:[a, b]"},
                        {DataType::ObjectName, "takeString", "takeString:Button"}};
  // All arguments are filled at once, so the data type alone decides which one is sent.
  mng->Int_Argument = 7;
  mng->Float_Argument = 0.25f;
  mng->String_Argument = "hello";
  mng->Bool_Argument = true;
  mng->strArr_Argument = {"a", "b"};
  for (const Case& c : cases) {
    receiver->calls.clear();
    mng->DataType = c.type;
    mng->strFuncName = c.message;
    tap(kButtonAt);
    EXPECT_EQ(receiver->calls, std::vector<std::string>{c.received});
  }
}

// One handler serves many buttons: each sends its own name.
TEST_F(BtnMngTest, ObjectNameSendsTheTappedButtonsName) {
  engine::GameObject* target = engine_.createObject("Target");
  Receiver* receiver = receiverOn(target);
  // At 100 and 400 the buttons cover 50 to 150 and 350 to 450, so no tap can hit both.
  for (auto [name, at] : {std::pair{"door", engine::Vec2{100, 100}}, std::pair{"window", engine::Vec2{400, 100}}}) {
    engine::GameObject* b = tapTarget(name, at);
    BtnMng* mng = b->addComponent<BtnMng>();
    mng->goTarget = target;
    mng->strFuncName = "takeString";
    mng->DataType = DataType::ObjectName;
  }
  // Tapped in the reverse order of creation, so the record must follow the taps.
  tap({400, 100});
  tap({100, 100});
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"takeString:window", "takeString:door"}));
}

TEST_F(BtnMngTest, ADelayedDeliveryDropsTapsUntilItIsDone) {
  engine::GameObject* target = engine_.createObject("Target");
  Receiver* receiver = receiverOn(target);
  BtnMng* mng = makeButton("noArg");
  mng->goTarget = target;
  // Replaces the message "noArg" and sets the argument, its type and a wait of 0.5 s in one call.
  BtnMethod::SetBtnFunction(*button_, "takeInt", 3, 0.5f);
  ASSERT_TRUE(mng->bWait);

  tap(kButtonAt);  // 0.2 s
  EXPECT_TRUE(mng->bBtnActCommonFlg);
  tap(kButtonAt);  // 0.4 s: dropped
  EXPECT_TRUE(receiver->calls.empty());
  // Brings the time to 0.7 s. The first tap was complete by 0.2 s, so its delivery is due by now.
  steps(0.3);
  EXPECT_EQ(receiver->calls, std::vector<std::string>{"takeInt:3"});
  EXPECT_FALSE(mng->bBtnActCommonFlg);

  tap(kButtonAt);
  steps(0.6);
  // Two in all: had the dropped tap merely been queued, its delivery would make three.
  EXPECT_EQ(receiver->calls.size(), 2u);
}

TEST_F(BtnMngTest, ADeactivatedButtonIsReadyAgainWhenItReturns) {
  engine::GameObject* target = engine_.createObject("Target");
  Receiver* receiver = receiverOn(target);
  BtnMng* mng = makeButton("noArg");
  mng->goTarget = target;
  // Turns the wait on but keeps the default length; the 0.6 s after the last tap covers it.
  mng->bWait = true;
  tap(kButtonAt);
  button_->setActive(false);  // the pending delivery stops with it
  steps(1.0);
  button_->setActive(true);
  // The flag was set when the button went inactive; if it stayed set, the button would drop every
  // later tap.
  EXPECT_FALSE(mng->bBtnActCommonFlg);
  tap(kButtonAt);
  steps(0.6);
  // Only the second tap counts; the delivery stopped by the deactivation does not resume.
  EXPECT_EQ(receiver->calls.size(), 1u);
}

TEST_F(BtnMngTest, AFindObjectTargetMissingAtTapTimeSendsNothing) {
  BtnMng* mng = makeButton("noArg");
  // The path names nothing yet, which is allowed: it is looked up at each tap and not when it is
  // set.
  BtnMethod::SetBtnTarget(*button_, Target::FindObject, nullptr, "Nowhere/Target");
  tap(kButtonAt);
  EXPECT_FALSE(mng->bBtnActCommonFlg);
  // A missing target is skipped silently, unlike a target that exists but does not know the
  // message.
  EXPECT_FALSE(engine::Log::contains("noArg"));

  // Found once it exists.
  Receiver* receiver = receiverOn(engine_.createObject("Target", engine_.createObject("Nowhere")));
  // The failed lookup is not remembered, so the same button works without being set up again.
  tap(kButtonAt);
  EXPECT_EQ(receiver->calls.size(), 1u);
}

TEST_F(BtnMngTest, AMessageWithoutReceiverIsReportedAndTheButtonIsReadyAgain) {
  engine::Log::setQuiet(true);
  engine::GameObject* target = engine_.createObject("Target");
  Receiver* receiver = receiverOn(target);
  BtnMng* mng = makeButton("noSuchOperation");
  mng->goTarget = target;
  tap(kButtonAt);
  EXPECT_TRUE(engine::Log::contains("message \"noSuchOperation\" has no receiver on /Target"));
  // A failed delivery must release the button too, or one wrong message name would block it for
  // good.
  EXPECT_FALSE(mng->bBtnActCommonFlg);
  mng->strFuncName = "noArg";
  tap(kButtonAt);
  EXPECT_EQ(receiver->calls.size(), 1u);
}

TEST_F(BtnMngTest, OnPressActsWhenTheFingerGoesDownAndIgnoresTheClick) {
  engine::GameObject* target = engine_.createObject("Target");
  Receiver* receiver = receiverOn(target);
  BtnMng* mng = makeButton("noArg");
  mng->goTarget = target;
  mng->BtnType = BtnData::EnumBtnType::OnPress;
  engine_.input().pointerDown(kButtonAt);
  engine_.step(game::testing_support::kFrame);
  // Delivered while the finger is still down; the count must stay at 1 after the release.
  EXPECT_EQ(receiver->calls.size(), 1u);
  EXPECT_TRUE(engine::Log::contains("OnPointerDown called."));
  engine_.input().pointerUp(kButtonAt);
  engine_.step(game::testing_support::kFrame);
  EXPECT_EQ(receiver->calls.size(), 1u);
  // The fixture clears the log history before each test, so this covers the whole press and
  // release.
  EXPECT_FALSE(engine::Log::contains("OnPointerClick called."));
}

TEST_F(BtnMngTest, TapsAreNotDeliveredWhileTheSwitchIsOff) {
  engine::GameObject* target = engine_.createObject("Target");
  Receiver* receiver = receiverOn(target);
  makeButton("noArg")->goTarget = target;
  // The switch is static and affects all buttons; the fixture resets it before and after each
  // test.
  game::MainEventSystem::TapEnabled(false);
  tap(kButtonAt);
  EXPECT_TRUE(receiver->calls.empty());
  game::MainEventSystem::TapEnabled(true);
  tap(kButtonAt);
  EXPECT_EQ(receiver->calls.size(), 1u);
}

TEST_F(BtnMngTest, SettersAndResetKeepOnlyTheChosenArgument) {
  BtnMng* mng = makeButton("x");
  mng->Argument_Int(4);
  mng->Argument_String("text");
  // Each setter also selects its own type, so the last one called decides what is sent.
  EXPECT_EQ(mng->Get_DataType(), DataType::String);
  mng->Argument_strArr({"a"});
  mng->Argument_Bool(true);
  mng->Argument_Float(1.5f);
  mng->goFuncTartget = button_;
  // Keeps the value of the given type and sets the other arguments to zero or empty.
  mng->ResetAllArgumentData(DataType::String);
  EXPECT_EQ(mng->String_Argument, "text");
  EXPECT_EQ(mng->Int_Argument, 0);
  EXPECT_EQ(mng->Float_Argument, 0);
  EXPECT_FALSE(mng->Bool_Argument);
  EXPECT_TRUE(mng->strArr_Argument.empty());
  // ObjectName uses no stored value, so the string goes as well. The object reference is left
  // alone by both resets.
  mng->ResetAllArgumentData(DataType::ObjectName);
  EXPECT_EQ(mng->String_Argument, "");
  EXPECT_EQ(mng->goFuncTartget.get(), button_);
}

TEST_F(BtnMngTest, SetBtnFunctionWithoutDelayClearsTheWait) {
  makeButton("x");
  // The overload is chosen by the argument's C++ type, here an array, and the last parameter is
  // the delay.
  BtnMethod::SetBtnFunction(*button_, "a", std::vector<std::string>{"p", "q"}, 0.8f);
  BtnMng* mng = button_->getComponent<BtnMng>();
  EXPECT_TRUE(mng->bWait);
  EXPECT_FLOAT_EQ(mng->fWaitSecond, 0.8f);
  // `true` is the argument, not a delay. With no delay given, the wait of 0.8 s from the call
  // before must not remain.
  BtnMethod::SetBtnFunction(*button_, "b", true);
  EXPECT_FALSE(mng->bWait);
  EXPECT_EQ(mng->fWaitSecond, 0);
  EXPECT_EQ(mng->DataType, DataType::Bool);
  BtnMethod::SetBtnTarget(*button_, Target::FindObject, nullptr, "A/B");
  // Changing the rule drops the path of the old one, so "A/B" cannot linger in a button that now
  // targets itself.
  BtnMethod::SetBtnTarget(*button_, Target::ThisObject);
  EXPECT_EQ(mng->stFindPath, "");
  EXPECT_TRUE(mng->goTarget.empty());
}

TEST(BtnDataTest, GetCustomWithTagNamesTheThreeTagTargets) {
  EXPECT_EQ(BtnData::GetCustomWithTag(Target::Tag_AppManager), "AppManager");
  EXPECT_EQ(BtnData::GetCustomWithTag(Target::Tag_SceneManager), "SceneManager");
  EXPECT_EQ(BtnData::GetCustomWithTag(Target::Tag_BgScript), "BgScript");
  // A rule that does not go by tag gives an empty name.
  EXPECT_EQ(BtnData::GetCustomWithTag(Target::Parrent), "");
}

// A hotspot as templates declare it: enum fields by value name.
TEST_F(BtnMngTest, TemplatesSetEveryFieldByName) {
  // Fills every argument, but the type SceneObject selects only goFuncTartget, whose path "."
  // means the hotspot itself. Its rect places it at kButtonAt.
  auto source = engine::Template::parse("Test/Hotspot", "Test/Hotspot.json", R"({
    "name": "Hotspot",
    "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pos": [200, 200]},
    "components": [
      {"type": "Image"},
      {"type": "BtnMng", "BtnType": "OnClick", "BtnTarget": "Tag_SceneManager", "strFuncName": "bgTap",
       "DataType": "SceneObject", "goFuncTartget": ".", "bWait": false, "fWaitSecond": 0.25,
       "Int_Argument": 2, "Float_Argument": 1.5, "String_Argument": "s", "Bool_Argument": true,
       "strArr_Argument": ["x", "y"], "stFindPath": "A/B", "goTarget": null, "bBtnActCommonFlg": false}
    ]})");
  ASSERT_TRUE(source);
  engine::GameObject* manager = engine_.createObject("SceneManager");
  // Tag_SceneManager finds its target by this tag, so the template needs no reference to the
  // object.
  manager->setTag("SceneManager");
  Receiver* receiver = receiverOn(manager);
  engine::GameObject* hotspot = engine::instantiate(engine_, *source, nullptr);
  ASSERT_TRUE(hotspot);
  BtnMng* mng = hotspot->getComponent<BtnMng>();
  ASSERT_TRUE(mng);
  EXPECT_EQ(mng->BtnTarget, Target::Tag_SceneManager);
  EXPECT_EQ(mng->DataType, DataType::SceneObject);
  EXPECT_FLOAT_EQ(mng->fWaitSecond, 0.25f);
  EXPECT_EQ(mng->strArr_Argument, (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(mng->stFindPath, "A/B");
  EXPECT_EQ(mng->goFuncTartget.get(), hotspot);
  // The template's "bgTap" is not among the Receiver's messages, so one that takes an object
  // replaces it.
  mng->strFuncName = "takeObject";
  tap(kButtonAt);
  // Instantiating adds "(Clone)" to the name, which shows that the argument is the created object.
  EXPECT_EQ(receiver->calls, std::vector<std::string>{"takeObject:Hotspot(Clone)"});
}

}  // namespace
