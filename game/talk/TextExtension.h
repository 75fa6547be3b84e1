#pragma once
// Label operations: text cut to fit with an ellipsis, and alpha.
#include <string>

namespace engine {
class Graphic;
class Label;
}

namespace game {

class TextExtension {
 public:
  // Lays `text` out in the label's rectangle; when fewer characters are
  // visible than the text has, keeps one less than the visible count and
  // appends "...". Characters are code points; rich-text tags count for
  // nothing and stay well-formed.
  static void SetTextWithEllipsis(engine::Label& label, const std::string& text);
  // Keeps the colour and sets its alpha.
  static void SetAlpha(engine::Graphic& graphic, float alpha);

  static constexpr const char* kEllipsis = "...";
};

}  // namespace game
