// The interface controls through real taps on the input system: the
// pressing and sounding button, dimming, atlas pictures and the switch.
#include <memory>

#include "engine/resources/Instantiate.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Template.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/app/ui/AtlasData.h"
#include "game/app/ui/BtnMngUI.h"
#include "game/app/ui/SwitchOnOff.h"
#include "game/app/ui/UIAtlasImage.h"
#include "game/app/ui/UIButton.h"
#include "tests/game/flow/FlowTestSupport.h"

namespace game::flow_testing {
namespace {

// Drives the interface controls the way a player does: taps go into the input system at the canvas
// middle, frames are stepped, and scale, colours, sounds and clicks are read back. Most button
// tests get their button from button() and tap it through press(), which returns the sounds
// started during that one tap; tests of a half-finished press call the input directly. Click
// counts add up over a whole test, so expected numbers are running totals. The sound names have to
// be set up before the first tap, which SetUp does.
class Controls : public FlowTest {
 protected:
  void SetUp() override {
    engine().createObject("AudioManager")->addComponent<AudioManager>();
    frames(1);
    // Every name in AudioName::All is registered under the manager, which has had one frame by
    // then.
    for (std::string_view name : AudioName::All) audio()._SetData_SE(std::string(name), 1, false, true);
  }
  // A 100 x 100 button in the middle of the canvas that counts its clicks.
  UIButton& button() {
    engine::GameObject* o = engine().createObject("Button");
    o->addComponent<engine::Image>();
    auto* b = o->addComponent<UIButton>();
    // The handler raises the fixture's counter, so a second button made in the same test would add
    // to the same number.
    b->onClick.add([this] { ++clicks; });
    frames(1);
    return *b;
  }
  // Presses, holds `held` frames, lets go; the sounds started meanwhile.
  std::string press(int held = 1) {
    // Only events after this mark are looked at, so sounds of earlier taps in the same test do not
    // show up in the result.
    size_t before = backend().events().size();
    engine().input().pointerDown({640, 360});
    frames(held);
    engine().input().pointerUp({640, 360});
    // This frame still belongs to the measured span, so a sound started on letting go is returned
    // as well. A tap without sound gives an empty string.
    frames(1);
    return engine::testing::clipsStartedSince(backend().events(), before);
  }
  // Never reset within a test: the first test expects 1, then 2, then 4 after two more taps.
  int clicks = 0;
};

TEST_F(Controls, APressShrinksSoundsAndClicksAndAQuickTapSpringsBack) {
  UIButton& b = button();
  engine().input().pointerDown({640, 360});
  frames(4);  // past the 0.1 s shrink
  EXPECT_FLOAT_EQ(b.gameObject().localScale().x, 0.98f);
  engine().input().pointerUp({640, 360});
  frames(4);
  EXPECT_FLOAT_EQ(b.gameObject().localScale().x, 1.0f);
  EXPECT_EQ(clicks, 1);
  // Down and up within one frame, well inside the shrink: back to 1 all the same.
  EXPECT_EQ(press(1), "SE/button");
  frames(4);
  EXPECT_FLOAT_EQ(b.gameObject().localScale().x, 1.0f);
  EXPECT_EQ(clicks, 2);
  b.oSoundName = "ok";
  EXPECT_EQ(press(), "SE/ok");
  // With oSoundName empty the choice falls to mSoundName, and None means silence. The silent tap
  // still clicks: 1 + 1 + 2 = 4.
  b.oSoundName.clear();
  b.mSoundName = ButtonSound::SoundName::None;
  EXPECT_EQ(press(), "");
  EXPECT_EQ(clicks, 4);
}

// Each sounding component placed from a template checks its sound name:
// one line per missing name in the scene, naming the file, the object, the
// component's field and the clip; a name the pack has is silent.
TEST_F(Controls, ASoundNameThePackLacksIsOneLineWhenTheButtonIsPlaced) {
  // The messages are read back from the log history further down.
  engine::Log::setQuiet(true);
  auto buttons = engine::Template::parse("Game/Buttons", "Game/Buttons.json", R"({
    "name": "Buttons",
    "children": [
      {"name": "A", "components": [{"type": "UIButton", "oSoundName": "gone_a"}]},
      {"name": "B", "components": [{"type": "Button"}, {"type": "ButtonSound", "oSoundName": "gone_b"}]},
      {"name": "C", "components": [{"type": "Button"}, {"type": "UIPlaySound", "oSoundName": "gone_c"}]},
      {"name": "D", "components": [{"type": "UIButton", "oSoundName": "door"}]}
    ]})");
  ASSERT_TRUE(buttons);
  engine::instantiate(engine(), *buttons);
  // The template is placed a second time on purpose: the same missing names come up again, and the
  // count of one line per name below fails if each copy reports its own.
  engine::instantiate(engine(), *buttons);
  const std::pair<std::string_view, std::string_view> expected[] = {
      {"gone_a", "Game/Buttons.json: /Buttons(Clone)/A: UIButton oSoundName: no sound \"SE/gone_a\""},
      {"gone_b", "/Buttons(Clone)/B: ButtonSound oSoundName: no sound \"SE/gone_b\""},
      {"gone_c", "/Buttons(Clone)/C: UIPlaySound oSoundName: no sound \"SE/gone_c\""},
  };
  for (const auto& [name, line] : expected) {
    size_t lines = 0;
    // Each line holding the bare clip name adds one, whatever its wording, so a repeat in another
    // form would be caught too.
    for (const engine::LogLine& logged : engine::Log::history()) lines += logged.text.find(name) != std::string::npos;
    EXPECT_EQ(lines, 1u) << name;
    EXPECT_TRUE(engine::Log::contains(line)) << line;
  }
  // The closing quote ties the search to the full name as the message prints it. "door" is a sound
  // the pack has, so object D must leave no such line.
  EXPECT_FALSE(engine::Log::contains("SE/door\""));
}

TEST_F(Controls, APressDuringATweenAimedAtTheButtonIsRefusedWhole) {
  UIButton& b = button();
  // The tween's target is the middle, where the button already stands, so the tap still lands on
  // it. What matters is that a tween on the button is running.
  engine().tweens().localPosition(b.gameObject(), {0, 0, 0}, 1.0);
  EXPECT_EQ(press(), "");
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(b.isPressed());
  EXPECT_FLOAT_EQ(b.gameObject().localScale().x, 1.0f);
  // The refused tap has already used two frames of the one-second tween; these use up the rest.
  // The next tap works, so the refusal lasts no longer than the tween.
  frames(25);  // the tween is over
  EXPECT_EQ(press(), "SE/button");
  EXPECT_EQ(clicks, 1);
  // Not interactable: silent too.
  b.setInteractable(false);
  EXPECT_EQ(press(), "");
}

TEST_F(Controls, HidingTheButtonStopsItsAnimationsAndResetsItsScale) {
  UIButton& b = button();
  engine().input().pointerDown({640, 360});
  frames(1);
  // Hidden one frame into the shrink. No frame runs before the checks, so the scale and the tween
  // must be cleaned up during setActive itself and not on a later step.
  b.gameObject().setActive(false);
  EXPECT_FLOAT_EQ(b.gameObject().localScale().x, 1.0f);
  EXPECT_FALSE(engine().tweens().isTweening(b.gameObject()));
  // Ends the pointer's press, which outlived the button's being shown.
  engine().input().pointerUp({640, 360});
}

TEST_F(Controls, DimmingTakesSixTenthsOpaqueAndRestoresTheRememberedColours) {
  UIButton& b = button();
  // A half-transparent picture shows both halves of the rule: dimmed it gets alpha 1, restored it
  // must get its 0.5 back.
  b.gameObject().getComponent<engine::Image>()->setColor(engine::Color(1, 1, 1, 0.5f));
  engine::GameObject* caption = engine().createObject("Caption", &b.gameObject());
  auto* label = caption->addComponent<engine::Label>();
  label->setColor(engine::Color(0.5f, 1, 0, 1));
  label->setOutline(engine::Color(1, 0, 0, 1), {1, 1});
  engine::GameObject* plain = engine().createObject("Plain", &b.gameObject());
  auto* plainLabel = plain->addComponent<engine::Label>();

  b.IsInteractable_SetButtonColor(false, true, true);
  EXPECT_FALSE(b.interactable());
  EXPECT_EQ(b.gameObject().getComponent<engine::Image>()->color(), engine::Color(0.6f, 0.6f, 0.6f, 1));
  // Each of red, green and blue is multiplied by 0.6: 0.5 becomes 0.3, 1 becomes 0.6 and 0 stays
  // 0. The outline follows the same rule.
  EXPECT_EQ(label->color(), engine::Color(0.3f, 0.6f, 0, 1));
  EXPECT_EQ(label->outlineColor, engine::Color(0.6f, 0, 0, 1));
  EXPECT_FALSE(plainLabel->hasOutline());  // no outline appears on a label without one
  EXPECT_EQ(press(), "");

  b.IsInteractable_SetButtonColor(true, true, true);
  EXPECT_TRUE(b.interactable());
  // The colours come from what was remembered on dimming. Dividing by 0.6 could not bring back the
  // alpha of 0.5.
  EXPECT_EQ(b.gameObject().getComponent<engine::Image>()->color(), engine::Color(1, 1, 1, 0.5f));
  EXPECT_EQ(label->color(), engine::Color(0.5f, 1, 0, 1));
  EXPECT_EQ(label->outlineColor, engine::Color(1, 0, 0, 1));

  // Without ButtonClickOFF only the colours change.
  b.IsInteractable_SetButtonColor(false, false, false);
  EXPECT_TRUE(b.interactable());
  EXPECT_EQ(press(), "SE/button");
}

TEST_F(Controls, BtnMngUIDimsEveryActiveDescendantAndSwitchesTheButton) {
  UIButton& b = button();
  engine::GameObject* child = engine().createObject("Icon", &b.gameObject());
  auto* icon = child->addComponent<engine::Image>();
  auto* manager = b.gameObject().addComponent<BtnMngUI>();
  manager->Btn_ClickActive(false);
  // This manager switches enabled(), where IsInteractable_SetButtonColor switches interactable(),
  // so the two ways of turning a button off are told apart here.
  EXPECT_FALSE(b.enabled());
  EXPECT_EQ(icon->color(), engine::Color(0.6f, 0.6f, 0.6f, 1));
  manager->Btn_ClickActive(true);
  EXPECT_TRUE(b.enabled());
  EXPECT_EQ(icon->color(), engine::Color::white());
}

std::shared_ptr<const engine::Sprite> sprite(const std::string& name) {
  auto s = std::make_shared<engine::Sprite>();
  s->name = name;
  // The region alone gives the sprite its size; with it a picture resized to its sprite becomes 40
  // wide.
  s->region = {0, 0, 40, 30};
  return s;
}

TEST_F(Controls, AtlasLookupsAndPicturesChosenByNameOrIndex) {
  AtlasData atlas;
  atlas.SetSprites({{"open", sprite("open")}, {"shut", sprite("shut")}});
  // The index is the place in the list given to SetSprites, counted from 0. A miss gives -1, a
  // null sprite or an empty name, depending on what was asked for.
  EXPECT_EQ(atlas.GetIndexByName("shut"), 1);
  EXPECT_EQ(atlas.GetIndexByName("ajar"), -1);
  EXPECT_EQ(atlas.GetSpriteFromName("ajar"), nullptr);
  EXPECT_EQ(atlas.GetSpriteNameByIndex(5), "");

  engine::GameObject* o = engine().createObject("Picture");
  auto* image = o->addComponent<engine::Image>();
  auto* picture = o->addComponent<UIAtlasImage>();
  picture->Atlas = atlas;
  // The true asks for the object to take the sprite's size, which the width of 40 below confirms.
  picture->SetImage("shut", true);
  EXPECT_EQ(image->sprite()->name, "shut");
  EXPECT_EQ(picture->CurrentSpriteIndex(), 1);
  EXPECT_EQ(o->size().x, 40);
  picture->SetImage("ajar", true);  // a name the atlas lacks changes nothing
  EXPECT_EQ(image->sprite()->name, "shut");
  EXPECT_EQ(picture->CurrentSpriteIndex(), 1);
  // Setting the index also brings mSpriteName into line. The visible sprite is checked only after
  // UpdateSeletedImage has applied the choice.
  picture->CurrentSpriteIndex(0);
  EXPECT_EQ(picture->mSpriteName, "open");
  picture->UpdateSeletedImage(false);
  EXPECT_EQ(image->sprite()->name, "open");
}

TEST_F(Controls, ASwitchWithoutAnOffPictureFadesItsOnPictureOut) {
  engine::GameObject* o = engine().createObject("Switch");
  o->addComponent<engine::Image>();
  engine::GameObject* on = engine().createObject("On", o);
  auto* onImage = on->addComponent<engine::Image>();
  auto* toggle = o->addComponent<SwitchOnOff>();
  // Only the on picture is assigned, which makes the switch fade it instead of swapping two
  // pictures.
  toggle->Image_On = on;
  std::vector<bool> raised;
  toggle->OnClick.add([&](bool state) { raised.push_back(state); });
  frames(1);
  press();
  // The state flips with the tap itself, while the picture is still on its way out, so isOn and
  // the picture's alpha disagree for a few frames.
  EXPECT_FALSE(toggle->isOn);
  EXPECT_TRUE(on->activeSelf());  // fading out
  frames(6);
  EXPECT_FLOAT_EQ(onImage->color().a, 0);
  press();
  frames(6);
  EXPECT_TRUE(toggle->isOn);
  EXPECT_FLOAT_EQ(onImage->color().a, 1);
  // The event carries the new state: the switch starts on, so the first tap raises false and the
  // second true.
  EXPECT_EQ(raised, (std::vector<bool>{false, true}));
  toggle->Off();  // at once, without the event
  EXPECT_FALSE(on->activeSelf());
  EXPECT_EQ(raised.size(), 2u);
}

}  // namespace
}  // namespace game::flow_testing
