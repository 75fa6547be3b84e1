#pragma once
// Lays styled text out in a rectangle: line breaks at "\n", word wrap at
// spaces (and between any two CJK characters), line spacing, alignment,
// best fit, and the count of characters (code points) that fit.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextMetrics.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct TextSettings {
  Vec2 size{100, 30};  // the rectangle
  int fontSize = 14;
  bool bold = false;
  bool italic = false;
  Color color = Color::white();
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1.0f;
  bool wordWrap = true;
  // Lines below the rectangle are dropped (true) or drawn anyway.
  bool truncate = true;
  bool bestFit = false;
  int minSize = 10;
  int maxSize = 40;
};

// A run of characters of one style on one line.
struct LaidRun {
  std::string text;  // UTF-8
  FontStyle font;
  Color color;
  bool colorFromTag = false;  // the colour came from a <color> tag
  float x = 0;       // from the rectangle's left edge
  float width = 0;
  float ascent = 0;
  float height = 0;
};

struct LaidLine {
  std::vector<LaidRun> runs;
  float x = 0;         // the aligned left edge, from the rectangle's left
  float top = 0;       // from the rectangle's top, downwards
  float baseline = 0;  // from the rectangle's top, downwards
  float width = 0;     // without trailing spaces
  float height = 0;
  size_t firstChar = 0;
  size_t charCount = 0;  // code points, the line break included
};

struct TextLayout {
  std::vector<LaidLine> lines;  // the lines that are drawn
  int fontSize = 14;            // the size used (after best fit)
  size_t totalChars = 0;        // code points of the visible text
  size_t charsThatFit = 0;      // code points on the lines inside the rectangle
  float preferredWidth = 0;     // the widest line
  float preferredHeight = 0;    // the height of every line
};

TextLayout layoutText(const RichText& text, const TextSettings& settings, FontMetrics& metrics);

}  // namespace engine
