#pragma once
// Reads what the audio backends need to know about a sound file from its
// bytes: its kind, layout and exact length. WAV files are read from their
// RIFF chunks, Ogg Vorbis files from their page headers (the last granule
// position of a stream is its exact sample count); no samples are decoded.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

enum class SoundFileType { Wav, OggVorbis };

struct SoundFileInfo {
  SoundFileType type;
  int channels = 0;
  int rate = 0;              // samples per second (of the first stream of a chained Ogg)
  std::int64_t frames = 0;   // sample frames in the whole file
  double length = 0;         // seconds: frames / rate, summed over chained streams
};

// The kind is found from the bytes (RIFF/WAVE or OggS), not from a name.
// Gives nothing and sets `error` to a short reason when the bytes are not a
// readable WAV or Ogg Vorbis file.
std::optional<SoundFileInfo> readSoundFileInfo(std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace engine
