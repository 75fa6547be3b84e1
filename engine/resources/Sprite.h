#pragma once
// Pictures. The resource store loads the file and asks the render backend
// to decode it into PictureData (pixels the backend owns); a Sprite is a
// named region of a picture (the whole picture, or one cell of an atlas).
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class PictureData {
 public:
  PictureData(int width, int height) : width_(width), height_(height) {}
  virtual ~PictureData() = default;
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_;
  int height_;
};

struct Sprite {
  std::string path;   // resource path it was loaded from
  std::string name;   // its own name (the file name, or the atlas cell name)
  std::shared_ptr<PictureData> picture;
  Rect region;        // pixels of the picture, y down from the top-left
  Vec2 size() const { return {region.w, region.h}; }
};

// Decodes picture file bytes (extension "png" or "svg"); nullptr on failure.
using PictureDecoder =
    std::function<std::shared_ptr<PictureData>(std::string_view name, std::span<const uint8_t> bytes,
                                                std::string_view extension)>;

}  // namespace engine
