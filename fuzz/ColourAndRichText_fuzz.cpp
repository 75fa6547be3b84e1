// The colour and rich-text parsers over any text. Plain text (markup off,
// or no "<" at all) is shown exactly as written; markup never shows more
// text than was written; a colour read from "#" digits keeps its alpha at
// full unless the text gives one.
#include <cstdlib>

#include "engine/core/Math.h"
#include "engine/ui/RichText.h"
#include "fuzz/support/FuzzSupport.h"

namespace {

void require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::quietLog();
  std::string_view text = fuzzing::asText(data, size);
  if (auto color = engine::parseHtmlColor(text)) {
    bool shortOrLongWithoutAlpha = text.size() == 4 || text.size() == 7;
    if (text.starts_with("#") && shortOrLongWithoutAlpha) require(color->a == 1.0f);
  }
  require(engine::parseRichText(text, false).visibleText() == text);
  std::string shown = engine::parseRichText(text, true).visibleText();
  require(shown.size() <= text.size());
  if (text.find('<') == std::string_view::npos) require(shown == text);
  return 0;
}
