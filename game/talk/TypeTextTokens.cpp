/*
 * Turns text into an ordered run of tokens and tracks which styles are open at any point of it.
 * tokenizeTypeText asks readToken at each position: a recognised tag is consumed whole, and
 * anything else becomes a token of one character, so the tokens' texts joined together give the
 * input back. Feeding the tokens in order to an OpenTagStack lets a caller cut the text anywhere
 * and append the closers it still needs.
 */
#include "game/talk/TypeTextTokens.h"

#include <charconv>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/ui/Utf8.h"

namespace game {

namespace {

constexpr std::u32string_view kSpeedTag = U"[speed=";
constexpr size_t kBracketCodeLength = 8;

std::optional<double> parseWholeNumber(std::u32string_view value) {
  std::string bytes = engine::encodeUtf8(value);
  double number = 0;
  auto [end, ec] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), number);
  // The whole value must be one finite number: "12" passes, while an empty value, "12px" and "inf"
  // do not.
  if (bytes.empty() || ec != std::errc() || end != bytes.data() + bytes.size() || !std::isfinite(number)) {
    return std::nullopt;
  }
  return number;
}

// "[speed=" up to and including the next "]", or to the end of the text.
TypeTextToken readSpeedTag(std::u32string_view text, size_t at) {
  size_t valueStart = at + kSpeedTag.size();
  size_t close = text.find(U']', valueStart);
  // For "[speed=0.1]" at position 0 the value starts at 7, close is 10 and end is 11.
  size_t end = close == std::u32string_view::npos ? text.size() : close + 1;
  size_t valueEnd = close == std::u32string_view::npos ? text.size() : close;
  TypeTextToken token;
  token.type = TypeTextToken::Type::SpeedTag;
  token.text = text.substr(at, end - at);
  // Zero and negative numbers are accepted; the typewriter's DelayAfterCharacter raises a negative
  // delay to zero.
  if (auto number = parseWholeNumber(text.substr(valueStart, valueEnd - valueStart))) {
    token.speed = static_cast<float>(*number);
  }
  return token;
}

// A size must be above zero, so "<size=0>" is no tag and its characters are typed as text.
bool validTagValue(TypeTextTagKind kind, std::u32string_view value) {
  if (kind == TypeTextTagKind::Color) return engine::parseHtmlColor(engine::encodeUtf8(value)).has_value();
  auto number = parseWholeNumber(value);
  return number && *number > 0;
}

// "<size=N>" or "<color=VALUE>" with a value the label understands.
std::optional<TypeTextToken> readValueTag(std::u32string_view text, size_t at) {
  struct Named {
    std::u32string_view prefix;
    TypeTextTagKind kind;
  };
  static constexpr Named kTags[] = {{U"<size=", TypeTextTagKind::Size}, {U"<color=", TypeTextTagKind::Color}};
  for (const Named& tag : kTags) {
    if (!text.substr(at).starts_with(tag.prefix)) continue;
    size_t valueStart = at + tag.prefix.size();
    size_t close = text.find(U'>', valueStart);
    // The two prefixes exclude each other, so a failure here is final and the other tag need not
    // be tried.
    if (close == std::u32string_view::npos) return std::nullopt;
    if (!validTagValue(tag.kind, text.substr(valueStart, close - valueStart))) return std::nullopt;
    TypeTextToken token;
    token.type = TypeTextToken::Type::OpenTag;
    token.kind = tag.kind;
    token.text = text.substr(at, close + 1 - at);
    return token;
  }
  return std::nullopt;
}

TypeTextTagKind kindOf(std::u32string_view name) {
  if (name == U"b") return TypeTextTagKind::Bold;
  if (name == U"i") return TypeTextTagKind::Italic;
  if (name == U"size") return TypeTextTagKind::Size;
  // Every name not tested above ends up as Color, so a name added to the symbol arrays needs its
  // own case here.
  return TypeTextTagKind::Color;
}

// "<" + name + ">" or "</" + name + ">" at `at`.
bool tagAt(std::u32string_view text, size_t at, std::u32string_view opening, std::u32string_view name) {
  // The order of the tests matters: the first proves that the second substr starts inside the text
  // or at its end, since a start beyond the end throws, and the length test guards the index after
  // it.
  return text.substr(at).starts_with(opening) && text.substr(at + opening.size()).starts_with(name) &&
         at + opening.size() + name.size() < text.size() && text[at + opening.size() + name.size()] == U'>';
}

TypeTextToken plainTag(TypeTextToken::Type type, std::u32string_view name, std::u32string_view written) {
  TypeTextToken token;
  token.type = type;
  token.kind = kindOf(name);
  token.text = written;
  return token;
}

// "<b>", "<i>" and the four closing tags.
std::optional<TypeTextToken> readPlainTag(std::u32string_view text, size_t at) {
  for (std::u32string_view name : _uguiSymbols) {
    if (tagAt(text, at, U"<", name)) {
      // The 2 counts "<" and ">", giving 3 for "<b>"; closing tags add 3 for the slash as well,
      // giving 7 for "</size>".
      return plainTag(TypeTextToken::Type::OpenTag, name, text.substr(at, name.size() + 2));
    }
  }
  for (std::u32string_view name : _uguiCloseSymbols) {
    if (tagAt(text, at, U"</", name)) {
      return plainTag(TypeTextToken::Type::CloseTag, name, text.substr(at, name.size() + 3));
    }
  }
  return std::nullopt;
}

std::optional<TypeTextToken> readToken(std::u32string_view text, size_t at, const TypeTextTokenOptions& options) {
  // Speed tags go first because "[speed=]" is itself eight characters ending in "]" and would
  // otherwise be copied into the text as a bracket code.
  if (options.speedTags && text.substr(at).starts_with(kSpeedTag)) return readSpeedTag(text, at);
  if (options.bracketCodes && text[at] == U'[' && at + kBracketCodeLength <= text.size() &&
      text[at + kBracketCodeLength - 1] == U']') {
    TypeTextToken token;
    token.type = TypeTextToken::Type::CopiedTag;
    token.text = text.substr(at, kBracketCodeLength);
    return token;
  }
  if (options.richText && text[at] == U'<') {
    if (auto tag = readPlainTag(text, at)) return tag;
    if (auto tag = readValueTag(text, at)) return tag;
  }
  return std::nullopt;
}

}  // namespace

std::vector<TypeTextToken> tokenizeTypeText(std::u32string_view text, TypeTextTokenOptions options) {
  std::vector<TypeTextToken> tokens;
  size_t at = 0;
  while (at < text.size()) {
    if (auto token = readToken(text, at, options)) {
      // The length is read before the token is moved away. A recognised token is never empty, so
      // the loop always advances.
      at += token->text.size();
      tokens.push_back(std::move(*token));
      continue;
    }
    TypeTextToken character;
    character.text = text.substr(at, 1);
    tokens.push_back(std::move(character));
    ++at;
  }
  return tokens;
}

std::string removeSpeedTags(std::string_view text) {
  std::u32string codePoints = engine::decodeUtf8(text);
  std::u32string kept;
  size_t at = 0;
  while (at < codePoints.size()) {
    // One pass only: "[spe[speed=1]ed=2]" becomes "[speed=2]", which is not scanned again.
    if (codePoints.substr(at).starts_with(kSpeedTag)) {
      at += readSpeedTag(codePoints, at).text.size();
      continue;
    }
    kept.push_back(codePoints[at++]);
  }
  return engine::encodeUtf8(kept);
}

std::string_view closingTag(TypeTextTagKind kind) {
  switch (kind) {
    case TypeTextTagKind::Bold: return "</b>";
    case TypeTextTagKind::Italic: return "</i>";
    case TypeTextTagKind::Size: return "</size>";
    case TypeTextTagKind::Color: return "</color>";
  }
  return {};
}

void OpenTagStack::apply(const TypeTextToken& token) {
  if (token.type == TypeTextToken::Type::OpenTag) {
    open_.push_back(token.kind);
    return;
  }
  if (token.type != TypeTextToken::Type::CloseTag) return;
  for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
    if (*it != token.kind) continue;
    // A reverse iterator's base() lies one element past the one it names, hence the std::next.
    // With Bold then Italic open, a closing Bold leaves Italic; a closing tag without a match
    // changes nothing.
    open_.erase(std::next(it).base());
    return;
  }
}

std::string OpenTagStack::closers() const {
  std::string out;
  // Walking backwards keeps the nesting valid: Bold then Size open gives "</size></b>".
  for (auto it = open_.rbegin(); it != open_.rend(); ++it) out += closingTag(*it);
  return out;
}

}  // namespace game
