// The atlas reader over any text, against a small pack of real pictures
// (the resource fixtures' sheet, squares and SVG cards). Whatever it keeps
// must be sound: sprite names unique, every cell inside its picture.
#include <cstdlib>
#include <set>
#include <string>

#include "engine/resources/AtlasReader.h"
#include "engine/resources/ResourceStore.h"
#include "fuzz/support/FuzzSupport.h"

namespace {

struct AtlasPack {
  fuzzing::ScratchPack pack;
  engine::ResourceStore store{pack.root()};
  AtlasPack() {
    pack.copyFrom(fuzzing::sourcePath("tests/fixtures/resources/root"));
    store.setRoot(pack.root());
  }
};

void require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::quietLog();
  static AtlasPack atlasPack;
  engine::AtlasReader reader(atlasPack.store, "Fuzz/atlas", "Fuzz/atlas.atlas.json");
  std::shared_ptr<const engine::SpriteAtlas> atlas = reader.read(fuzzing::asText(data, size));
  if (atlas) {
    std::set<std::string> names;
    for (const auto& sprite : atlas->sprites()) {
      require(sprite != nullptr && names.insert(sprite->name).second);
      if (!sprite->picture) continue;
      const engine::Rect& r = sprite->region;
      require(r.x >= 0 && r.y >= 0 && r.w >= 0 && r.h >= 0);
      require(r.x + r.w <= static_cast<float>(sprite->picture->width()));
      require(r.y + r.h <= static_cast<float>(sprite->picture->height()));
    }
  }
  atlasPack.store.releaseUnused();
  return 0;
}
