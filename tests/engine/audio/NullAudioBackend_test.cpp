/*
 * Drives the silent audio backend with a clock the tests move by hand, then checks the voices,
 * positions and event log that come out. The fixture decodes generated WAV bytes into clips; a
 * test gives a clip to a source, advances time with update(), and reads the source, playing() and
 * events(). The backend is shared by the sources of a test, so their events land in one log and
 * its clock runs on from one source to the next. Times are compared exactly, which holds while new
 * cases keep to binary fractions of a second.
 */
#include "engine/audio/NullAudioBackend.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/engine/audio/AudioTestFiles.h"

namespace engine {
namespace {

using Kind = NullAudioBackend::Event::Kind;

// Frame times below are binary fractions, so sums of them are exact.
class NullAudioBackendTest : public ::testing::Test {
 protected:
  // The clip lasts frames / rate seconds, so at the default rate 16000 frames give 2 s and 2000
  // give 0.25 s.
  std::shared_ptr<AudioClip> clipOf(const char* name, std::uint32_t frames, int rate = 8000) {
    std::shared_ptr<AudioClip> clip =
        backend_.decode(name, testing::makeWav({.rate = rate, .frames = frames}));
    // Not an ASSERT, because those need a function returning void. After a failed decode the test
    // therefore runs on with a null clip.
    EXPECT_NE(clip, nullptr);
    return clip;
  }
  // Reduces the log to the order of its kinds, so a test can compare the whole sequence and notice
  // an extra event as well as a missing one.
  std::vector<Kind> kinds() const {
    std::vector<Kind> result;
    for (const auto& event : backend_.events()) result.push_back(event.kind);
    return result;
  }

  // As a fixture member it is destroyed after the test body's locals, so sources made in a test go
  // before their backend.
  NullAudioBackend backend_;
};

TEST_F(NullAudioBackendTest, PlayAdvancesWithUpdatesAndStopResets) {
  std::unique_ptr<AudioSource> source = backend_.createSource();
  source->play();  // no clip: nothing happens
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(backend_.events().empty());

  source->setClip(clipOf("BGM/bgm_main", 16000));  // 2 s
  EXPECT_DOUBLE_EQ(source->length(), 2.0);
  // Moves the clock before play(), so that the event's clock time (0.5) and its position in the
  // clip (0) differ and cannot be mixed up below.
  backend_.update(0.5);
  source->play();
  EXPECT_TRUE(source->isPlaying());
  backend_.update(0.25);
  backend_.update(0.25);
  EXPECT_DOUBLE_EQ(source->time(), 0.5);
  ASSERT_EQ(backend_.playing().size(), 1u);
  EXPECT_EQ(backend_.playing()[0].clip, "BGM/bgm_main");
  EXPECT_DOUBLE_EQ(backend_.playing()[0].time, 0.5);

  source->stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_DOUBLE_EQ(source->time(), 0);
  EXPECT_TRUE(backend_.playing().empty());
  // The clock moves on with nothing playing, and the stopped source must stay at 0.
  backend_.update(0.25);
  EXPECT_DOUBLE_EQ(source->time(), 0);

  // Giving the source a clip leaves no event, so Play is the first entry.
  ASSERT_EQ(kinds(), (std::vector<Kind>{Kind::Play, Kind::Stop}));
  const auto& play = backend_.events()[0];
  EXPECT_EQ(play.clip, "BGM/bgm_main");
  EXPECT_DOUBLE_EQ(play.time, 0);
  EXPECT_DOUBLE_EQ(play.at, 0.5);
  const auto& stop = backend_.events()[1];
  EXPECT_DOUBLE_EQ(stop.time, 0.5);  // where it was stopped
  // 0.5 before play plus two updates of 0.25 make 1.0; the update after the stop brings now() to
  // 1.25.
  EXPECT_DOUBLE_EQ(stop.at, 1.0);
  EXPECT_DOUBLE_EQ(backend_.now(), 1.25);
}

TEST_F(NullAudioBackendTest, NonLoopingVoiceEndsAtItsLengthScaledByPitch) {
  struct Case {
    float pitch;
    int framesOfQuarterSecondBeforeEnd;  // updates of 0.25 s while still playing
  };
  // The position advances by update time times pitch. At pitch 2 an update covers 0.5 s of the
  // clip, so one leaves it playing and the second ends it; at 0.5 it covers 0.125 s, so seven
  // reach 0.875 and the eighth ends it.
  const std::vector<Case> cases = {{1, 3}, {2, 1}, {0.5f, 7}};
  std::shared_ptr<AudioClip> clip = clipOf("SE/door", 8000);  // 1 s
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pitch);
    std::unique_ptr<AudioSource> source = backend_.createSource();
    source->setClip(clip);
    source->setPitch(c.pitch);
    source->play();
    for (int i = 0; i < c.framesOfQuarterSecondBeforeEnd; ++i) {
      backend_.update(0.25);
      EXPECT_TRUE(source->isPlaying()) << "after update " << i + 1;
    }
    // Reaching the length is enough to end the voice; it need not go past it. The position then
    // returns to 0.
    backend_.update(0.25);  // reaches the end exactly
    EXPECT_FALSE(source->isPlaying());
    EXPECT_DOUBLE_EQ(source->time(), 0);
    EXPECT_TRUE(backend_.playing().empty());
  }
}

TEST_F(NullAudioBackendTest, LoopingVoiceWrapsAndStopsLoopingWhenTheFlagIsCleared) {
  std::unique_ptr<AudioSource> source = backend_.createSource();
  source->setClip(clipOf("BGM/loop", 8000));  // 1 s
  source->setLoop(true);
  source->play();
  backend_.update(0.75);
  // 0.75 + 0.5 = 1.25, which wraps to 0.25 in the 1 s clip.
  backend_.update(0.5);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_DOUBLE_EQ(source->time(), 0.25);
  // 0.25 + 2.0 = 2.25 must come back to 0.25, so taking off one clip length would not do.
  backend_.update(2.0);  // more than a whole clip in one frame
  EXPECT_DOUBLE_EQ(source->time(), 0.25);
  ASSERT_EQ(backend_.playing().size(), 1u);
  EXPECT_TRUE(backend_.playing()[0].loop);

  // Clearing the flag lets the current pass finish: 0.25 + 0.5 = 0.75 still plays, and the next
  // 0.25 reaches the end.
  source->setLoop(false);
  backend_.update(0.5);
  EXPECT_TRUE(source->isPlaying());
  backend_.update(0.25);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(NullAudioBackendTest, SetTimeClampsAndMovesTheStartOrThePlayingVoice) {
  std::unique_ptr<AudioSource> source = backend_.createSource();
  source->setTime(0.5);  // no clip: length 0
  EXPECT_DOUBLE_EQ(source->time(), 0);

  source->setClip(clipOf("SE/clock1", 8000));  // 1 s
  source->setTime(5);
  EXPECT_DOUBLE_EQ(source->time(), 1.0);
  source->setTime(-1);
  EXPECT_DOUBLE_EQ(source->time(), 0);

  // On a stopped source this sets where the next play() begins.
  source->setTime(0.5);
  source->play();
  EXPECT_DOUBLE_EQ(backend_.events().back().time, 0.5);  // the Play starts there
  backend_.update(0.25);
  EXPECT_DOUBLE_EQ(source->time(), 0.75);
  // Moves the running voice back from 0.75, so it takes another 0.75 s to reach the end.
  source->setTime(0.25);  // seek while playing
  backend_.update(0.5);
  EXPECT_DOUBLE_EQ(source->time(), 0.75);
  backend_.update(0.25);
  EXPECT_FALSE(source->isPlaying());

  // A voice set beyond its end while playing ends at the next frame.
  source->play();
  // The position is clamped to 1.0, but the voice is ended by update(), not by the seek itself.
  source->setTime(99);
  EXPECT_TRUE(source->isPlaying());
  backend_.update(0.0625);
  EXPECT_FALSE(source->isPlaying());

  std::vector<double> seeks;
  for (const auto& event : backend_.events()) {
    if (event.kind == Kind::Seek) seeks.push_back(event.time);
  }
  // Seeks are logged with the clamped value: 5 and 99 appear as 1.0 and -1 as 0. The first 0 is
  // the call made without a clip, which is logged too.
  EXPECT_EQ(seeks, (std::vector<double>{0, 1.0, 0, 0.5, 0.25, 1.0}));
}

TEST_F(NullAudioBackendTest, PlayWhilePlayingRestartsFromTheStart) {
  std::unique_ptr<AudioSource> source = backend_.createSource();
  source->setClip(clipOf("BGM/bgm_title", 16000));
  source->play();
  backend_.update(0.75);
  // Replaces the main voice instead of adding a second one.
  source->play();
  EXPECT_DOUBLE_EQ(source->time(), 0);
  EXPECT_EQ(backend_.playing().size(), 1u);
}

TEST_F(NullAudioBackendTest, OneShotsAreExtraVoicesWithTheirOwnVolumeAndEnd) {
  std::unique_ptr<AudioSource> source = backend_.createSource();
  source->setClip(clipOf("BGM/bgm_main", 16000));  // 2 s
  std::shared_ptr<AudioClip> click = clipOf("SE/button", 2000);  // 0.25 s
  source->setVolume(0.5f);
  source->playOneShot(click, 0.5f);
  source->playOneShot(nullptr, 1);  // nothing
  // isPlaying() counts one-shots, while time() speaks for the main voice alone.
  EXPECT_TRUE(source->isPlaying());
  EXPECT_DOUBLE_EQ(source->time(), 0);  // the main voice is not playing

  const auto& shot = backend_.events().back();
  EXPECT_EQ(shot.kind, Kind::OneShot);
  EXPECT_EQ(shot.clip, "SE/button");
  // The source's volume times the shot's own scale: 0.5 * 0.5.
  EXPECT_FLOAT_EQ(shot.volume, 0.25f);

  source->play();
  source->playOneShot(click, 1);  // overlaps the first
  // The main voice is listed first although the first one-shot began before it; the one-shots
  // follow in starting order.
  ASSERT_EQ(backend_.playing().size(), 3u);
  EXPECT_EQ(backend_.playing()[0].clip, "BGM/bgm_main");
  EXPECT_FLOAT_EQ(backend_.playing()[1].volume, 0.25f);
  EXPECT_FLOAT_EQ(backend_.playing()[2].volume, 0.5f);
  source->setVolume(1);  // one-shots follow the source's volume
  // The shot keeps its scale of 0.5 and is multiplied again by the new source volume of 1.
  EXPECT_FLOAT_EQ(backend_.playing()[1].volume, 0.5f);

  backend_.update(0.25);  // both one-shots end, the main voice plays on
  ASSERT_EQ(backend_.playing().size(), 1u);
  source->playOneShot(click, 1);
  source->stop();  // stops one-shots too
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(backend_.playing().empty());
}

TEST_F(NullAudioBackendTest, SettersClampAndAreRecordedWithTheClock) {
  std::unique_ptr<AudioSource> source = backend_.createSource();
  source->setClip(clipOf("SE/walk", 800));
  // Moves the clock off zero, so the check of event.at below proves that the time was really
  // stamped.
  backend_.update(0.125);
  source->setVolume(1.5f);
  EXPECT_FLOAT_EQ(source->volume(), 1);
  source->setVolume(-1);
  EXPECT_FLOAT_EQ(source->volume(), 0);
  source->setPitch(-2);
  EXPECT_FLOAT_EQ(source->pitch(), 0);
  source->setPitch(1.5f);
  source->setLoop(true);

  // A clamped call is recorded like any other, with the value that took effect.
  ASSERT_EQ(kinds(), (std::vector<Kind>{Kind::Volume, Kind::Volume, Kind::Pitch, Kind::Pitch, Kind::Loop}));
  const auto& events = backend_.events();
  EXPECT_FLOAT_EQ(events[0].volume, 1);
  EXPECT_FLOAT_EQ(events[1].volume, 0);
  EXPECT_FLOAT_EQ(events[3].pitch, 1.5f);
  EXPECT_TRUE(events[4].loop);
  for (const auto& event : events) {
    EXPECT_EQ(event.clip, "SE/walk");
    EXPECT_DOUBLE_EQ(event.at, 0.125);
  }
  backend_.clearEvents();
  EXPECT_TRUE(backend_.events().empty());
}

// A headless run of any length keeps only the latest events; marks taken by
// the count still find what came after them.
TEST_F(NullAudioBackendTest, TheLogKeepsTheLatestEventsAndMarksStayValid) {
  std::unique_ptr<AudioSource> source = backend_.createSource();
  const size_t capacity = AudioEventLog::kCapacity;
  // Setting the same volume again still adds an event, which is what fills the log here.
  for (size_t i = 0; i < 3 * capacity; ++i) source->setVolume(0.5f);
  EXPECT_EQ(backend_.events().size(), capacity);
  EXPECT_EQ(backend_.recordedEvents(), 3 * capacity);

  // A mark is the total recorded so far, dropped events included, and not an index into events().
  // The two new events push out two old ones without shifting it.
  const size_t mark = backend_.recordedEvents();
  source->setLoop(true);
  source->setPitch(2);
  const auto since = backend_.eventsSince(mark);
  ASSERT_EQ(since.size(), 2u);
  EXPECT_EQ(since[0].kind, Kind::Loop);
  EXPECT_EQ(since[1].kind, Kind::Pitch);
  // A mark older than what is kept gives what is kept.
  EXPECT_EQ(backend_.eventsSince(0).size(), capacity);
  EXPECT_TRUE(backend_.eventsSince(backend_.recordedEvents()).empty());
}

TEST_F(NullAudioBackendTest, ChangingTheClipStopsTheMainVoice) {
  std::unique_ptr<AudioSource> source = backend_.createSource();
  source->setClip(clipOf("BGM/a", 8000));
  source->play();
  source->playOneShot(clipOf("SE/b", 8000), 1);
  backend_.update(0.5);
  // The one-shot has played 0.5 s of its 1 s and must survive, since changing the clip ends just
  // the main voice.
  source->setClip(clipOf("BGM/c", 8000));
  EXPECT_DOUBLE_EQ(source->time(), 0);
  ASSERT_EQ(backend_.playing().size(), 1u);
  EXPECT_EQ(backend_.playing()[0].clip, "SE/b");
}

TEST(NullAudioBackendLifetimeTest, SourcesAndClipsMayOutliveTheBackend) {
  // Declared outside the block so that it outlives the backend.
  std::unique_ptr<AudioSource> source;
  {
    NullAudioBackend backend;
    source = backend.createSource();
    source->setClip(backend.decode("SE/x", testing::makeWav({})));
    source->play();
  }
  EXPECT_FALSE(source->isPlaying());  // the backend stopped it when it went
  // With the backend gone these calls have nothing to play on; the test passes if they return.
  source->play();
  source->stop();
}

}  // namespace
}  // namespace engine
