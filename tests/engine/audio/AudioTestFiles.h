#pragma once
// Sound files for the audio tests: WAV files built in memory (a RIFF header,
// an optional extra chunk before the samples, silent sample data) and the
// Ogg fixtures of tests/fixtures/audio.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/AudioEvent.h"

namespace engine::testing {

// The clips started (played or shot once) from event `from` on, joined by
// ",": what a player heard since a mark.
inline std::string clipsStartedSince(const std::deque<AudioEvent>& events, std::size_t from) {
  std::string heard;
  for (std::size_t i = from; i < events.size(); ++i) {
    if (events[i].kind == AudioEvent::Kind::OneShot || events[i].kind == AudioEvent::Kind::Play) {
      heard += (heard.empty() ? "" : ",") + events[i].clip;
    }
  }
  return heard;
}

// A folder of test files below the temporary folder, removed with this
// object: held in a function-local static, it goes when the test process
// ends, so no run leaves it behind.
struct ScratchFolder {
  std::filesystem::path path;
  explicit ScratchFolder(std::filesystem::path folder) : path(std::move(folder)) {}
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

struct WavSpec {
  int channels = 1;
  int rate = 8000;
  int bitsPerSample = 16;
  std::uint32_t frames = 8000;
  int encoding = 1;                    // 1 PCM, 3 float, 2 ADPCM (unsupported)
  std::uint32_t extraChunkBytes = 0;   // a "LIST" chunk of this size before the data (odd sizes padded)
  std::uint32_t missingDataBytes = 0;  // bytes cut from the end of the data (a truncated file)
};

inline void putLe(std::vector<std::uint8_t>& out, std::uint32_t value, int width) {
  for (int i = 0; i < width; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

inline void putTag(std::vector<std::uint8_t>& out, std::string_view tag) {
  out.insert(out.end(), tag.begin(), tag.end());
}

inline std::vector<std::uint8_t> makeWav(const WavSpec& spec) {
  const std::uint32_t blockAlign = static_cast<std::uint32_t>(spec.channels * spec.bitsPerSample / 8);
  const std::uint32_t dataBytes = spec.frames * blockAlign;
  std::vector<std::uint8_t> out;
  putTag(out, "RIFF");
  putLe(out, 0, 4);  // patched below
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  putLe(out, 16, 4);
  putLe(out, static_cast<std::uint32_t>(spec.encoding), 2);
  putLe(out, static_cast<std::uint32_t>(spec.channels), 2);
  putLe(out, static_cast<std::uint32_t>(spec.rate), 4);
  putLe(out, static_cast<std::uint32_t>(spec.rate) * blockAlign, 4);
  putLe(out, blockAlign, 2);
  putLe(out, static_cast<std::uint32_t>(spec.bitsPerSample), 2);
  if (spec.extraChunkBytes > 0) {
    putTag(out, "LIST");
    putLe(out, spec.extraChunkBytes, 4);
    out.insert(out.end(), spec.extraChunkBytes + (spec.extraChunkBytes & 1), 'x');
  }
  putTag(out, "data");
  putLe(out, dataBytes, 4);
  out.insert(out.end(), dataBytes - spec.missingDataBytes, spec.bitsPerSample == 8 ? 0x80 : 0);
  const std::uint32_t riffBytes = static_cast<std::uint32_t>(out.size() - 8);
  for (int i = 0; i < 4; ++i) out[4 + i] = static_cast<std::uint8_t>(riffBytes >> (8 * i));
  return out;
}

// The bytes of a file in tests/fixtures/audio (empty when it is missing).
// A silent 8000 Hz mono WAV file of `frames` frames (creating its folder).
inline void writeSilentWav(const std::filesystem::path& file, std::uint32_t frames) {
  std::filesystem::create_directories(file.parent_path());
  WavSpec spec;
  spec.frames = frames;
  auto bytes = makeWav(spec);
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<std::uint8_t> readAudioFixture(const std::string& name) {
  std::ifstream in(std::filesystem::path(ASHWOOD_FIXTURES_DIR) / "audio" / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace engine::testing
