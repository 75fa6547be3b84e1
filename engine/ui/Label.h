#pragma once
// Text on the canvas: colour, size, bold/italic, best fit between a
// minimum and a maximum size, alignment, line spacing, word wrap inside the
// rect, "\n" line breaks and the rich-text subset of RichText.h. Layout is
// done on demand and cached until the text, a setting or the rect size
// changes; it measures through textMetrics(), which needs no window.
//
// An optional outline goes with each run to the renderer, which draws the
// run eight more times under itself, shifted around it in a circle (the
// axes and the diagonals) in the outline colour (see TextOutline).
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Label : public Graphic {
 public:
  std::string_view typeName() const override { return "Label"; }

  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }

  // The text as shown (tags removed) and its styled spans.
  std::string visibleText();
  const RichText& richText();

  // How many characters (code points, tags not counted, line breaks
  // counted) of the text fit the rect at the current size.
  size_t charactersThatFit();
  // The size used after best fit (the font size without it).
  int resolvedFontSize();
  // The width of the widest line and the height of all lines at the rect's
  // width (what the text needs, whether or not it fits).
  float preferredWidth();
  float preferredHeight();
  const TextLayout& layout();

  void populate(DrawList& out, const DrawContext& context) override;

  // The outline shows while its colour has some alpha and its distance is
  // not zero; the distance is in canvas units on each axis.
  void setOutline(const Color& color, Vec2 distance) {
    outlineColor = color;
    outlineDistance = distance;
  }
  void clearOutline() { outlineColor = Color::clear(); }
  bool hasOutline() const { return outlineColor.a > 0 && (outlineDistance.x != 0 || outlineDistance.y != 0); }

  // Settings; templates set them by name.
  int fontSize = 14;
  bool bold = false;
  bool italic = false;
  bool bestFit = false;
  int minSize = 10;
  int maxSize = 40;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1.0f;
  bool wordWrap = true;
  bool richTextEnabled = true;
  // Lines that do not fit the rect's height are dropped unless this is on.
  bool verticalOverflow = false;
  // No outline by default (a clear colour).
  Color outlineColor = Color::clear();
  Vec2 outlineDistance{1, 1};

 private:
  TextSettings currentSettings() const;

  std::string text_;
  // The cache: the inputs of the last parse and layout.
  std::string parsedText_;
  bool parsedMarkup_ = true;
  bool parsed_ = false;
  RichText rich_;
  bool laidOut_ = false;
  TextSettings laidSettings_;
  TextLayout layout_;
};

}  // namespace engine
