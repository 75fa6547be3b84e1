/*
 * Holds what a parsed template can do: copy its set rect values onto a live rect, create itself
 * through the parser, and count its nodes.
 */
#include "engine/resources/Template.h"

#include <nlohmann/json.hpp>

#include "engine/resources/TemplateParser.h"

namespace engine {

void TemplateRect::applyTo(RectTransform& rect) const {
  // Stretching comes first so that anchors, position or size set beside it still win.
  if (stretch) rect.stretchToParent();
  if (anchorMin) rect.anchorMin = *anchorMin;
  if (anchorMax) rect.anchorMax = *anchorMax;
  if (pivot) rect.pivot = *pivot;
  if (position) rect.anchoredPosition = *position;
  if (positionZ) rect.positionZ = *positionZ;
  if (size) rect.sizeDelta = *size;
  if (rotation) rect.rotation = *rotation;
  if (scale) rect.scale = *scale;
}

Template::Template(std::string path, std::string file) : path_(std::move(path)), file_(std::move(file)) {}
// Defined here because the header only forward-declares the JSON type, which the owned document
// needs complete to be destroyed.
Template::~Template() = default;

std::shared_ptr<const Template> Template::parse(std::string path, std::string file, std::string_view text) {
  auto result = std::make_shared<Template>(std::move(path), std::move(file));
  TemplateParser parser(*result);
  // A failed parse drops the half-filled template; a good one is handed out as const.
  if (!parser.parse(text)) return nullptr;
  return result;
}

namespace {
size_t countNodes(const TemplateNode& node) {
  size_t count = 1;
  // A root with two children, one of which has a child, gives 1 + 1 + 2 = 4.
  for (const auto& child : node.children) count += countNodes(child);
  return count;
}
}  // namespace

size_t Template::nodeCount() const {
  size_t count = 0;
  for (const auto& root : roots_) count += countNodes(root);
  return count;
}

}  // namespace engine
