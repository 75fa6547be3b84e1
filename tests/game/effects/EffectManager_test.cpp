// The effect manager's display and end tags on a fixture scene: pictures
// and their sounds, the shake, the triple hit, the colour overlay, the
// washes of the front and back layers, the gauge, and the commands.
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/game/effects/EffectTestSupport.h"

namespace game::effects_testing {
namespace {

// Sends effect tags to the EffectManager on the fixture scene and checks what they leave behind:
// pictures, overlay, fade layers, gauges and stored strings. A tag goes in through setDispEffect
// when its row is shown or setDispEffectEnd when it is left, and the two answer to different tags.
// Time is stepped in fixed frames, so values halfway through a fade can be compared with
// worked-out numbers. Several tests send tags in a sequence where a later one builds on what an
// earlier one stored or started.
engine::Vec3 localOf(engine::GameObject* object) { return object->localPosition(); }
// Compares exactly, without tolerance: a stopped shake has to put the panel back on zero, since
// small remainders would add up over many shakes.
bool atOrigin(engine::GameObject* object) {
  engine::Vec3 p = object->localPosition();
  return p.x == 0 && p.y == 0 && p.z == 0;
}

// One display tag with the template it makes. inFront picks the end of the sibling list: the last
// place lies above the panel's other children, place 0 below them.
struct PictureCase {
  const char* tag;
  const char* picture;
  bool inFront;
  const char* sound;  // "" for none
};

TEST_F(EffectTest, DisplayTagsMakeTheirPictureUnderTheMiddlePanelWithTheirSound) {
  const PictureCase cases[] = {
      {"f", "FlashOne", false, ""},          {"f2", "FlashOnef2", true, ""},
      {"rf", "RedFlashOne", false, ""},      {"!", "!", false, ""},
      {"attack", "attack", false, ""},       {"ban", "ban", false, "tukitukeru"},
      {"tukitukeru", "ban", false, "tukitukeru"}, {"excellent", "excellent", false, "suiri_clear"},
      {"miss", "miss", false, "suiri_miss"},
  };
  for (const PictureCase& c : cases) {
    SCOPED_TRACE(c.tag);
    // "excellent" and "miss" read this value and clear it, so it is set anew each round. A zero is
    // a valid number that leaves the gauges where they are.
    host->stDamageCommand = "0";
    // The count is taken as a difference because two tags in the table share the sound
    // "tukitukeru".
    int before = c.sound[0] ? plays(c.sound) : 0;
    effects->setDispEffect(c.tag);
    engine::GameObject* made = effects->goEffect.get();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), std::string(c.picture) + "(Clone)");
    EXPECT_EQ(made->parent(), middle());
    // The new picture is already among the children, so the last index is the count less one.
    EXPECT_EQ(made->siblingIndex(), c.inFront ? static_cast<int>(middle()->childCount()) - 1 : 0);
    if (c.sound[0]) {
      EXPECT_EQ(plays(c.sound), before + 1);
    }
    frames(1);
  }
}

TEST_F(EffectTest, PunchAddsAFlashAsSecondPictureAndTheNextPictureReplacesBoth) {
  effects->setDispEffect("punch");
  ASSERT_TRUE(effects->goEffect);
  ASSERT_TRUE(effects->goEffect2);
  EXPECT_EQ(effects->goEffect->name(), "punch(Clone)");
  EXPECT_EQ(effects->goEffect2->name(), "FlashOne(Clone)");
  EXPECT_EQ(effects->goEffect2->siblingIndex(), 0);
  // These references watch the objects themselves. Checking the manager's own fields alone would
  // not show whether the old pictures were destroyed or just forgotten.
  engine::Ref<engine::GameObject> punch = effects->goEffect;
  engine::Ref<engine::GameObject> flash = effects->goEffect2;

  effects->setDispEffect("f");
  // No frame has run since the new tag, so the old pair must be gone by the time setDispEffect
  // returns.
  EXPECT_FALSE(punch);
  EXPECT_FALSE(flash);
  EXPECT_FALSE(effects->goEffect2);
  effects->Destroy_goEffect();
  EXPECT_FALSE(effects->goEffect);
}

TEST_F(EffectTest, UnknownEmptyAndLzTagsAndTagsOfTheOtherTableDoNothing) {
  // Near misses and strangers: a capital letter, a longer word that starts like a known tag, and
  // tags such as "okiru" that belong to the leaving side.
  const char* tags[] = {"", "lzf", "lz", "nothing", "F", "fadeinx", "quake_end", "backend", "okiru"};
  for (const char* tag : tags) {
    SCOPED_TRACE(tag);
    effects->setDispEffect(tag);
  }
  // The reverse check: tags that work on display, such as "f" and "qf", must not act when a row is
  // left.
  const char* endTags[] = {"", "lzfadeout-1-w", "f", "qf", "fadein-1-w", "excellent", "quake_start"};
  for (const char* tag : endTags) {
    SCOPED_TRACE(tag);
    effects->setDispEffectEnd(tag);
  }
  frames(1);
  EXPECT_FALSE(effects->goEffect);
  EXPECT_FALSE(effects->goFadeOnly);
  EXPECT_FALSE(effects->myQuakeSequence);
  // The one child is the "Content" object the fixture puts there, so no picture was added.
  EXPECT_EQ(middle()->childCount(), 1u);
  EXPECT_EQ(fmFront->cutoutRange, 0);
  EXPECT_EQ(fmUnder->cutoutRange, 0);
  EXPECT_TRUE(tapEnabled());
}

TEST_F(EffectTest, QfFlashesAndShakesTheMiddlePanelBackToItsOrigin) {
  effects->setDispEffect("qf");
  EXPECT_EQ(effects->goEffect->name(), "FlashOne(Clone)");
  ASSERT_TRUE(effects->myQuakeSequence);
  bool moved = false;
  // Nine frames of 0.05 s make 0.45 s, inside the shake. Any frame off the origin is enough, since
  // a shake may pass through zero on a single sample.
  for (int i = 0; i < 9; ++i) {
    frames(1);
    moved = moved || !atOrigin(middle());
  }
  EXPECT_TRUE(moved);
  frames(2);  // past 0.5 s
  EXPECT_TRUE(atOrigin(middle())) << localOf(middle()).x << "," << localOf(middle()).y;
  EXPECT_FALSE(effects->myQuakeSequence);
  // Further frames show that nothing is left running that would move the panel again.
  frames(5);
  EXPECT_TRUE(atOrigin(middle()));
}

TEST_F(EffectTest, QuakeStartShakesUntilAQuakeEndRowIsLeft) {
  for (const char* start : {"quake_start", "quakenofade_start"}) {
    SCOPED_TRACE(start);
    effects->setDispEffect(start);
    // Both start tags are stored as the same command, so whoever reads JisinCommond sees one
    // spelling.
    EXPECT_EQ(effects->JisinCommond, "quake_start");
    // Ten times the length of the 0.5 s shake, to tell an endless one from a short one.
    seconds(5);
    EXPECT_TRUE(effects->myQuakeSequence);
    effects->setDispEffect("quake_end");  // the display side ignores it
    EXPECT_TRUE(effects->myQuakeSequence);
    effects->setDispEffectEnd("quake_end");
    // Checked before any frame and again three frames later: the stop must reset the panel at
    // once, and no leftover tween may push it away afterwards.
    EXPECT_TRUE(atOrigin(middle()));
    EXPECT_EQ(effects->JisinCommond, "");
    EXPECT_FALSE(effects->myQuakeSequence);
    frames(3);
    EXPECT_TRUE(atOrigin(middle()));
  }
}

TEST_F(EffectTest, ANewShakeReplacesTheRunningOneSoThatStoppingEndsAllShaking) {
  effects->setDispEffect("quake_start");
  frames(3);
  // The short shake starts while the endless one runs. If the first were merely forgotten, the
  // stop could no longer reach it and the four frames below would find the panel moving.
  effects->setDispEffect("q");
  frames(2);
  effects->setDispEffectEnd("quakenofade_end");
  frames(4);
  EXPECT_TRUE(atOrigin(middle()));
}

TEST_F(EffectTest, JisinViewAndTheQuakeCommandStartAndStopAnEndlessShake) {
  effects->JisinView_1(true);
  seconds(2);
  EXPECT_TRUE(effects->myQuakeSequence);
  effects->JisinView_1(false);
  EXPECT_FALSE(effects->myQuakeSequence);
  EXPECT_TRUE(atOrigin(middle()));

  // The command is only stored here; SetJisin then acts on it and empties it, so a command is
  // carried out once.
  effects->setEffectCommand("quake_start");
  EXPECT_EQ(effects->JisinCommond, "quake_start");
  // The argument plays no part: the stored "quake_start" decides, as the running shake below
  // shows.
  effects->SetJisin("ignored");
  EXPECT_EQ(effects->JisinCommond, "");
  seconds(2);
  EXPECT_TRUE(effects->myQuakeSequence);
  effects->setEffectCommand("quake_end");
  effects->SetJisin("");
  EXPECT_FALSE(effects->myQuakeSequence);
  EXPECT_TRUE(atOrigin(middle()));
  EXPECT_EQ(effects->JisinCommond, "");
}

TEST_F(EffectTest, Attack3ShowsThreePicturesApartTheSecondUpsideDown) {
  effects->setDispEffect("attack3");
  engine::Ref<engine::GameObject> first = effects->goEffect;
  ASSERT_TRUE(first);
  EXPECT_EQ(first->name(), "attack(Clone)");
  EXPECT_EQ(first->localRotation().x, 0);
  // At 0.3 s the first picture is still the same object. By 0.4 s it has been destroyed and
  // replaced by a new one from the same template.
  seconds(0.3);
  EXPECT_EQ(effects->goEffect, first);
  seconds(0.1);  // 0.4 s
  engine::Ref<engine::GameObject> second = effects->goEffect;
  ASSERT_TRUE(second);
  EXPECT_FALSE(first);
  EXPECT_EQ(second->name(), "attack(Clone)");
  // Half a turn about x flips the second hit; the third, a "punch", is back at 0.
  EXPECT_EQ(second->localRotation().x, 180);
  seconds(0.35);  // 0.75 s
  ASSERT_TRUE(effects->goEffect);
  EXPECT_FALSE(second);
  EXPECT_EQ(effects->goEffect->name(), "punch(Clone)");
  EXPECT_EQ(effects->goEffect->localRotation().x, 0);
}

TEST_F(EffectTest, FadeinThenFadeoutBringTheOverlayInAndTakeItOut) {
  effects->setDispEffect("fadein-1.5-w");
  EXPECT_EQ(effects->strEffectFadeTime, "1.5");
  EXPECT_EQ(effects->strEffectColor, "w");
  // The tag is split at each "-" into word, time and colour, and the whole list is kept beside the
  // single values.
  EXPECT_EQ(effects->strArrEffectDataBoth, (std::vector<std::string>{"fadein", "1.5", "w"}));
  engine::GameObject* overlay = effects->goFadeOnly.get();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->parent(), middle()->parent());
  // Just behind the front layer.
  EXPECT_EQ(overlay->siblingIndex() + 1, fmFront->gameObject().siblingIndex());
  engine::Color c = overlay->getComponent<engine::Image>()->color();
  EXPECT_EQ(c.r, 1);
  EXPECT_EQ(c.g, 1);
  EXPECT_EQ(alphaOf(overlay), 0);
  seconds(0.75);
  EXPECT_NEAR(alphaOf(overlay), 0.25f, 1e-3);  // ease in: (1/2)^2
  seconds(0.75);
  EXPECT_NEAR(alphaOf(overlay), 1, 1e-5);

  // Shown: parameters stored, nothing visible.
  effects->setDispEffect("fadeout-1.5-w");
  // While the row is shown the overlay must not change; the fade belongs to leaving it.
  frames(2);
  EXPECT_NEAR(alphaOf(overlay), 1, 1e-5);
  EXPECT_EQ(effects->goFadeOnly.get(), overlay);
  // Left: the overlay fades out and goes after 1.5 s.
  effects->setDispEffectEnd("fadeout-1.5-w");
  seconds(0.75);
  ASSERT_TRUE(effects->goFadeOnly);
  // Halfway through 1.5 s the eased part is 0.5 x 0.5 = 0.25, which leaves 1 - 0.25 = 0.75.
  EXPECT_NEAR(alphaOf(overlay), 0.75f, 1e-3);
  // 0.75 + 0.8 = 1.55 s, just past the end, where the overlay object is destroyed and not merely
  // transparent.
  seconds(0.8);
  EXPECT_FALSE(effects->goFadeOnly);
}

TEST_F(EffectTest, TheSameFadeTagTogglesAndAnUnknownColourKeepsTheTemplateColour) {
  effects->setDispEffect("fadein-0.5-x");
  engine::Ref<engine::GameObject> overlay = effects->goFadeOnly;
  ASSERT_TRUE(overlay);
  seconds(0.5);
  // "x" is no known colour, so red and alpha end at the template's own values, about 0.118 and
  // 0.690, and the fade runs up to that alpha instead of 1.
  EXPECT_NEAR(alphaOf(overlay.get()), 0xB0 / 255.0f, 1e-3);
  EXPECT_NEAR(overlay->getComponent<engine::Image>()->color().r, 0x1E / 255.0f, 1e-3);
  // An overlay is already there, so the same tag takes it out again instead of making a second.
  // 0.6 s is past its 0.5 s.
  effects->setDispEffect("fadein-0.5-x");
  seconds(0.6);
  EXPECT_FALSE(overlay);
  EXPECT_FALSE(effects->goFadeOnly);
}

TEST_F(EffectTest, FadeTagsWithoutTimeAndColourOrWithABadTimeDoNothing) {
  // The time must be a number from end to end: "1s" fails although it begins with a digit, and
  // "--" leaves an empty time. A rejected tag stores nothing either, so no half-read time is left
  // for a later one.
  for (const char* tag : {"fadein", "fadein-1.5", "fadein-abc-w", "fadein--w", "fadein-1s-w"}) {
    SCOPED_TRACE(tag);
    effects->setDispEffect(tag);
    EXPECT_FALSE(effects->goFadeOnly);
    EXPECT_EQ(effects->strEffectFadeTime, "");
  }
  effects->setDispEffectEnd("fadeout-x-b");
  EXPECT_FALSE(effects->goFadeOnly);
}

TEST_F(EffectTest, BackWashesBehindTheSceneAndBackendUncoversWithTapsLocked) {
  effects->setDispEffect("back-w");
  // A wash tag keeps its parts in a list of its own and leaves strEffectColor, which the fade tags
  // fill, untouched.
  EXPECT_EQ(effects->strArrEffectColor, (std::vector<std::string>{"back", "w"}));
  EXPECT_EQ(effects->strEffectColor, "");
  EXPECT_EQ(fmUnder->C_fI->maskTexture, FadeMask::Plain);
  EXPECT_EQ(fmUnder->C_fI->color, engine::Color::white());
  seconds(0.4);
  EXPECT_EQ(fmUnder->cutoutRange, 1);

  effects->setDispEffectEnd("backend");
  // Taps lock as soon as the uncovering starts. They are still locked at 0.85 s and free by 0.95
  // s, when the layer is fully clear.
  EXPECT_FALSE(tapEnabled());
  seconds(0.85);
  EXPECT_FALSE(tapEnabled());
  seconds(0.1);
  EXPECT_EQ(fmUnder->cutoutRange, 0);
  EXPECT_TRUE(tapEnabled());
}

TEST_F(EffectTest, FlameWashesInFrontUpToHalfAndFlameendResetsTheMask) {
  struct Case {
    const char* tag;
    engine::Color color;
  };
  // An unknown colour and a missing one both end up black.
  const Case cases[] = {{"flame-r", {1, 0, 0, 1}}, {"flame-x", engine::Color::black()}, {"flame", engine::Color::black()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    effects->setDispEffect(c.tag);
    EXPECT_EQ(fmFront->C_fI->maskTexture, FadeMask::Horizontal);
    EXPECT_EQ(fmFront->C_fI->color, c.color);
    seconds(0.5);
    // The flame stops at half cover, unlike the back wash, which goes on to 1.
    EXPECT_NEAR(fmFront->cutoutRange, 0.5f, 1e-4);

    effects->setDispEffectEnd("flameend");
    EXPECT_FALSE(tapEnabled());
    seconds(0.55);
    EXPECT_EQ(fmFront->cutoutRange, 0);
    // The mask and colour return to plain black once the layer is clear, so the next wash does not
    // inherit the flame's look.
    EXPECT_EQ(fmFront->C_fI->maskTexture, FadeMask::Plain);
    EXPECT_EQ(fmFront->C_fI->color, engine::Color::black());
    EXPECT_TRUE(tapEnabled());
  }
}

TEST_F(EffectTest, OkiruWithATimeUncoversOverItAndUnlocksTaps) {
  effects->setDispEffect("flame-w");
  seconds(0.5);
  effects->setDispEffectEnd("okiru-1");
  EXPECT_EQ(effects->strArrEffectFadeTime, (std::vector<std::string>{"okiru", "1"}));
  EXPECT_EQ(effects->strEffectFadeTime, "1");
  EXPECT_FALSE(tapEnabled());
  seconds(0.5);
  // The uncovering starts from full cover, not from the flame's 0.5: after half of its one second,
  // 1 - 0.5 = 0.5 is left. From 0.5 it would be 0.25 by now.
  EXPECT_NEAR(fmFront->cutoutRange, 0.5f, 1e-4);
  seconds(0.55);
  EXPECT_EQ(fmFront->cutoutRange, 0);
  EXPECT_EQ(fmFront->C_fI->color, engine::Color::black());
  EXPECT_TRUE(tapEnabled());
}

TEST_F(EffectTest, OkiruTakesTheSleepTagsTimeOverALaterFadeTagsTime) {
  effects->setDispEffect("nemuru-3");
  effects->setDispEffect("fadein-1-w");
  // The fade tag overwrites the single time value, while the list stored by "nemuru-3" survives.
  // okiru reads the list.
  EXPECT_EQ(effects->strEffectFadeTime, "1");
  effects->setDispEffectEnd("okiru");
  seconds(1.5);
  // 1.5 s of 3 s leaves half covered. With the fade tag's one second the layer would already be
  // clear.
  EXPECT_NEAR(fmFront->cutoutRange, 0.5f, 1e-4);
  seconds(1.6);
  EXPECT_TRUE(tapEnabled());
}

TEST_F(EffectTest, OkiruWithoutATimeUncoversOverTwoSecondsAndLeavesTapsLocked) {
  effects->setDispEffect("nemuru");  // no "-": nothing stored
  EXPECT_TRUE(effects->strArrEffectFadeTime.empty());
  // With the list empty and no time in the tag the length is two seconds: half covered after 1 s,
  // clear by 2.1 s.
  effects->setDispEffectEnd("okiru");
  EXPECT_FALSE(tapEnabled());
  seconds(1);
  EXPECT_NEAR(fmFront->cutoutRange, 0.5f, 1e-4);
  seconds(1.1);
  EXPECT_EQ(fmFront->cutoutRange, 0);
  EXPECT_FALSE(tapEnabled());
}

TEST_F(EffectTest, GaussEndLocksTapsAndFallEndDestroysTheFallingPieces) {
  effects->GaussCommond = "gauss";
  effects->setDispEffectEnd("gauss_end");
  EXPECT_FALSE(tapEnabled());
  EXPECT_EQ(effects->GaussCommond, "");

  engine::GameObject* a = engine().createObject("leaf", middle());
  a->setTag("fallEffect");
  engine::GameObject* b = engine().createObject("leaf2", a);
  b->setTag("fallEffect");
  // The inner piece is inactive and hangs under the outer one, so the clearing has to deal with
  // nested and hidden pieces without tripping over either.
  b->setActive(false);
  engine::Ref<engine::GameObject> ra(a), rb(b);
  engine::Ref<engine::GameObject> content = middle()->findChild("Content");
  effects->setDispEffectEnd("fall_end");
  frames(2);
  EXPECT_FALSE(ra);
  EXPECT_FALSE(rb);
  // "Content" carries no fall tag and must stay, though it shares the parent.
  EXPECT_TRUE(content);
}

struct GainCase {
  float power;
  const char* damage;
  float expected;
};

TEST_F(EffectTest, GaugeGainSetsThePowerBelowTheDamageElseAddsTheDamage) {
  // From a gauge of 0.5: power 0.2 is not below 0.1, so 0.5 + 0.1 = 0.6. Power 0.05 is below it,
  // so the gauge is set to 0.05. Equal values count as not below and add, giving 0.6.
  const GainCase cases[] = {{0.2f, "0.1", 0.6f}, {0.05f, "0.1", 0.05f}, {0.1f, "0.1", 0.6f}};
  for (const char* tag : {"excellent", "excellent2"}) {
    for (const GainCase& c : cases) {
      SCOPED_TRACE(std::string(tag) + " " + std::to_string(c.power));
      // Each round starts from the same values because the tag uses them up: damage and power are
      // cleared as soon as they are applied.
      host->exp->setFillAmount(0.5f);
      host->fNowPower = c.power;
      host->stDamageCommand = c.damage;
      host->strAnserFlg = "answered";
      effects->setDispEffect(tag);
      EXPECT_NEAR(host->exp->fillAmount(), c.expected, 1e-6);
      EXPECT_EQ(host->stDamageCommand, "");
      EXPECT_EQ(host->fNowPower, 0);
      // The two tags treat the gauge alike; only "excellent" also clears the answer flag.
      EXPECT_EQ(host->strAnserFlg, std::string(tag) == "excellent" ? "" : "answered");
    }
  }
  EXPECT_EQ(host->powerChecks, 0);
}

TEST_F(EffectTest, GaugeLossLowersTheHiddenGaugeAndRunsThePowerCheck) {
  host->stDamageCommand = "0.3";
  host->fNowPower = 0.4f;
  effects->setDispEffect("miss");
  // The hidden gauge starts full, so 1.0 - 0.3 = 0.7. The power of 0.4 does not enter the sum but
  // is still reset, and the visible gauge keeps its 0.5.
  EXPECT_NEAR(host->expHide->fillAmount(), 0.7f, 1e-6);
  EXPECT_EQ(host->powerChecks, 1);
  EXPECT_EQ(host->stDamageCommand, "");
  EXPECT_EQ(host->fNowPower, 0);
  EXPECT_EQ(host->exp->fillAmount(), 0.5f);
}

TEST_F(EffectTest, ADamageThatIsNoNumberLeavesTheGaugesAndSaysSo) {
  host->stDamageCommand = "";
  // The mark limits the search to lines logged from here on, so an earlier message cannot satisfy
  // the check.
  size_t mark = engine::Log::historyMark();
  effects->setDispEffect("excellent2");
  EXPECT_EQ(host->exp->fillAmount(), 0.5f);
  EXPECT_TRUE(engine::Log::containsSince(mark, "stDamageCommand"));
  host->stDamageCommand = "lots";
  effects->setDispEffect("miss");
  EXPECT_EQ(host->expHide->fillAmount(), 1.0f);
  // An unreadable damage stops the whole step, the power check included.
  EXPECT_EQ(host->powerChecks, 0);
}

TEST_F(EffectTest, FlashbackTagsAndCommandsGoToKaisouCommond) {
  effects->setDispEffect("kaisou_start");
  EXPECT_EQ(effects->KaisouCommond, "kaisou_start");
  effects->setDispEffect("kaisou_end");
  EXPECT_EQ(effects->KaisouCommond, "kaisou_end");
  // chkKaisou fills an empty slot only, so a waiting flashback command is not overwritten. It
  // looks for "kaisou_start" anywhere in the text and keeps the text whole.
  effects->chkKaisou("kaisou_start");  // only when empty
  EXPECT_EQ(effects->KaisouCommond, "kaisou_end");
  effects->KaisouCommond.clear();
  effects->chkKaisou("x kaisou_start y");
  EXPECT_EQ(effects->KaisouCommond, "x kaisou_start y");
  // Unlike chkKaisou this replaces what is stored. The text names both effects, and taking the
  // flashback leaves the quake command empty.
  effects->setEffectCommand("kaisou quake");  // flashback first
  EXPECT_EQ(effects->KaisouCommond, "kaisou quake");
  EXPECT_EQ(effects->JisinCommond, "");
}

TEST_F(EffectTest, SleepAndWakeTagsStoreTheirParts) {
  effects->setDispEffect("nemuru-3");
  EXPECT_EQ(effects->strArrEffectFadeTime, (std::vector<std::string>{"nemuru", "3"}));
  EXPECT_EQ(effects->strEffectFadeTime, "3");
  EXPECT_EQ(fmFront->cutoutRange, 0);  // sleeping shows nothing by itself
}

TEST_F(EffectTest, ChkFadeColorTakesTheFirstLetterOfAKnownColour) {
  // Only the exact lower-case names are shortened. Anything else comes back as it was, so "Black"
  // and "grey" are left for the caller to find unknown.
  const std::pair<const char*, const char*> cases[] = {
      {"black", "b"}, {"white", "w"}, {"red", "r"}, {"b", "b"}, {"grey", "grey"}, {"", ""}, {"Black", "Black"}};
  for (const auto& [in, out] : cases) EXPECT_EQ(EffectManager::chkFadeColor(in), out) << in;
}

TEST_F(EffectTest, SetFadeTypeInitFadeAndTheTurnOfTheTransitionLayer) {
  struct Case {
    const char* color;
    const char* direction;
    FadeMask mask;
    engine::Color expected;
  };
  const engine::Color red{1, 0, 0, 1};
  // The order matters: the last two rows expect the mask and colour left by the row before them,
  // which shows that one bad argument blocks both changes.
  const Case cases[] = {
      {"white", "", FadeMask::Plain, engine::Color::white()},
      {"r", "toLeftl", FadeMask::Radial, red},
      {"w", "r", FadeMask::Horizontal, engine::Color::white()},
      {"grey", "l", FadeMask::Horizontal, engine::Color::white()},  // unknown colour: nothing
      {"b", "up", FadeMask::Horizontal, engine::Color::white()},    // unknown direction: nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.color) + "/" + c.direction);
    effects->setFadeType(c.color, c.direction);
    EXPECT_EQ(fmAll->C_fI->maskTexture, c.mask);
    EXPECT_EQ(fmAll->C_fI->color, c.expected);
  }
  effects->setRightEndLeftFade("");
  EXPECT_EQ(fmAll->gameObject().localRotation().z, 0);
  // A half turn about z makes the transition run from the other side; an empty string leaves the
  // layer unturned.
  effects->setRightEndLeftFade("1");
  EXPECT_EQ(fmAll->gameObject().localRotation().z, 180);
  effects->fFadeInTime = 0.5f;
  effects->fFadeOutTime = 0.7f;
  effects->InitFade();
  EXPECT_EQ(effects->fFadeInTime, 0);
  EXPECT_EQ(effects->fFadeOutTime, 0);
  EXPECT_EQ(fmAll->gameObject().localRotation().z, 0);
  EXPECT_EQ(fmAll->C_fI->maskTexture, FadeMask::Plain);
  EXPECT_EQ(fmAll->C_fI->color, engine::Color::black());
}

TEST_F(EffectTest, InstantiateObjPlacesUnderThePanelAndDestroyFuncDropsThePopUp) {
  engine::GameObject* made = nullptr;
  // The new object comes back through the reference parameter, and Popup selects the host's panel
  // at index 1.
  effects->InstantiateObj("Effect/ban", InstPosPanel::Popup, made, engine::Vec3{30, -20, 0});
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->parent(), host->panels[1].get());
  EXPECT_EQ(made->localPosition().x, 30);
  EXPECT_EQ(made->localPosition().y, -20);
  effects->goPopUp = made;
  engine::Ref<engine::GameObject> popUp(made);
  effects->destroyFunc();
  EXPECT_FALSE(popUp);
  EXPECT_FALSE(effects->goPopUp);

  effects->InstantiateObj("Effect/NoSuchPicture", InstPosPanel::Panel_GameUIlTop, made);
  // The variable still held the destroyed pop-up's address, so null shows that a failed call
  // writes to it too.
  EXPECT_EQ(made, nullptr);
}

TEST_F(EffectTest, TagsArriveAsMessagesToo) {
  // The method is found by its name at run time, so renaming it breaks senders without a compile
  // error.
  EXPECT_TRUE(engine().send(effects->gameObject(), "setDispEffect", std::string("f")));
  EXPECT_TRUE(effects->goEffect);
  EXPECT_TRUE(engine().send(effects->gameObject(), "Destroy_goEffect"));
  EXPECT_FALSE(effects->goEffect);
}

}  // namespace
}  // namespace game::effects_testing
