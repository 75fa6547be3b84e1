/*
 * Lays out rich text in a rectangle as lines of equally styled runs. Spans are flattened to one
 * glyph array with measured advances, line breaking cuts that array into index ranges, and each
 * range becomes a line with its width, baseline and runs. Alignment comes last, since it depends
 * on the height of the lines that were kept. Best fit repeats the whole process at different font
 * sizes and keeps the largest that fits.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <string_view>

#include "engine/ui/Utf8.h"

namespace engine {

namespace {

constexpr float kSlack = 0.01f;  // rounding room when comparing with the rectangle

// A character with its advance in its own font; style is an index into the GlyphStyle list, which
// has one entry per span.
struct Glyph {
  char32_t cp;
  size_t style;
  float advance;
};

struct GlyphStyle {
  FontStyle font;
  Color color;
  bool colorFromTag;
};

// Half-open glyph range. A line ended by a newline includes that newline, so the ranges cover the
// text without gaps.
struct LineRange {
  size_t begin;
  size_t end;
};

bool isSpace(char32_t cp) { return cp == U' ' || cp == U'\t' || cp == 0x3000; }

Color spanColor(const RichSpan& span, const Color& base) {
  if (!span.color) return base;
  // A colour tag replaces the label's colour; the label's alpha still
  // applies so that fading a label fades its coloured words too.
  return span.color->withAlpha(span.color->a * base.a);
}

void flatten(const RichText& text, const TextSettings& settings, int baseSize, FontMetrics& metrics,
             std::vector<Glyph>& glyphs, std::vector<GlyphStyle>& styles) {
  for (const RichSpan& span : text.spans) {
    // A size from a tag replaces baseSize, so best fit does not shrink or grow the words it
    // covers. Bold and italic add to the label's own setting.
    FontStyle font{span.size.value_or(baseSize), settings.bold || span.bold, settings.italic || span.italic};
    styles.push_back({font, spanColor(span, settings.color), span.color.has_value()});
    size_t style = styles.size() - 1;
    for (char32_t cp : decodeUtf8(span.text)) glyphs.push_back({cp, style, metrics.advance(cp, font)});
  }
}

// Closing marks, small kana and the prolonged sound mark: Japanese text never
// starts a line with them, they stay at the end of the line before.
bool mayNotStartLine(char32_t cp) {
  static constexpr std::u32string_view kMarks =
      U"、。，．・：；？！ー～」』）］｝〕〉》】〙〗゛゜ゝゞヽヾ々"
      U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
      U"！），．：；？］｝｣､｡,.:;!?)]}";
  return kMarks.find(cp) != std::u32string_view::npos;
}

// Opening brackets stay with the text they open.
bool mayNotEndLine(char32_t cp) {
  static constexpr std::u32string_view kOpeners = U"「『（［｛〔〈《【〘〖（［｛｢([{";
  return kOpeners.find(cp) != std::u32string_view::npos;
}

// Ellipses and dashes written as two marks ("……", "──") are one sign.
bool joinsItsRepeat(char32_t cp) { return cp == U'…' || cp == U'‥' || cp == U'—' || cp == U'―' || cp == U'─'; }

// Whether a line may break before glyph p.
bool breakAllowedBefore(const std::vector<Glyph>& glyphs, size_t p) {
  char32_t before = glyphs[p - 1].cp;
  char32_t at = glyphs[p].cp;
  if (isSpace(at)) return false;  // spaces hang at the end of a line
  if (mayNotStartLine(at) || mayNotEndLine(before) || (at == before && joinsItsRepeat(at))) return false;
  return isSpace(before) || breaksAnywhere(before) || breaksAnywhere(at);
}

// Where to cut a line that overflows at glyph `overflow`: the last place a
// break is allowed, else just before the overflowing glyph.
size_t findCut(const std::vector<Glyph>& glyphs, size_t lineStart, size_t overflow) {
  // Stops above lineStart, so the cut leaves at least one glyph on the line and breakLines moves
  // forward each time.
  for (size_t p = overflow; p > lineStart; --p) {
    if (breakAllowedBefore(glyphs, p)) return p;
  }
  return overflow;
}

// With advances of 10 and a width of 30, "ab cd" overflows at c; the cut falls after the space,
// giving the ranges 0..3 and 3..5. Empty text, or text ending in a newline, yields an empty last
// line.
std::vector<LineRange> breakLines(const std::vector<Glyph>& glyphs, float maxWidth, bool wrap) {
  std::vector<LineRange> lines;
  size_t lineStart = 0;
  float x = 0;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const Glyph& g = glyphs[i];
    if (g.cp == U'\n') {
      lines.push_back({lineStart, i + 1});
      lineStart = i + 1;
      x = 0;
      continue;
    }
    // A loop, because the glyphs carried over to the new line may still be too wide together with
    // this one. A glyph that starts a line is accepted at any width, and spaces may run past the
    // edge without forcing a break.
    while (wrap && i > lineStart && !isSpace(g.cp) && x + g.advance > maxWidth + kSlack) {
      size_t cut = findCut(glyphs, lineStart, i);
      lines.push_back({lineStart, cut});
      lineStart = cut;
      x = 0;
      // Glyphs between the cut and the current one have moved to the new line, so their advances
      // are counted again.
      for (size_t k = cut; k < i; ++k) x += glyphs[k].advance;
    }
    x += g.advance;
  }
  lines.push_back({lineStart, glyphs.size()});
  return lines;
}

float lineWidth(const std::vector<Glyph>& glyphs, LineRange range) {
  // Trailing spaces and the newline are left out, so they do not push centred or right-aligned
  // text to the left.
  size_t end = range.end;
  while (end > range.begin && (isSpace(glyphs[end - 1].cp) || glyphs[end - 1].cp == U'\n')) --end;
  float width = 0;
  for (size_t k = range.begin; k < end; ++k) width += glyphs[k].advance;
  return width;
}

// Starts a new run where the style index changes. Unlike lineWidth it keeps trailing spaces, so
// the runs together can be wider than the line's width; x is measured from the line's start.
std::vector<LaidRun> runsOf(const std::vector<Glyph>& glyphs, const std::vector<GlyphStyle>& styles, LineRange range,
                            FontMetrics& metrics) {
  std::vector<LaidRun> runs;
  float x = 0;
  size_t current = static_cast<size_t>(-1);
  for (size_t k = range.begin; k < range.end; ++k) {
    const Glyph& g = glyphs[k];
    if (g.cp == U'\n') continue;
    if (runs.empty() || g.style != current) {
      const GlyphStyle& s = styles[g.style];
      runs.push_back({"", s.font, s.color, s.colorFromTag, x, 0, metrics.ascent(s.font), metrics.height(s.font)});
      current = g.style;
    }
    appendUtf8(runs.back().text, g.cp);
    runs.back().width += g.advance;
    x += g.advance;
  }
  return runs;
}

// Of 40 units of free space, centred text gets 20 and right-aligned text 40. A line wider than the
// rectangle makes the space negative, so centred text sticks out on both sides.
float horizontalOffset(TextAnchor anchor, float space) {
  switch (anchor) {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter: return space / 2;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight: return space;
    default: return 0;
  }
}

float verticalOffset(TextAnchor anchor, float space) {
  switch (anchor) {
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight: return space / 2;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight: return space;
    default: return 0;
  }
}

TextLayout layoutAtSize(const RichText& text, const TextSettings& settings, int size, FontMetrics& metrics) {
  std::vector<Glyph> glyphs;
  std::vector<GlyphStyle> styles;
  flatten(text, settings, size, metrics, glyphs, styles);
  FontStyle baseFont{size, settings.bold, settings.italic};

  TextLayout layout;
  layout.fontSize = size;
  layout.totalChars = glyphs.size();
  float top = 0;
  bool fits = true;
  for (LineRange range : breakLines(glyphs, settings.size.x, settings.wordWrap)) {
    LaidLine line;
    line.firstChar = range.begin;
    line.charCount = range.end - range.begin;
    line.width = lineWidth(glyphs, range);
    // An empty line has no glyphs to measure and keeps the base font's height and ascent.
    line.height = metrics.lineHeight(baseFont);
    float ascent = metrics.ascent(baseFont);
    if (range.end > range.begin) {
      // The tallest font on the line sets its height and baseline, so small and large words share
      // one baseline.
      line.height = 0;
      ascent = 0;
      for (size_t k = range.begin; k < range.end; ++k) {
        const FontStyle& font = styles[glyphs[k].style].font;
        line.height = std::max(line.height, metrics.lineHeight(font));
        ascent = std::max(ascent, metrics.ascent(font));
      }
    }
    line.top = top;
    line.baseline = top + ascent;
    line.runs = runsOf(glyphs, styles, range, metrics);
    // Stays false after the first line that falls below the rectangle, so charsThatFit counts an
    // unbroken stretch from the start of the text.
    fits = fits && top + line.height <= settings.size.y + kSlack;
    if (fits) layout.charsThatFit += line.charCount;
    layout.preferredWidth = std::max(layout.preferredWidth, line.width);
    // Spacing stretches the step between lines but not the last line: two lines of height 20 with
    // spacing 1.5 have tops at 0 and 30 and a preferred height of 50. Lines dropped by truncation
    // still count here.
    layout.preferredHeight = top + line.height;
    float advance = line.height * settings.lineSpacing;
    if (fits || !settings.truncate) layout.lines.push_back(std::move(line));
    top += advance;
  }

  // Measured from the kept lines, so truncated text is aligned by what is shown.
  float blockHeight = layout.lines.empty() ? 0 : layout.lines.back().top + layout.lines.back().height;
  float dy = verticalOffset(settings.alignment, settings.size.y - blockHeight);
  for (LaidLine& line : layout.lines) {
    line.top += dy;
    line.baseline += dy;
    line.x = horizontalOffset(settings.alignment, settings.size.x - line.width);
  }
  return layout;
}

// The width needs its own check: with wrapping off, or for a single wide glyph, a line can pass
// the side of the rectangle while its height fits.
bool fitsWhole(const TextLayout& layout, const TextSettings& settings) {
  return layout.charsThatFit == layout.totalChars && layout.preferredWidth <= settings.size.x + kSlack;
}

}  // namespace

TextLayout layoutText(const RichText& text, const TextSettings& settings, FontMetrics& metrics) {
  if (!settings.bestFit) return layoutAtSize(text, settings, std::max(1, settings.fontSize), metrics);
  // A minSize above maxSize collapses the search to maxSize: 40 and 20 give low and high of 20.
  int low = std::max(1, std::min(settings.minSize, settings.maxSize));
  int high = std::max(low, settings.maxSize);
  // The largest size in [low, high] at which the whole text fits; the
  // smallest size when none does.
  TextLayout best = layoutAtSize(text, settings, low, metrics);
  if (!fitsWhole(best, settings)) return best;
  // A binary search that relies on smaller sizes fitting whenever a larger one does. Throughout,
  // best is the layout at low and is known to fit.
  while (low < high) {
    // Rounds up so that low = mid makes progress: for 10 and 11 it tries 11, where rounding down
    // would try 10 forever. From 10..40 it tries 25 first, then 17 if that fails.
    int mid = low + (high - low + 1) / 2;
    TextLayout attempt = layoutAtSize(text, settings, mid, metrics);
    if (fitsWhole(attempt, settings)) {
      low = mid;
      best = std::move(attempt);
    } else {
      high = mid - 1;
    }
  }
  return best;
}

}  // namespace engine
