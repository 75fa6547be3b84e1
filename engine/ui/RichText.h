#pragma once
// The rich-text subset labels understand:
//   <b>...</b>  <i>...</i>  <size=N>...</size>  <color=VALUE>...</color>
// where VALUE is "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name
// (see parseHtmlColor). Tags nest; a closing tag ends the nearest open tag
// of its kind. Anything that is not a well-formed, matched tag (an unknown
// tag, a bad value, an open tag never closed, a stray closing tag) is shown
// as plain text, as authors of rich text expect from this markup.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct RichSpan {
  std::string text;  // UTF-8, without tags
  bool bold = false;
  bool italic = false;
  std::optional<int> size;     // absolute size from <size=N>
  std::optional<Color> color;  // from <color=...>
  bool sameStyle(const RichSpan& other) const {
    return bold == other.bold && italic == other.italic && size == other.size && color == other.color;
  }
};

struct RichText {
  std::vector<RichSpan> spans;
  // The text as shown: every span's text in order.
  std::string visibleText() const;
};

// With `markup` off the whole text is one plain span.
RichText parseRichText(std::string_view text, bool markup = true);

}  // namespace engine
