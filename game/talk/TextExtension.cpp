#include "game/talk/TextExtension.h"

#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/Utf8.h"
#include "game/talk/TypeTextTokens.h"

namespace game {

namespace {

// The text up to its first `keep` visible characters, with the tags open
// there closed after the ellipsis so it takes the style of the text it
// follows.
std::string cutWithEllipsis(const std::string& text, size_t keep, bool richText) {
  TypeTextTokenOptions options;
  options.speedTags = false;
  options.bracketCodes = false;
  options.richText = richText;
  const std::vector<TypeTextToken> tokens = tokenizeTypeText(engine::decodeUtf8(text), options);
  std::u32string kept;
  OpenTagStack open;
  size_t visible = 0;
  for (const TypeTextToken& token : tokens) {
    if (token.type == TypeTextToken::Type::Character) {
      if (visible == keep) break;
      ++visible;
    }
    kept += token.text;
    open.apply(token);
  }
  return engine::encodeUtf8(kept) + TextExtension::kEllipsis + open.closers();
}

}  // namespace

void TextExtension::SetTextWithEllipsis(engine::Label& label, const std::string& text) {
  label.setText(text);
  size_t fit = label.charactersThatFit();
  size_t total = engine::countCodePoints(label.visibleText());
  if (fit >= total) return;
  size_t keep = fit > 0 ? fit - 1 : 0;
  label.setText(cutWithEllipsis(text, keep, label.richTextEnabled));
}

void TextExtension::SetAlpha(engine::Graphic& graphic, float alpha) { graphic.setAlpha(alpha); }

}  // namespace game
