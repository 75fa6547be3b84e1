#include "engine/audio/SoundFileInfo.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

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

std::uint64_t readLe64(std::span<const std::uint8_t> bytes, size_t at) {
  return static_cast<std::uint64_t>(readLe(bytes, at, 4)) | static_cast<std::uint64_t>(readLe(bytes, at + 4, 4)) << 32;
}

// One logical stream of an Ogg file; a chained file has several in a row.
struct OggLink {
  std::uint32_t serial;
  int channels;
  int rate;
  std::int64_t lastGranule = 0;
  bool ended = false;
};

constexpr size_t kOggPageHeader = 27;
constexpr std::uint8_t kOggBeginsStream = 0x02;
constexpr std::uint8_t kOggEndsStream = 0x04;
constexpr std::uint64_t kOggNoGranule = ~std::uint64_t{0};

// The Vorbis identification header, the first packet of a stream: type 1,
// "vorbis", a 32-bit version, the channel count and the sample rate.
bool readVorbisIdentification(std::span<const std::uint8_t> bytes, size_t at, size_t size, OggLink& link) {
  if (size < 16 || bytes[at] != 1 || !startsWith(bytes, at + 1, "vorbis")) return false;
  link.channels = bytes[at + 11];
  link.rate = static_cast<int>(readLe(bytes, at + 12, 4));
  return link.channels > 0 && link.rate > 0;
}

// The length of an Ogg Vorbis file from its page headers: the granule
// position of a stream's last page is its sample count (streams start at
// 0, as encoders write them), the rate comes from its identification header.
std::optional<SoundFileInfo> readOggVorbis(std::span<const std::uint8_t> bytes, std::string& error) {
  std::vector<OggLink> links;
  size_t at = 0;
  while (at < bytes.size()) {
    // Whatever follows a finished stream and is no page (a tag, say) is ignored.
    if (!links.empty() && links.back().ended && !startsWith(bytes, at, "OggS")) break;
    if (!startsWith(bytes, at, "OggS") || at + kOggPageHeader > bytes.size() ||
        at + kOggPageHeader + bytes[at + 26] > bytes.size()) {
      error = "broken Ogg page at byte " + std::to_string(at);
      return std::nullopt;
    }
    const std::uint8_t flags = bytes[at + 5];
    const std::uint64_t granule = readLe64(bytes, at + 6);
    const std::uint32_t serial = readLe(bytes, at + 14, 4);
    const size_t segments = bytes[at + 26];
    size_t bodySize = 0;
    for (size_t i = 0; i < segments; ++i) bodySize += bytes[at + kOggPageHeader + i];
    const size_t body = at + kOggPageHeader + segments;
    if (body + bodySize > bytes.size()) {
      error = "broken Ogg page at byte " + std::to_string(at);
      return std::nullopt;
    }
    if (flags & kOggBeginsStream) {
      if (!links.empty() && !links.back().ended) {
        error = "Ogg file with interleaved streams";
        return std::nullopt;
      }
      OggLink link{serial, 0, 0};
      if (!readVorbisIdentification(bytes, body, bodySize, link)) {
        error = "Ogg stream that is not Vorbis";
        return std::nullopt;
      }
      links.push_back(link);
    } else if (links.empty() || links.back().serial != serial || links.back().ended) {
      error = "Ogg file with interleaved streams";
      return std::nullopt;
    }
    if (granule != kOggNoGranule) links.back().lastGranule = static_cast<std::int64_t>(granule);
    if (flags & kOggEndsStream) links.back().ended = true;
    at = body + bodySize;
  }
  if (links.empty()) {
    error = "Ogg file without a stream";
    return std::nullopt;
  }
  SoundFileInfo info{SoundFileType::OggVorbis, links.front().channels, links.front().rate, 0, 0};
  for (const OggLink& link : links) {
    info.frames += link.lastGranule;
    info.length += static_cast<double>(link.lastGranule) / link.rate;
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
