/*
 * Runs the audio manager on a backend that only records events, with silent files whose lengths
 * are known. Sounds are registered by name, then played, faded, stopped or destroyed, and the
 * tests read back the output level, the play events or the registered list. Frames are stepped by
 * hand and a fade moves once per frame, so each expected level follows from the number of steps.
 * The manager's static instance has to be cleared before a test creates its own.
 */
#include "game/audio/AudioManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/audio/AudioName.h"
#include "tests/engine/audio/AudioTestFiles.h"

using namespace game;

namespace {

// Fade times in the tests are multiples of this step, so a fade of 0.2 s takes four steps.
constexpr double kFrame = 0.05;

// A content pack of silent WAV files with known lengths (8000 frames a
// second).
std::filesystem::path makeSoundPack() {
  // The process id keeps test processes that run side by side out of each other's folder.
  auto root = std::filesystem::temp_directory_path() / ("ashwood-audio-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "SE");
  std::filesystem::create_directories(root / "BGM");
  auto write = [&](const std::string& path, uint32_t frames) {
    engine::testing::writeSilentWav(root / (path + ".wav"), frames);
  };
  for (auto name : AudioName::All) write("SE/" + std::string(name), 4000);
  write("SE/door", 8000);
  write("SE/fire", 8000);
  write("SE/len", 17000);  // 2.125 s
  write("BGM/bgm_title", 80000);
  write("BGM/bgm_main", 80000);
  write("BGM/bgm_end", 16000);  // 2 s
  return root;
}

struct AudioFixture : ::testing::Test {
  static std::filesystem::path pack() {
    // Built on the first call and then shared by the tests of this process. They only read the
    // files, so one pack is enough.
    static engine::testing::ScratchFolder soundPack{makeSoundPack()};
    return soundPack.path;
  }
  static engine::EngineConfig config() {
    engine::EngineConfig c;
    c.assetsRoot = pack();
    return c;
  }
  engine::Engine engine{config()};
  AudioManager* audio = nullptr;

  void SetUp() override {
    // Must come before the component is added: a manager that finds another one registered
    // destroys itself, and the pointer kept below would then go stale.
    AudioManager::resetInstance();
    audio = engine.createObject("AudioManager")->addComponent<AudioManager>();
    engine.step(kFrame);
  }
  // The cast is unchecked and holds only while the engine is configured to run on the null
  // backend.
  engine::NullAudioBackend& backend() { return static_cast<engine::NullAudioBackend&>(engine.audio()); }
  float output(const std::string& name) { return audio->chkNowSettingBGMVolume(name); }
  int plays(const std::string& clipPath) {
    int n = 0;
    for (const auto& e : backend().events()) {
      // The condition adds 0 or 1. Both kinds count, since a looping sound starts with Play and a
      // non-looping effect with OneShot.
      n += (e.kind == engine::AudioEvent::Kind::Play || e.kind == engine::AudioEvent::Kind::OneShot) &&
           e.clip == clipPath;
    }
    return n;
  }
  void frames(int n) { engine.stepFrames(n, kFrame); }
};

TEST_F(AudioFixture, RegistrationLevelThenFadeInToTheMaximumLevel) {
  audio->_SetData_SE("door", 1, true, false);
  // The full level for effects is 0.16, and a freshly registered sound starts at 0.8 of it.
  EXPECT_NEAR(output("door"), 0.128f, 1e-6);  // master volume squared
  audio->_Play("door");
  EXPECT_TRUE(audio->isPlaySound("door"));
  EXPECT_NEAR(output("door"), 0.128f, 1e-6);  // a plain play keeps it
  // A fade-in starts from silence, not from the current level: four steps of 0.16 / 4 = 0.04, the
  // first taken inside the call. Two frames later it is at 0.12, and one more completes it.
  audio->_Play("door", 0.2f);
  EXPECT_NEAR(output("door"), 0.04f, 1e-6);   // the first step runs at once
  frames(2);
  EXPECT_NEAR(output("door"), 0.12f, 1e-6);
  frames(1);
  EXPECT_NEAR(output("door"), 0.16f, 1e-6);
  audio->SetAudioDefultVolume("door", 0.5f);
  audio->SetAudioVolume(enumSoundType::SE, 1);
  // The sound's own default of 0.5 scales the full level: 0.16 x 0.5 = 0.08.
  EXPECT_NEAR(output("door"), 0.08f, 1e-6);
}

TEST_F(AudioFixture, NonLoopingSePlaysAsOneShot) {
  audio->_SetData_SE("door");
  audio->_Play("door");
  ASSERT_FALSE(backend().events().empty());
  EXPECT_EQ(backend().events().back().kind, engine::AudioEvent::Kind::OneShot);
}

TEST_F(AudioFixture, PlayBgmKeepsThePlayingMusicAndNoMeansSilence) {
  audio->_PlayBGM("bgm_title", "no", 0, 1);
  EXPECT_EQ(audio->strBGMName, "bgm_title");
  // 0.096 is 0.8 of the music maximum of 0.12, the same share that effects have at registration.
  EXPECT_NEAR(output("bgm_title"), 0.096f, 1e-6);
  int before = plays("BGM/bgm_title");
  audio->_PlayBGM("bgm_title", "no", 0, 1);
  // Asking for the music already playing must not restart it, so no new play event may appear.
  EXPECT_EQ(plays("BGM/bgm_title"), before);

  // The name "no" stands for no music: the current piece is removed from the list, not just
  // stopped.
  audio->_PlayBGM("no", "no", 0, 1);
  EXPECT_FALSE(audio->ReturnSoundDataCheck("bgm_title"));
  EXPECT_EQ(audio->strBGMName, "");
  EXPECT_TRUE(backend().playing().empty());
}

TEST_F(AudioFixture, MusicRegisteredWithoutLoopPlaysOnce) {
  audio->_SetData_BGM("bgm_end", 1, false, false);
  audio->_PlayBGM("bgm_end", "no", 0, 1);
  EXPECT_TRUE(audio->isPlaySound("bgm_end"));
  // The clip lasts 16000 / 8000 = 2 s, so 41 frames of 0.05 s end just after it.
  frames(41);  // 2.05 s
  EXPECT_FALSE(audio->isPlaySound("bgm_end"));
}

TEST_F(AudioFixture, PlayingTheCurrentMusicEmptiesItsName) {
  audio->_PlayBGM("bgm_main", "no", 0, 1);
  // The plain call bypasses the music bookkeeping: the piece keeps playing, but the manager no
  // longer knows it as the current music.
  audio->_Play("bgm_main");
  EXPECT_TRUE(audio->isPlaySound("bgm_main"));
  EXPECT_EQ(audio->strBGMName, "");
}

TEST_F(AudioFixture, DestroyAllKeepsCommonSoundsUnlessAll) {
  // The last argument marks a sound as common, which is what spares it from the partial clearing
  // below.
  for (auto name : AudioName::All) audio->_SetData_SE(std::string(name), 1, false, true);
  audio->_SetData_SE("door");
  audio->_PlayBGM("bgm_title", "no", 0, 1);
  audio->_ALLSoundDestroy(false);
  EXPECT_EQ(audio->C_SoundClass.size(), AudioName::All.size());
  EXPECT_TRUE(audio->ReturnSoundDataCheck("menu"));
  audio->_ALLSoundDestroy(true);
  EXPECT_TRUE(audio->C_SoundClass.empty());
}

TEST_F(AudioFixture, StopByTypeFadesOutAndLeavesTheMaximumForTheNextPlay) {
  audio->_SetData_SE("fire", 1, true, false);
  audio->_Play("fire", 0.1f);
  frames(3);
  audio->_Stop(enumSoundType::SE, 0.3f, false);
  // The first fade-out step also runs inside the call, so 0.25 s of the 0.3 s remain and the level
  // is 5/6 of 0.16.
  EXPECT_NEAR(output("fire"), 0.16f * (0.25f / 0.3f), 1e-5);
  frames(5);
  // Six steps have now used up the 0.3 s, but the sound is stopped only on the following frame.
  EXPECT_TRUE(audio->isPlaySound("fire"));
  frames(1);
  EXPECT_FALSE(audio->isPlaySound("fire"));
  // The stop puts the level back to the maximum, so a later plain play is not left silent by the
  // fade.
  EXPECT_NEAR(output("fire"), 0.16f, 1e-6);
}

TEST_F(AudioFixture, FadeOutCutShortByAnotherDestroyStaysSilentUntilPlayedAgain) {
  audio->_SetData_SE("fire", 1, true, false);
  audio->_SetData_SE("door");
  audio->_Play("fire");
  audio->_Stop("fire", 0.5f, false);
  frames(2);
  // Destroying an unrelated sound also ends the running fade of "fire": its level drops to 0 at
  // once, but the stop at the end of the fade no longer comes.
  audio->_Destroy("door");
  EXPECT_TRUE(audio->isPlaySound("fire"));
  EXPECT_FLOAT_EQ(output("fire"), 0.0f);
  // 20 frames are 1 s, twice the length of the fade, so its stop would have happened by now.
  frames(20);
  EXPECT_TRUE(audio->isPlaySound("fire"));  // the fade no longer runs
  audio->_Play("fire");
  EXPECT_NEAR(output("fire"), 0.16f, 1e-6);
}

TEST_F(AudioFixture, FadesFollowTheirSoundWhenAnEarlierOneIsRemoved) {
  audio->_SetData_SE("door", 1, true, false);
  audio->_SetData_SE("fire", 1, true, false);
  audio->_Play("fire", 0.2f);
  audio->_Stop("door");
  // Removing the earlier sound shifts the list; the fade keeps its sound.
  audio->C_SoundClass.erase(audio->C_SoundClass.begin());
  // One frame more than the fade could need. A fade tied to the list position would miss "fire",
  // which moved from index 1 to 0.
  frames(5);
  EXPECT_NEAR(output("fire"), 0.16f, 1e-6);
}

TEST_F(AudioFixture, PositionLengthAndEndWatch) {
  audio->_SetData_SE("len", 1, true, false);
  EXPECT_FLOAT_EQ(audio->ReturnSoundLength("len"), 2.13f);  // 2.125 rounds away from zero
  audio->ChangeSound_PlayPosition("len", 10);
  // A position beyond the end is not wrapped round but lands 1 s before the end: 2.125 - 1 =
  // 1.125.
  EXPECT_NEAR(audio->find("len")->ASource->time(), 1.125, 1e-9);

  audio->_SetData_BGM("bgm_end", 1, false, false);
  audio->_Play("bgm_end");
  int ended = 0;
  audio->CheckingHub("bgm_end", [&] { ++ended; });
  frames(60);
  // 60 frames are 3 s and the clip lasts 2 s, so the callback has had time to repeat and must not
  // have done so.
  EXPECT_EQ(ended, 1);
}

TEST_F(AudioFixture, MissingClipIsDroppedSilentlyAndLaterCallsDoNothing) {
  // Marks the place in the log, so only entries written from here on are searched.
  size_t mark = engine::Log::historyMark();
  audio->_SetData_SE("nothing_here");
  // A sound without a file is not registered at all, so the later calls meet an unknown name and
  // must tolerate it.
  EXPECT_FALSE(audio->ReturnSoundDataCheck("nothing_here"));
  audio->_Play("nothing_here", 0.5f);
  audio->_Stop("nothing_here", 0.5f, false);
  audio->IE_PlayingChangeVolume("nothing_here", 1, 1);
  audio->CheckingHub("nothing_here", [] {});
  EXPECT_FLOAT_EQ(audio->ReturnSoundLength("nothing_here"), 0.0f);
  EXPECT_FALSE(engine::Log::containsSince(mark, "nothing_here"));
}

TEST_F(AudioFixture, LoweringMusicEndsAtTheLoweredLevel) {
  audio->_PlayBGM("bgm_main", "no", 0, 1);
  audio->IE_PlayingChangeVolume("bgm_main", 0.5f, 0.5f);
  frames(12);
  // max 0.12 falls by 0.15 x 0.5 = 0.075 over 0.5 s; the last step below
  // the end (0.45 s, or just under 0.5 s as the frame times add up) is
  // kept as the level.
  EXPECT_GE(audio->find("bgm_main")->SoundVolume(), 0.045f - 1e-5f);
  // Upper bound for a last step at 0.45 s: 0.12 - 0.15 x 0.45 = 0.0525.
  EXPECT_LE(audio->find("bgm_main")->SoundVolume(), 0.0525f + 1e-5f);
  EXPECT_NEAR(audio->find("bgm_main")->ChangeVolume, audio->find("bgm_main")->SoundVolume(), 1e-6);
}

TEST_F(AudioFixture, ASecondManagerDestroysItself) {
  engine::GameObject* second = engine.createObject("AudioManager2");
  second->addComponent<AudioManager>();
  // The reference turns false once the object is gone, which a raw pointer could not show.
  engine::Ref<engine::GameObject> ref(second);
  frames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(AudioManager::instance(), audio);
}

}  // namespace
