/*
 * Converts colours between HTML text and float channels, and inverts affine matrices. Parsing goes
 * by the first character: text without a leading # is looked up by name, the rest is read as hex
 * digits whose count picks the layout.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace engine {

namespace {

int hexDigit(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

struct NamedColor {
  std::string_view name;
  uint32_t rgb;
};

// Names must be lower case here, because the lookup lowers the given text first. No alpha is
// stored, so named colours come out opaque.
constexpr NamedColor kNamedColors[] = {
    {"red", 0xFF0000},     {"cyan", 0x00FFFF},      {"blue", 0x0000FF},  {"darkblue", 0x0000A0},
    {"lightblue", 0xADD8E6}, {"purple", 0x800080},  {"yellow", 0xFFFF00}, {"lime", 0x00FF00},
    {"fuchsia", 0xFF00FF}, {"white", 0xFFFFFF},     {"silver", 0xC0C0C0}, {"grey", 0x808080},
    {"black", 0x000000},   {"orange", 0xFFA500},    {"brown", 0xA52A2A},  {"maroon", 0x800000},
    {"green", 0x008000},   {"olive", 0x808000},     {"navy", 0x000080},   {"teal", 0x008080},
    {"aqua", 0x00FFFF},    {"magenta", 0xFF00FF},
};

}  // namespace

std::optional<Color> parseHtmlColor(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text[0] != '#') {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    for (const auto& named : kNamedColors) {
      if (named.name == lower) {
        return Color::rgba8((named.rgb >> 16) & 0xFF, (named.rgb >> 8) & 0xFF, named.rgb & 0xFF);
      }
    }
    return std::nullopt;
  }
  std::string_view digits = text.substr(1);
  int values[8];
  // Stops at 8 to stay inside values; longer text falls to the default case below and is refused.
  for (size_t i = 0; i < digits.size() && i < 8; ++i) {
    values[i] = hexDigit(digits[i]);
    if (values[i] < 0) return std::nullopt;
  }
  switch (digits.size()) {
    case 3:
    case 4: {
      int channel[4] = {0, 0, 0, 255};
      // Doubles the digit: 8 becomes 136, the same as 88 in hex, and F becomes 255. Without a
      // fourth digit alpha stays 255.
      for (size_t i = 0; i < digits.size(); ++i) channel[i] = values[i] * 17;
      return Color::rgba8(channel[0], channel[1], channel[2], channel[3]);
    }
    case 6:
    case 8: {
      int channel[4] = {0, 0, 0, 255};
      for (size_t i = 0; i < digits.size() / 2; ++i) channel[i] = values[2 * i] * 16 + values[2 * i + 1];
      return Color::rgba8(channel[0], channel[1], channel[2], channel[3]);
    }
    default:
      return std::nullopt;
  }
}

std::string toHtmlColor(const Color& c) {
  // The clamp keeps each channel to two hex digits, so the text fits the buffer: #, eight digits
  // and the terminator. 0.5 gives 127.5, rounded to 128, printed as 80.
  auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  char buffer[10];
  std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  return buffer;
}

std::optional<Affine2> Affine2::inverse() const {
  float det = determinant();
  // Also refuses nearly flat matrices, whose reciprocal would be huge.
  if (std::fabs(det) < 1e-12f) return std::nullopt;
  float inv = 1.0f / det;
  Affine2 r;
  r.a = d * inv;
  r.b = -b * inv;
  r.c = -c * inv;
  r.d = a * inv;
  // Uses the inverted linear part, so it must follow it. Scale 2 with tx 10 gives a 0.5 and tx -5:
  // 3 maps to 16, and back to 3.
  r.tx = -(r.a * tx + r.b * ty);
  r.ty = -(r.c * tx + r.d * ty);
  return r;
}

}  // namespace engine
