#pragma once
// The kinds of resource the store loads, and the file extensions searched
// for each kind, in order: the first existing file wins.
#include <span>
#include <string_view>

namespace engine {

enum class ResourceKind { Text, Sprite, Atlas, Template, Clip };

// "text", "sprite", "atlas", "template", "sound clip" (for log lines).
std::string_view resourceKindName(ResourceKind kind);
// ".tsv .csv .txt", ".png .svg", ".atlas.json", ".json", ".ogg .wav".
std::span<const std::string_view> resourceExtensions(ResourceKind kind);
// The extensions joined for log lines: ".tsv, .csv or .txt".
std::string_view resourceExtensionList(ResourceKind kind);

}  // namespace engine
