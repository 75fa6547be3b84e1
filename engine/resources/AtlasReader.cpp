/*
 * Turns the text of an atlas file into a SpriteAtlas, logging each fault it finds and carrying on
 * with the remaining entries. read parses the document, reports unknown keys and then runs
 * readCells before readSprites. Both hand their sprites to addUnique, so a cell wins over a sprite
 * entry of the same name. Pictures come from the store, and JSON pointers built along the way tell
 * the log where an entry stands.
 */
#include "engine/resources/AtlasReader.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonNumbers.h"
#include "engine/core/Log.h"
#include "engine/resources/JsonDocument.h"
#include "engine/resources/JsonLocation.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateParser.h"

namespace engine {

using nlohmann::json;

namespace {

constexpr std::string_view kChannel = "resources";

// Takes exactly four numbers and refuses a width or height of zero or less. A negative x or y
// still passes here and is caught by insidePicture.
std::optional<Rect> readCellRect(const json& value) {
  if (!value.is_array() || value.size() != 4) return std::nullopt;
  float v[4];
  for (size_t i = 0; i < 4; ++i) {
    auto number = jsonFloat(value[i]);
    if (!number) return std::nullopt;
    v[i] = *number;
  }
  if (v[2] <= 0 || v[3] <= 0) return std::nullopt;
  return Rect{v[0], v[1], v[2], v[3]};
}

// The far edges may touch the border: in a picture 64 wide, a cell at x = 48 with width 16 fits
// (48 + 16 = 64), while width 17 does not.
bool insidePicture(const Rect& cell, const PictureData& picture) {
  return cell.x >= 0 && cell.y >= 0 && cell.x + cell.w <= static_cast<float>(picture.width()) &&
         cell.y + cell.h <= static_cast<float>(picture.height());
}

}  // namespace

void AtlasReader::fault(std::string_view pointer, std::string_view problem) const {
  Log::error(kChannel, jsonLocation(file_, pointer) + ": " + std::string(problem));
}

std::shared_ptr<const SpriteAtlas> AtlasReader::read(std::string_view text) {
  auto parsed = parseJsonDocument(file_, text, kChannel);
  if (!parsed) return nullptr;
  // On a const json, operator[] does not insert a missing key but requires it to exist, so every
  // such lookup here must follow a contains check.
  const json document = std::move(*parsed);
  if (!document.is_object()) {
    fault("", "an atlas must be an object, not " + std::string(describeJsonType(document)));
    return nullptr;
  }
  auto atlas = std::make_shared<SpriteAtlas>(path_);
  for (const auto& [key, value] : document.items()) {
    // An unknown key is logged but does not stop the reading. Keys that start with an underscore
    // pass without a message.
    if (key != "picture" && key != "cells" && key != "sprites" && !key.starts_with('_')) {
      fault(jsonPointerAppend("", key), "unknown atlas key \"" + key + "\"");
    }
  }
  if (document.contains("cells")) readCells(*atlas, document);
  if (document.contains("sprites")) readSprites(*atlas, document);
  return atlas;
}

// Expects that "cells" exists, which read has checked. A fault in "picture" ends only this method;
// "sprites" is still read afterwards.
void AtlasReader::readCells(SpriteAtlas& atlas, const json& document) {
  const json& cells = document["cells"];
  if (!cells.is_array()) {
    fault("/cells", "\"cells\" must be an array of objects");
    return;
  }
  std::string picturePath = path_;
  if (auto it = document.find("picture"); it != document.end()) {
    if (!it->is_string()) {
      fault("/picture", "\"picture\" must be a resource path text");
      return;
    }
    picturePath = it->get<std::string>();
  }
  // Loaded once for the whole list: every cell is cut from this picture, so without it there is
  // nothing to make.
  auto whole = store_.loadSprite(picturePath, jsonLocation(file_, "/picture"));
  if (!whole) return;
  for (size_t i = 0; i < cells.size(); ++i) {
    std::string pointer = jsonPointerAppend("/cells", i);
    const json& cell = cells[i];
    // For a value that is not an object, name becomes end(). The test below checks in that order,
    // so name is dereferenced only when it points at a member.
    auto name = cell.is_object() ? cell.find("name") : cell.end();
    if (!cell.is_object() || name == cell.end() || !name->is_string()) {
      fault(pointer, "a cell must be an object with a \"name\" text");
      continue;
    }
    auto rectValue = cell.find("rect");
    auto rect = rectValue == cell.end() ? std::nullopt : readCellRect(*rectValue);
    if (!rect) {
      fault(jsonPointerAppend(pointer, "rect"), "a cell needs \"rect\": [x, y, width, height] with a positive size");
      continue;
    }
    if (!insidePicture(*rect, *whole->picture)) {
      fault(jsonPointerAppend(pointer, "rect"), "the cell lies outside the picture " + picturePath + " (" +
                                                    std::to_string(whole->picture->width()) + " x " +
                                                    std::to_string(whole->picture->height()) + ")");
      continue;
    }
    // A cell's sprite carries the atlas's own path, and its region selects its part of the picture
    // that all cells share.
    auto sprite = std::make_shared<Sprite>();
    sprite->path = path_;
    sprite->name = name->get<std::string>();
    sprite->picture = whole->picture;
    sprite->region = *rect;
    addUnique(atlas, std::move(sprite), pointer);
  }
}

void AtlasReader::readSprites(SpriteAtlas& atlas, const json& document) {
  const json& sprites = document["sprites"];
  if (!sprites.is_array()) {
    fault("/sprites", "\"sprites\" must be an array");
    return;
  }
  for (size_t i = 0; i < sprites.size(); ++i) {
    std::string pointer = jsonPointerAppend("/sprites", i);
    const json& entry = sprites[i];
    std::string picturePath;
    std::string name;
    if (entry.is_string()) {
      picturePath = entry.get<std::string>();
      name = resourceName(picturePath);
    } else if (entry.is_object() && entry.contains("picture") && entry["picture"].is_string()) {
      picturePath = entry["picture"].get<std::string>();
      // A "name" that is missing or not a text falls back to the name taken from the picture path,
      // without a message.
      name = entry.contains("name") && entry["name"].is_string() ? entry["name"].get<std::string>()
                                                                 : resourceName(picturePath);
    } else {
      fault(pointer, "a sprite entry is a picture path or {\"name\": ..., \"picture\": path}");
      continue;
    }
    auto picture = store_.loadSprite(picturePath, jsonLocation(file_, pointer));
    if (!picture) continue;
    // Copied before it is renamed, so the name given in this atlas does not alter the sprite the
    // store returned. Its path stays the picture's, unlike that of a cell.
    auto sprite = std::make_shared<Sprite>(*picture);
    sprite->name = std::move(name);
    addUnique(atlas, std::move(sprite), pointer);
  }
}

// The first sprite of a name stays, so order in the file matters; the pointer in the message is
// that of the later, dropped one.
void AtlasReader::addUnique(SpriteAtlas& atlas, std::shared_ptr<const Sprite> sprite, std::string_view pointer) {
  if (atlas.find(sprite->name)) {
    fault(pointer, "a second sprite named \"" + sprite->name + "\"; the first one is kept");
    return;
  }
  atlas.add(std::move(sprite));
}

}  // namespace engine
