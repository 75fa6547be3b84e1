/*
 * Turns marked-up label text into a list of styled spans. The text is cut into tokens, closing
 * tags are paired with open ones, and a last walk over the tokens tracks the tags in force and
 * emits text in the style they add up to. Pairing has to finish before that walk, because whether
 * an open tag is markup or plain text depends on a closing tag that comes later. Tags left
 * unpaired are emitted as written, so bad markup shows up in the label instead of failing.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace engine {

namespace {

enum class TagKind { Bold, Italic, Size, Color };

// One piece of the input. The size and color fields carry meaning just for an open tag of that
// kind, and matched stays false until matchTags finds the tag's partner.
struct Token {
  enum class Type { Text, Open, Close } type = Type::Text;
  TagKind kind = TagKind::Bold;
  std::string text;  // the literal text (for tags: the tag as written)
  int size = 0;
  Color color;
  bool matched = false;
};

std::string lowered(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::string_view unquoted(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// The number must fill the whole value: "12px" fails because from_chars stops before the end,
// while "14.6" is rounded to 15.
std::optional<int> parseSize(std::string_view value) {
  value = unquoted(value);
  double number = 0;
  auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (ec != std::errc() || end != value.data() + value.size() || !std::isfinite(number) || number <= 0) {
    return std::nullopt;
  }
  return static_cast<int>(std::lround(number));
}

// Reads the tag between '<' and '>' (exclusive); nullopt when it is not
// one of the supported tags with a valid value.
std::optional<Token> readTag(std::string_view inner) {
  Token token;
  bool closing = !inner.empty() && inner.front() == '/';
  if (closing) inner.remove_prefix(1);
  // Without an '=' the position is npos, so the substr below takes everything that is left as the
  // name.
  size_t equals = inner.find('=');
  std::string name = lowered(inner.substr(0, equals));
  std::string_view value = equals == std::string_view::npos ? std::string_view{} : inner.substr(equals + 1);
  bool hasValue = equals != std::string_view::npos;

  if (name == "b") token.kind = TagKind::Bold;
  else if (name == "i") token.kind = TagKind::Italic;
  else if (name == "size") token.kind = TagKind::Size;
  else if (name == "color") token.kind = TagKind::Color;
  else return std::nullopt;

  if (closing) {
    if (hasValue) return std::nullopt;
    token.type = Token::Type::Close;
    return token;
  }
  token.type = Token::Type::Open;
  switch (token.kind) {
    case TagKind::Bold:
    case TagKind::Italic:
      if (hasValue) return std::nullopt;
      break;
    case TagKind::Size: {
      auto size = parseSize(value);
      if (!size) return std::nullopt;
      token.size = *size;
      break;
    }
    case TagKind::Color: {
      auto color = parseHtmlColor(unquoted(value));
      if (!color) return std::nullopt;
      token.color = *color;
      break;
    }
  }
  return token;
}

std::vector<Token> tokenize(std::string_view text) {
  std::vector<Token> tokens;
  auto appendText = [&](std::string_view piece) {
    if (tokens.empty() || tokens.back().type != Token::Type::Text) tokens.push_back(Token{});
    tokens.back().text += piece;
  };
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      size_t close = text.find('>', i + 1);
      // A second '<' before the '>' means this one is plain text; the later '<' gets its own try
      // when the loop reaches it.
      size_t nextOpen = text.find('<', i + 1);
      if (close != std::string_view::npos && (nextOpen == std::string_view::npos || close < nextOpen)) {
        if (auto tag = readTag(text.substr(i + 1, close - i - 1))) {
          // Keeps the brackets and original spelling, since an unmatched tag is shown exactly as
          // typed.
          tag->text = std::string(text.substr(i, close - i + 1));
          tokens.push_back(std::move(*tag));
          i = close + 1;
          continue;
        }
      }
      appendText(text.substr(i, 1));
      ++i;
      continue;
    }
    size_t next = text.find('<', i);
    if (next == std::string_view::npos) next = text.size();
    appendText(text.substr(i, next - i));
    i = next;
  }
  return tokens;
}

// A closing tag matches the nearest unmatched open tag of its kind.
void matchTags(std::vector<Token>& tokens) {
  // Indices of open tags still waiting for a partner. Pairs may overlap: for b, i, /b, /i the /b
  // takes the entry below i, and i stays in the list for its own closing tag.
  std::vector<size_t> open;
  for (size_t i = 0; i < tokens.size(); ++i) {
    Token& t = tokens[i];
    if (t.type == Token::Type::Open) {
      open.push_back(i);
    } else if (t.type == Token::Type::Close) {
      for (size_t k = open.size(); k-- > 0;) {
        if (tokens[open[k]].kind == t.kind) {
          tokens[open[k]].matched = true;
          t.matched = true;
          open.erase(open.begin() + static_cast<std::ptrdiff_t>(k));
          break;
        }
      }
    }
  }
}

// Later entries overwrite earlier ones, so the innermost size or colour wins: size 10 around size
// 20 gives 20. Bold and italic simply add up.
RichSpan styleOf(const std::vector<const Token*>& active) {
  RichSpan style;
  for (const Token* t : active) {
    switch (t->kind) {
      case TagKind::Bold: style.bold = true; break;
      case TagKind::Italic: style.italic = true; break;
      case TagKind::Size: style.size = t->size; break;
      case TagKind::Color: style.color = t->color; break;
    }
  }
  return style;
}

// Joins text to the last span when the style is equal, so a literal tag between two plain pieces
// does not split them into three spans.
void appendSpan(std::vector<RichSpan>& spans, RichSpan style, std::string_view text) {
  if (text.empty()) return;
  if (!spans.empty() && spans.back().sameStyle(style)) {
    spans.back().text += text;
    return;
  }
  style.text = std::string(text);
  spans.push_back(std::move(style));
}

}  // namespace

std::string RichText::visibleText() const {
  std::string out;
  for (const RichSpan& s : spans) out += s.text;
  return out;
}

RichText parseRichText(std::string_view text, bool markup) {
  RichText result;
  if (!markup) {
    appendSpan(result.spans, RichSpan{}, text);
    return result;
  }
  std::vector<Token> tokens = tokenize(text);
  matchTags(tokens);
  // These point into tokens, which must not be resized during the walk.
  std::vector<const Token*> active;  // matched open tags in force, outermost first
  for (const Token& t : tokens) {
    bool literal = t.type == Token::Type::Text || !t.matched;
    if (literal) {
      appendSpan(result.spans, styleOf(active), t.text);
    } else if (t.type == Token::Type::Open) {
      active.push_back(&t);
    } else {
      // The same nearest-of-its-kind search as in matchTags, so both passes agree on what a
      // closing tag ends.
      for (size_t k = active.size(); k-- > 0;) {
        if (active[k]->kind == t.kind) {
          active.erase(active.begin() + static_cast<std::ptrdiff_t>(k));
          break;
        }
      }
    }
  }
  return result;
}

}  // namespace engine
