/*
 * Finds the size of a PNG or SVG picture from its header alone, without decoding or rendering it.
 * decodePictureHeader picks the reader by extension and wraps the size in a PictureData. Input
 * that a reader cannot use gives an empty optional, which becomes a null result at the end.
 */
#include "engine/resources/PictureHeader.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace engine {

namespace {

// The caller must make sure that four bytes exist from `at` on. The most significant byte comes
// first: 00 00 05 00 is 5 * 256 = 1280.
uint32_t readBigEndian32(std::span<const uint8_t> bytes, size_t at) {
  return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) | (uint32_t{bytes[at + 2]} << 8) |
         uint32_t{bytes[at + 3]};
}

bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The value of attribute `name` inside one tag's text, or nothing.
std::optional<std::string_view> attribute(std::string_view tag, std::string_view name) {
  size_t at = 0;
  while ((at = tag.find(name, at)) != std::string_view::npos) {
    // The name must follow a space, so the "width" inside stroke-width="2" is not taken for the
    // attribute itself.
    bool startsWord = at > 0 && isSpace(tag[at - 1]);
    size_t after = at + name.size();
    while (after < tag.size() && isSpace(tag[after])) ++after;
    if (startsWord && after < tag.size() && tag[after] == '=') {
      ++after;
      while (after < tag.size() && isSpace(tag[after])) ++after;
      if (after < tag.size() && (tag[after] == '"' || tag[after] == '\'')) {
        char quote = tag[after];
        size_t end = tag.find(quote, after + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return tag.substr(after + 1, end - after - 1);
      }
    }
    at = after;
  }
  return std::nullopt;
}

// A length in user units ("1280", "1280px", "720.5"); other units are not
// sizes we can know without rendering.
std::optional<float> parseLength(std::string_view text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  // A bare "px" is left as it is and then fails as a number.
  if (text.size() > 2 && text.substr(text.size() - 2) == "px") text.remove_suffix(2);
  float value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must use up the whole text, so "100%" is refused at the "%". Writing the test as
  // !(value > 0) also refuses NaN.
  if (error != std::errc() || end != text.data() + text.size() || !(value > 0)) return std::nullopt;
  return value;
}

// Reads four numbers separated by spaces or commas and uses only the last two: "0 0 720.5 300"
// gives 721 x 300. Sizes are rounded up so that a fractional edge still fits.
std::optional<PictureSize> viewBoxSize(std::string_view box) {
  float values[4];
  int count = 0;
  const char* at = box.data();
  const char* end = box.data() + box.size();
  while (at < end && count < 4) {
    while (at < end && (isSpace(*at) || *at == ',')) ++at;
    if (at == end) break;
    auto [next, error] = std::from_chars(at, end, values[count]);
    if (error != std::errc()) return std::nullopt;
    ++count;
    at = next;
  }
  if (count != 4 || !(values[2] > 0) || !(values[3] > 0)) return std::nullopt;
  return PictureSize{static_cast<int>(std::ceil(values[2])), static_cast<int>(std::ceil(values[3]))};
}

}  // namespace

std::optional<PictureSize> readPngSize(std::span<const uint8_t> bytes) {
  static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // 8 bytes of signature, 4 of chunk length, 4 of chunk type and 4 each for width and height make
  // 24, so every read below stays in bounds.
  if (bytes.size() < 24) return std::nullopt;
  for (size_t i = 0; i < 8; ++i) {
    if (bytes[i] != kSignature[i]) return std::nullopt;
  }
  if (bytes[12] != 'I' || bytes[13] != 'H' || bytes[14] != 'D' || bytes[15] != 'R') return std::nullopt;
  uint32_t width = readBigEndian32(bytes, 16);
  uint32_t height = readBigEndian32(bytes, 20);
  // Larger values would not fit the int fields of PictureSize.
  if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) return std::nullopt;
  return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PictureSize> readSvgSize(std::string_view text) {
  size_t open = 0;
  while ((open = text.find("<svg", open)) != std::string_view::npos) {
    size_t after = open + 4;
    // The tag name has to end here; a longer name that merely begins with "svg" is skipped and the
    // search goes on behind it.
    if (after < text.size() && (isSpace(text[after]) || text[after] == '>')) break;
    open = after;
  }
  if (open == std::string_view::npos) return std::nullopt;
  size_t close = text.find('>', open);
  if (close == std::string_view::npos) return std::nullopt;
  std::string_view tag = text.substr(open, close - open);
  auto width = attribute(tag, "width");
  auto height = attribute(tag, "height");
  // Both lengths must be usable, otherwise the viewBox decides: width="100%" with viewBox="0 0 640
  // 480" gives 640 x 480.
  if (width && height) {
    auto w = parseLength(*width);
    auto h = parseLength(*height);
    if (w && h) return PictureSize{static_cast<int>(std::ceil(*w)), static_cast<int>(std::ceil(*h))};
  }
  if (auto box = attribute(tag, "viewBox")) return viewBoxSize(*box);
  return std::nullopt;
}

std::shared_ptr<PictureData> decodePictureHeader(std::string_view, std::span<const uint8_t> bytes,
                                                 std::string_view extension) {
  std::optional<PictureSize> size;
  // The extension is compared exactly, in lower case and without a dot; with any other, size stays
  // empty and the result is null.
  if (extension == "png") {
    size = readPngSize(bytes);
  } else if (extension == "svg") {
    size = readSvgSize(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  }
  if (!size) return nullptr;
  return std::make_shared<PictureData>(size->width, size->height);
}

}  // namespace engine
