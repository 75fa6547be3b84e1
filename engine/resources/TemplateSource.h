#pragma once
// The record a template leaves on the roots it makes (an instantiated
// template's root, each nested template's root, each root of a scene file):
// which template the object came from and the node that describes it, so
// that game code can make another copy (instantiateCopy in Instantiate.h).
// The record holds the file, which therefore stays cached while any object
// made from it lives.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

class Template;
struct TemplateNode;

class TemplateSource : public Component {
 public:
  std::string_view typeName() const override { return "TemplateSource"; }

  // The template path the object was made from ("Common/Button",
  // "scenes/Title").
  const std::string& templatePath() const { return path_; }
  // The file holding the node (for a nested template: the file that
  // references it, whose overrides belong to the copy), and the node.
  const std::shared_ptr<const Template>& file() const { return file_; }
  const TemplateNode* node() const { return node_; }

  void record(std::string path, std::shared_ptr<const Template> file, const TemplateNode* node) {
    path_ = std::move(path);
    file_ = std::move(file);
    node_ = node;
  }

 private:
  std::string path_;
  std::shared_ptr<const Template> file_;
  const TemplateNode* node_ = nullptr;
};

}  // namespace engine
