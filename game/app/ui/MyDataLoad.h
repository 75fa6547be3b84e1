#pragma once
// Loads scene-object templates by resource path.
#include <memory>
#include <string_view>

namespace engine {
class Template;
}

namespace game {

class MyDataLoad {
 public:
  // The template at `path`; nullptr when the path is empty or the resource
  // there is not a template.
  static std::shared_ptr<const engine::Template> ResourcesLoad(std::string_view path);
};

}  // namespace game
