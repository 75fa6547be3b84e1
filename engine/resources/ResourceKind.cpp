/*
 * Maps each resource kind to its log name, its search extensions and the same extensions joined
 * for messages. The three switches and the tables are kept in step by hand, so a new kind or
 * extension has to be added in each of them.
 */
#include "engine/resources/ResourceKind.h"

#include <array>

namespace engine {

namespace {
// The order is the search order: with both a .tsv and a .txt present for one path, the .tsv is
// used.
constexpr std::array<std::string_view, 3> kTextExtensions{".tsv", ".csv", ".txt"};
constexpr std::array<std::string_view, 2> kSpriteExtensions{".png", ".svg"};
constexpr std::array<std::string_view, 1> kAtlasExtensions{".atlas.json"};
constexpr std::array<std::string_view, 1> kTemplateExtensions{".json"};
constexpr std::array<std::string_view, 2> kClipExtensions{".ogg", ".wav"};
}  // namespace

std::string_view resourceKindName(ResourceKind kind) {
  switch (kind) {
    case ResourceKind::Text: return "text";
    case ResourceKind::Sprite: return "sprite";
    case ResourceKind::Atlas: return "atlas";
    case ResourceKind::Template: return "template";
    case ResourceKind::Clip: return "sound clip";
  }
  return "resource";
}

std::span<const std::string_view> resourceExtensions(ResourceKind kind) {
  switch (kind) {
    case ResourceKind::Text: return kTextExtensions;
    case ResourceKind::Sprite: return kSpriteExtensions;
    case ResourceKind::Atlas: return kAtlasExtensions;
    case ResourceKind::Template: return kTemplateExtensions;
    case ResourceKind::Clip: return kClipExtensions;
  }
  // Reached only by a value outside the enumerators; the empty span makes a search loop run zero
  // times.
  return {};
}

std::string_view resourceExtensionList(ResourceKind kind) {
  switch (kind) {
    case ResourceKind::Text: return ".tsv, .csv or .txt";
    case ResourceKind::Sprite: return ".png or .svg";
    case ResourceKind::Atlas: return ".atlas.json";
    case ResourceKind::Template: return ".json";
    case ResourceKind::Clip: return ".ogg or .wav";
  }
  return "";
}

}  // namespace engine
