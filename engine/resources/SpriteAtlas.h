#pragma once
// A sprite atlas: named sprites in the order the atlas file lists them,
// either cells of one picture or whole pictures of their own (see
// docs/templates.md, "Sprite atlases").
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Sprite.h"

namespace engine {

class SpriteAtlas {
 public:
  explicit SpriteAtlas(std::string path) : path_(std::move(path)) {}

  const std::string& path() const { return path_; }
  const std::vector<std::shared_ptr<const Sprite>>& sprites() const { return sprites_; }
  size_t size() const { return sprites_.size(); }
  // The first sprite of that name, or nullptr.
  std::shared_ptr<const Sprite> find(std::string_view name) const;

  void add(std::shared_ptr<const Sprite> sprite) { sprites_.push_back(std::move(sprite)); }

 private:
  std::string path_;
  std::vector<std::shared_ptr<const Sprite>> sprites_;
};

}  // namespace engine
