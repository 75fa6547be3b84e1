/*
 * Checks that the type, channels, rate and frame count of a sound are read from its bytes, for WAV
 * and Ogg Vorbis, and that unusable bytes are refused. WAV input is built by makeWav and Ogg input
 * comes from fixture files. The good cases call readSoundFileInfo directly, while the bad ones go
 * through the backend's decode(), which knows the sound's name and so can be checked for the log
 * line that carries it.
 */
#include "engine/audio/SoundFileInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/AudioTestFiles.h"

namespace engine {
namespace {

using testing::makeWav;
using testing::readAudioFixture;
using testing::WavSpec;

// Takes a string_view so that a caller can pass an explicit length and keep zero bytes inside the
// text, as the bare RIFF header below needs.
std::vector<std::uint8_t> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

TEST(SoundFileInfoTest, WavLengthIsFramesOverRate) {
  struct Case {
    const char* what;
    WavSpec spec;
    // Kept apart from spec.frames because a truncated file holds fewer frames than its spec asks
    // for. With 4-byte stereo frames, 4000 bytes less 6 leave 3994, which is 998 whole frames.
    std::int64_t frames;
  };
  const std::vector<Case> cases = {
      {"mono 8-bit", {.channels = 1, .rate = 8000, .bitsPerSample = 8, .frames = 4000}, 4000},
      {"stereo 16-bit, odd frame count", {.channels = 2, .rate = 44100, .bitsPerSample = 16, .frames = 30001}, 30001},
      {"float samples", {.channels = 2, .rate = 48000, .bitsPerSample = 32, .frames = 4800, .encoding = 3}, 4800},
      {"odd-sized chunk before the data", {.frames = 1234, .extraChunkBytes = 7}, 1234},
      {"truncated data counts whole frames present", {.channels = 2, .frames = 1000, .missingDataBytes = 6}, 998},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    std::optional<SoundFileInfo> info = readSoundFileInfo(makeWav(c.spec), error);
    // Stops before the optional is read and prints the reader's reason.
    ASSERT_TRUE(info) << error;
    EXPECT_EQ(info->type, SoundFileType::Wav);
    EXPECT_EQ(info->channels, c.spec.channels);
    EXPECT_EQ(info->rate, c.spec.rate);
    EXPECT_EQ(info->frames, c.frames);
    EXPECT_DOUBLE_EQ(info->length, static_cast<double>(c.frames) / c.spec.rate);
  }
}

TEST(SoundFileInfoTest, OggVorbisLengthIsExact) {
  struct Case {
    const char* file;
    int channels;
    int rate;
    std::int64_t frames;
  };
  const std::vector<Case> cases = {{"tone_mono_22050_11025.ogg", 1, 22050, 11025},
                                   {"tone_stereo_44100_30001.ogg", 2, 44100, 30001}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::vector<std::uint8_t> bytes = readAudioFixture(c.file);
    ASSERT_FALSE(bytes.empty()) << "fixture missing (tests/fixtures/audio/make_ogg_fixtures.cpp makes it)";
    std::string error;
    std::optional<SoundFileInfo> info = readSoundFileInfo(bytes, error);
    ASSERT_TRUE(info) << error;
    EXPECT_EQ(info->type, SoundFileType::OggVorbis);
    EXPECT_EQ(info->channels, c.channels);
    EXPECT_EQ(info->rate, c.rate);
    EXPECT_EQ(info->frames, c.frames);
    EXPECT_DOUBLE_EQ(info->length, static_cast<double>(c.frames) / c.rate);
  }
}

TEST(SoundFileInfoTest, ChainedOggStreamsAddUpTheirLengthsAndTrailingBytesAreIgnored) {
  std::vector<std::uint8_t> chained = readAudioFixture("tone_mono_22050_11025.ogg");
  const std::vector<std::uint8_t> second = readAudioFixture("tone_stereo_44100_30001.ogg");
  ASSERT_FALSE(chained.empty() || second.empty());
  // Joins two complete streams with different rates and channel counts.
  chained.insert(chained.end(), second.begin(), second.end());
  const std::string_view tag = "TAG: not an Ogg page";
  chained.insert(chained.end(), tag.begin(), tag.end());
  std::string error;
  std::optional<SoundFileInfo> info = readSoundFileInfo(chained, error);
  ASSERT_TRUE(info) << error;
  EXPECT_EQ(info->frames, 11025 + 30001);
  // Each stream is timed at its own rate: 11025 / 22050 = 0.5 s plus 30001 / 44100 s. Dividing the
  // summed frames by one rate would give another length.
  EXPECT_DOUBLE_EQ(info->length, 0.5 + 30001.0 / 44100);
}

TEST(SoundFileInfoTest, UnreadableFilesAreRefusedWithOneLogLineNamingTheSound) {
  std::vector<std::uint8_t> noData = makeWav({});
  // 12 bytes of RIFF header plus a format chunk of 8 + 16 bytes make 36, so the cut falls just
  // before the data chunk.
  noData.resize(36);  // header and format chunk only
  const std::vector<std::uint8_t> ogg = readAudioFixture("tone_mono_22050_11025.ogg");
  // Guards the fixed offsets used below, which would run outside an empty or very short fixture.
  ASSERT_GT(ogg.size(), 100u);
  std::vector<std::uint8_t> oggCut(ogg.begin(), ogg.begin() + 60);
  std::vector<std::uint8_t> oggNotVorbis = ogg;
  const std::string_view opus = "OpusHead";  // the first packet of another codec
  // The first packet starts at byte 28 of the page, after 27 fixed header bytes and a segment
  // table of one byte.
  std::copy(opus.begin(), opus.end(), oggNotVorbis.begin() + 28);

  const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
      {"empty", {}},
      {"text", bytesOf("just some text, not a sound")},
      {"riff header only", bytesOf(std::string_view("RIFF\x04\0\0\0WAVE", 12))},
      {"no data chunk", noData},
      {"ADPCM", makeWav({.encoding = 2})},
      {"zero rate", makeWav({.rate = 0})},
      {"Ogg page that is cut off", oggCut},
      {"Ogg stream of another codec", oggNotVorbis},
      {"Ogg magic and garbage", bytesOf("OggS and then nothing that makes sense at all")},
  };
  NullAudioBackend backend;
  // Quiet mode does not stop the history from recording, so the marks below still work.
  Log::setQuiet(true);
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    const std::string name = std::string("SE/") + what;
    size_t mark = Log::historyMark();
    EXPECT_EQ(backend.decode(name, bytes), nullptr);
    // One refusal must give exactly one line; a second report of the same failure would break
    // this.
    EXPECT_EQ(Log::historyMark() - mark, 1u);
    EXPECT_TRUE(Log::containsSince(mark, "'" + name + "'"));
  }
  Log::setQuiet(false);
}

}  // namespace
}  // namespace engine
