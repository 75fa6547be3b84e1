#include "engine/audio/SdlMixerAudioBackend.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>


#include "engine/core/Log.h"
#include "tests/engine/audio/AudioTestFiles.h"

namespace engine {
namespace {

// The real backend on SDL's silent "dummy" output: it opens, decodes both
// kinds of file, drives mixing channels and tracks positions by the frames.
TEST(SdlMixerAudioBackendTest, PlaysOnTheDummyOutput) {
  Log::setQuiet(true);
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);  // as on a machine without sound
  size_t mark = Log::historyMark();
  EXPECT_EQ(makeSdlMixerAudioBackend(), nullptr);
  EXPECT_TRUE(Log::containsSince(mark, "cannot open the audio output"));

  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::unique_ptr<AudioBackend> backend = makeSdlMixerAudioBackend();
  ASSERT_NE(backend, nullptr);
  mark = Log::historyMark();
  EXPECT_EQ(makeSdlMixerAudioBackend(), nullptr);  // one output per process
  EXPECT_TRUE(Log::containsSince(mark, "already open"));
  Log::setQuiet(false);

  std::shared_ptr<AudioClip> music = backend->decode(
      "BGM/test", testing::makeWav({.channels = 2, .rate = 44100, .bitsPerSample = 16, .frames = 88200}));
  ASSERT_NE(music, nullptr);
  EXPECT_DOUBLE_EQ(music->length(), 2.0);
  std::shared_ptr<AudioClip> ogg = backend->decode("SE/tone", testing::readAudioFixture("tone_mono_22050_11025.ogg"));
  ASSERT_NE(ogg, nullptr);
  EXPECT_DOUBLE_EQ(ogg->length(), 0.5);

  std::unique_ptr<AudioSource> source = backend->createSource();
  source->setClip(music);
  source->setVolume(0.5f);
  source->setLoop(true);
  source->play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(Mix_Playing(-1), 1);
  backend->update(0.5);
  EXPECT_DOUBLE_EQ(source->time(), 0.5);

  source->setTime(1.5);  // restarts the channel at an offset
  EXPECT_EQ(Mix_Playing(-1), 1);
  backend->update(0.75);  // wraps: the channel now repeats the whole clip
  EXPECT_DOUBLE_EQ(source->time(), 0.25);
  EXPECT_EQ(Mix_Playing(-1), 1);

  source->playOneShot(ogg, 1);
  EXPECT_EQ(Mix_Playing(-1), 2);
  backend->update(0.5);  // the one-shot ends and frees its channel
  EXPECT_DOUBLE_EQ(source->time(), 0.75);
  EXPECT_EQ(Mix_Playing(-1), 1);

  source->stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(Mix_Playing(-1), 0);

  source->play();
  backend.reset();  // silences what is left; the source stays usable
  EXPECT_FALSE(source->isPlaying());
  source->play();
}

}  // namespace
}  // namespace engine
