// The two button sound components, through real taps on the input system.
#include <optional>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/audio/ButtonSound.h"
#include "game/audio/UIPlaySound.h"
#include "tests/game/flow/FlowTestSupport.h"

namespace game::flow_testing {
namespace {

using SoundName = ButtonSound::SoundName;

class ButtonSounds : public FlowTest {
 protected:
  // The frame lets the manager start before audio() reaches it through its static instance. The
  // common sounds are then registered by name, so a tap in a test can find its clip.
  void SetUp() override {
    engine().createObject("AudioManager")->addComponent<AudioManager>();
    frames(1);
    for (std::string_view name : AudioName::All) audio()._SetData_SE(std::string(name), 1, false, true);
  }
  // A 100 x 100 tap target in the middle of the canvas.
  engine::GameObject* target(bool withButton) {
    // The Image gives the object something for the tap to hit, and the Button is optional because
    // the two sound components treat its absence differently.
    engine::GameObject* o = engine().createObject("Target");
    o->addComponent<engine::Image>();
    if (withButton) o->addComponent<engine::Button>();
    return o;
  }
  // The sound clips played by one tap on the target ("" when none).
  std::string tapAndListen() {
    // The first frame lets components added just before the call start. The event count is taken
    // after it, so only sounds begun by this tap are returned. Press and release get a frame each,
    // so a sound on press and a sound on click are both caught.
    frames(1);
    size_t before = backend().events().size();
    engine().input().pointerDown({640, 360});
    frames(1);
    engine().input().pointerUp({640, 360});
    frames(1);
    return engine::testing::clipsStartedSince(backend().events(), before);
  }
};

// A non-empty name is used as it is. Otherwise the enumerator's own name loses its "se_":
// se_list_in becomes "list_in". Custom has no such marker and stays "Custom", which matches no
// registered sound, so the tap test below expects silence for it.
TEST(ButtonSoundChoice, NameWinsThenTheValueWithoutItsMarker) {
  EXPECT_EQ(ButtonSound::ChooseSound("ok", SoundName::se_menu), "ok");
  EXPECT_EQ(ButtonSound::ChooseSound("", SoundName::se_list_in), "list_in");
  EXPECT_EQ(ButtonSound::ChooseSound("", SoundName::se_button), "button");
  EXPECT_EQ(ButtonSound::ChooseSound("", SoundName::Custom), "Custom");
  EXPECT_EQ(ButtonSound::ChooseSound("", SoundName::None), "");
}

TEST_F(ButtonSounds, PressPlaysOnlyWhenTheButtonIsActive) {
  struct Case {
    const char* what;
    bool withButton;
    bool buttonEnabled;
    bool interactable;
    bool soundEnabled;
    std::string oSoundName;
    SoundName mSoundName;
    std::string expected;
  };
  const Case cases[] = {
      {"the default sound", true, true, true, true, "", SoundName::se_button, "SE/button"},
      {"a named sound wins", true, true, true, true, "ok", SoundName::se_button, "SE/ok"},
      {"no button at all", false, true, true, true, "", SoundName::se_zoom, "SE/zoom"},
      {"button disabled", true, false, true, true, "", SoundName::se_button, ""},
      {"button not interactable", true, true, false, true, "", SoundName::se_button, ""},
      {"component disabled", true, true, true, false, "", SoundName::se_button, ""},
      {"Custom without a name", true, true, true, true, "", SoundName::Custom, ""},
      {"None", true, true, true, true, "", SoundName::None, ""},
  };
  for (const Case& c : cases) {
    engine::GameObject* o = target(c.withButton);
    // The row without a button gets null here, so its two button flags have no effect and the
    // sound is expected to play.
    if (auto* button = o->getComponent<engine::Button>()) {
      button->setEnabled(c.buttonEnabled);
      button->setInteractable(c.interactable);
    }
    auto* sound = o->addComponent<ButtonSound>();
    sound->setEnabled(c.soundEnabled);
    sound->oSoundName = c.oSoundName;
    sound->mSoundName = c.mSoundName;
    EXPECT_EQ(tapAndListen(), c.expected) << c.what;
    // The targets share the same spot in the canvas. One left behind could take the next row's tap
    // or add its own sound.
    o->destroy();
  }
}

TEST_F(ButtonSounds, NothingPlaysWhileTapsAreOff) {
  target(true)->addComponent<ButtonSound>();
  MainEventSystem::TapEnabled(false);
  EXPECT_EQ(tapAndListen(), "");
}

// One target serves the whole sequence, and each tap reports just its own clips. The steps build
// on each other: the value se_list_in stays set when "cancel" is added, which shows that the name
// wins here too.
TEST_F(ButtonSounds, ClickSoundPlaysOnTheButtonsClick) {
  engine::GameObject* o = target(true);
  auto* sound = o->addComponent<UIPlaySound>();
  EXPECT_EQ(tapAndListen(), "");  // None by default
  sound->mSoundName = SoundName::se_list_in;
  EXPECT_EQ(tapAndListen(), "SE/list_in");
  sound->oSoundName = "cancel";
  EXPECT_EQ(tapAndListen(), "SE/cancel");
  sound->setEnabled(false);
  EXPECT_EQ(tapAndListen(), "");
  sound->setEnabled(true);
  // The sound component is enabled again first, so the silence that follows comes from the button
  // alone.
  o->getComponent<engine::Button>()->setInteractable(false);
  EXPECT_EQ(tapAndListen(), "");
}

TEST_F(ButtonSounds, ClickSoundWithoutAButtonLogsItsError) {
  // Quiet mode keeps the expected error off the console, while the history still records it for
  // the check below. The fixture's destructor switches it back.
  engine::Log::setQuiet(true);
  engine::GameObject* o = target(false);
  auto* sound = o->addComponent<UIPlaySound>();
  // A valid sound is chosen so that silence can't be put down to None, the default. Without a
  // Button this component has no click to follow, whereas ButtonSound plays in that case.
  sound->mSoundName = SoundName::se_ok;
  EXPECT_EQ(tapAndListen(), "");
  EXPECT_TRUE(engine::Log::contains("--- fuck!!! ---"));
}

}  // namespace
}  // namespace game::flow_testing
