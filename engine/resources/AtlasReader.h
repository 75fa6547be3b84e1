#pragma once
// Reads a sprite atlas file (PATH.atlas.json) into named sprites. Two forms,
// which may be combined (cells first, then sprites):
//
//   {"picture": "Game/ui_sheet",          // default: the atlas's own path
//    "cells": [{"name": "ok", "rect": [x, y, w, h]}, ...]}
//   {"sprites": ["chara/chara1/eye_1",    // named after the file: "eye_1"
//                {"name": "open", "picture": "chara/chara1/eye_2"}]}
//
// Cell rects are pixels of the picture, y down from its top-left corner.
// Each fault (a cell without a name, a rect outside the picture, a missing
// picture, a duplicate name) is one log line naming the file and the JSON
// location; that sprite is left out.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/resources/SpriteAtlas.h"

namespace engine {

class ResourceStore;

class AtlasReader {
 public:
  AtlasReader(ResourceStore& store, std::string path, std::string file)
      : store_(store), path_(std::move(path)), file_(std::move(file)) {}
  // Nullptr when the file is not JSON or its top level is not an object.
  std::shared_ptr<const SpriteAtlas> read(std::string_view text);

 private:
  void fault(std::string_view pointer, std::string_view problem) const;
  void readCells(SpriteAtlas& atlas, const nlohmann::json& document);
  void readSprites(SpriteAtlas& atlas, const nlohmann::json& document);
  void addUnique(SpriteAtlas& atlas, std::shared_ptr<const Sprite> sprite, std::string_view pointer);

  ResourceStore& store_;
  std::string path_;
  std::string file_;
};

}  // namespace engine
