#pragma once
// The picture decoder the store uses while no real one is installed
// (tests, tools, headless runs without the render module): it reads only
// the size of the picture, from a PNG's IHDR chunk or an SVG root's
// width/height (or viewBox), and yields PictureData without pixels.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "engine/resources/Sprite.h"

namespace engine {

struct PictureSize {
  int width = 0;
  int height = 0;
};

std::optional<PictureSize> readPngSize(std::span<const uint8_t> bytes);
std::optional<PictureSize> readSvgSize(std::string_view text);

// A PictureDecoder: PictureData of the size read from the header, or
// nullptr when the bytes are neither a PNG nor an SVG with a size.
std::shared_ptr<PictureData> decodePictureHeader(std::string_view name, std::span<const uint8_t> bytes,
                                                 std::string_view extension);

}  // namespace engine
