/*
 * Turns a label's text into positioned text runs in two cached stages: richText() parses the
 * markup, and layout() arranges the result in the object's rect. Both compare their current inputs
 * with those of the last run, so setters and direct writes to the public settings need no dirty
 * flag. The size and width queries and populate() all go through layout(), and so share one
 * result.
 */
#include "engine/ui/Label.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {

// A field added to TextSettings must be compared here too, or changing it alone would leave the
// old layout in use.
bool sameSettings(const TextSettings& a, const TextSettings& b) {
  return a.size == b.size && a.fontSize == b.fontSize && a.bold == b.bold && a.italic == b.italic &&
         a.color == b.color && a.alignment == b.alignment && a.lineSpacing == b.lineSpacing &&
         a.wordWrap == b.wordWrap && a.truncate == b.truncate && a.bestFit == b.bestFit && a.minSize == b.minSize &&
         a.maxSize == b.maxSize;
}

}  // namespace

const RichText& Label::richText() {
  if (!parsed_ || parsedText_ != text_ || parsedMarkup_ != richTextEnabled) {
    rich_ = parseRichText(text_, richTextEnabled);
    parsedText_ = text_;
    parsedMarkup_ = richTextEnabled;
    parsed_ = true;
    // A new parse makes the layout stale even when no setting changed.
    laidOut_ = false;
  }
  return rich_;
}

std::string Label::visibleText() { return richText().visibleText(); }

TextSettings Label::currentSettings() const {
  TextSettings s;
  s.size = gameObject().size();
  s.fontSize = fontSize;
  s.bold = bold;
  s.italic = italic;
  // Colours are applied when drawing; layout keeps only the tag colours
  // (with their own alpha).
  s.color = Color::white();
  // Colour stays out of the compared settings, so fading or tinting a label does not lay it out
  // again.
  s.alignment = alignment;
  s.lineSpacing = lineSpacing;
  s.wordWrap = wordWrap;
  s.truncate = !verticalOverflow;
  s.bestFit = bestFit;
  s.minSize = minSize;
  s.maxSize = maxSize;
  return s;
}

const TextLayout& Label::layout() {
  // This must come before the laidOut_ test, because a new parse clears that flag.
  const RichText& rich = richText();
  TextSettings settings = currentSettings();
  if (!laidOut_ || !sameSettings(settings, laidSettings_)) {
    layout_ = layoutText(rich, settings, textMetrics());
    laidSettings_ = settings;
    laidOut_ = true;
  }
  return layout_;
}

size_t Label::charactersThatFit() { return layout().charsThatFit; }
int Label::resolvedFontSize() { return layout().fontSize; }
float Label::preferredWidth() { return layout().preferredWidth; }
float Label::preferredHeight() { return layout().preferredHeight; }

void Label::populate(DrawList& out, const DrawContext& context) {
  Color base = drawColor(context.groupAlpha);
  if (base.a <= 0) return;
  const TextLayout& laid = layout();
  Rect rect = gameObject().localRect();
  Affine2 toCanvas = gameObject().worldMatrix();
  float top = rect.y + rect.h;
  std::optional<TextOutline> outline;
  if (hasOutline()) outline = TextOutline{outlineColor, outlineDistance};
  for (const LaidLine& line : laid.lines) {
    for (const LaidRun& run : line.runs) {
      if (run.text.empty()) continue;
      // A colour tag replaces the label's colour; the tint and every
      // alpha still multiply in, so fades and pressed tints reach it.
      Color color = base;
      // The alpha comes from base, which already holds the label, tint and group alphas: a tag
      // alpha of 0.5 with a base alpha of 0.4 gives 0.2.
      if (run.colorFromTag) {
        Color t = tint();
        color = {run.color.r * t.r, run.color.g * t.g, run.color.b * t.b, run.color.a * base.a};
      }
      if (color.a <= 0) continue;
      TextDraw draw;
      draw.text = run.text;
      draw.font = run.font;
      draw.color = color;
      draw.toCanvas = toCanvas;
      // Layout measures the baseline down from the rect's top, while local y points up: with top
      // 20, baseline 15 and ascent 12, the run's top edge is at 20 - (15 - 12) = 17.
      draw.topLeft = {rect.x + line.x + run.x, top - (line.baseline - run.ascent)};
      draw.width = run.width;
      draw.height = run.height;
      draw.outline = outline;
      DrawItem item = newItem(context);
      item.text = std::move(draw);
      out.push_back(std::move(item));
    }
  }
}

}  // namespace engine
