#include "engine/audio/SoundFileInfo.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace engine {

namespace {

bool startsWith(std::span<const std::uint8_t> bytes, size_t at, std::string_view tag) {
  return bytes.size() >= at + tag.size() && std::memcmp(bytes.data() + at, tag.data(), tag.size()) == 0;
}

std::uint32_t readLe(std::span<const std::uint8_t> bytes, size_t at, int width) {
  std::uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i) value = (value << 8) | bytes[at + i];
  return value;
}

// WAV encodings whose frames all take blockAlign bytes.
constexpr std::uint32_t kWavPcm = 1;
constexpr std::uint32_t kWavFloat = 3;
constexpr std::uint32_t kWavExtensible = 0xFFFE;

std::optional<SoundFileInfo> readWav(std::span<const std::uint8_t> bytes, std::string& error) {
  std::optional<SoundFileInfo> format;
  std::optional<std::uint64_t> dataBytes;
  std::uint32_t blockAlign = 0;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::uint64_t declared = readLe(bytes, at + 4, 4);
    const size_t body = at + 8;
    const std::uint64_t available = std::min<std::uint64_t>(declared, bytes.size() - body);
    if (startsWith(bytes, at, "fmt ") && available >= 16) {
      const std::uint32_t encoding = readLe(bytes, body, 2);
      if (encoding != kWavPcm && encoding != kWavFloat && encoding != kWavExtensible) {
        error = "unsupported WAV encoding " + std::to_string(encoding);
        return std::nullopt;
      }
      format = SoundFileInfo{SoundFileType::Wav, static_cast<int>(readLe(bytes, body + 2, 2)),
                             static_cast<int>(readLe(bytes, body + 4, 4)), 0, 0};
      blockAlign = readLe(bytes, body + 12, 2);
    } else if (startsWith(bytes, at, "data")) {
      // A truncated file (or a streaming header's size) counts what is there.
      dataBytes = available;
    }
    at = body + declared + (declared & 1);  // chunks are padded to even sizes
  }
  if (!format) {
    error = "WAV file without a format chunk";
    return std::nullopt;
  }
  if (!dataBytes) {
    error = "WAV file without a data chunk";
    return std::nullopt;
  }
  if (format->channels <= 0 || format->rate <= 0 || blockAlign == 0) {
    error = "WAV format chunk with zero channels, rate or frame size";
    return std::nullopt;
  }
  format->frames = static_cast<std::int64_t>(*dataBytes / blockAlign);
  format->length = static_cast<double>(format->frames) / format->rate;
  return format;
}

// libvorbisfile reads through these callbacks from memory.
struct MemoryReader {
  std::span<const std::uint8_t> bytes;
  size_t position = 0;
};

size_t readMemory(void* into, size_t size, size_t count, void* source) {
  auto* reader = static_cast<MemoryReader*>(source);
  if (size == 0) return 0;
  const size_t items = std::min(count, (reader->bytes.size() - reader->position) / size);
  std::memcpy(into, reader->bytes.data() + reader->position, items * size);
  reader->position += items * size;
  return items;
}

int seekMemory(void* source, ogg_int64_t offset, int whence) {
  auto* reader = static_cast<MemoryReader*>(source);
  const ogg_int64_t size = static_cast<ogg_int64_t>(reader->bytes.size());
  ogg_int64_t base = whence == SEEK_CUR ? static_cast<ogg_int64_t>(reader->position)
                     : whence == SEEK_END ? size
                                          : 0;
  if (base + offset < 0 || base + offset > size) return -1;
  reader->position = static_cast<size_t>(base + offset);
  return 0;
}

long tellMemory(void* source) { return static_cast<long>(static_cast<MemoryReader*>(source)->position); }

std::optional<SoundFileInfo> readOggVorbis(std::span<const std::uint8_t> bytes, std::string& error) {
  MemoryReader reader{bytes};
  const ov_callbacks callbacks{readMemory, seekMemory, nullptr, tellMemory};
  OggVorbis_File file;
  if (int code = ov_open_callbacks(&reader, &file, nullptr, 0, callbacks); code < 0) {
    error = "not a readable Ogg Vorbis stream (libvorbisfile code " + std::to_string(code) + ")";
    return std::nullopt;
  }
  SoundFileInfo info{SoundFileType::OggVorbis};
  const vorbis_info* first = ov_info(&file, 0);
  info.channels = first ? first->channels : 0;
  info.rate = first ? static_cast<int>(first->rate) : 0;
  bool readable = info.rate > 0;
  for (long link = 0; readable && link < ov_streams(&file); ++link) {
    const ogg_int64_t frames = ov_pcm_total(&file, static_cast<int>(link));
    const vorbis_info* stream = ov_info(&file, static_cast<int>(link));
    readable = frames >= 0 && stream && stream->rate > 0;
    if (readable) {
      info.frames += frames;
      info.length += static_cast<double>(frames) / static_cast<double>(stream->rate);
    }
  }
  ov_clear(&file);
  if (!readable) {
    error = "Ogg Vorbis stream without a readable length";
    return std::nullopt;
  }
  return info;
}

}  // namespace

std::optional<SoundFileInfo> readSoundFileInfo(std::span<const std::uint8_t> bytes, std::string& error) {
  if (startsWith(bytes, 0, "RIFF") && startsWith(bytes, 8, "WAVE")) return readWav(bytes, error);
  if (startsWith(bytes, 0, "OggS")) return readOggVorbis(bytes, error);
  error = "not a WAV or Ogg Vorbis file";
  return std::nullopt;
}

}  // namespace engine
