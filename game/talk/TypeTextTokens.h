#pragma once
// Splits a line of dialogue into what the typewriter does with it: speed
// tags (change the delay, never shown), tags copied into the text at once
// (rich-text tags and eight-character bracket codes) and characters typed
// one at a time. Positions and counts are code points, never bytes.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The rich-text tags that open a styled run; a shown prefix closes them.
enum class TypeTextTagKind { Bold, Italic, Size, Color };

// Tag names copied whole: opening tags without a value, and closing tags.
inline constexpr std::array<std::u32string_view, 2> _uguiSymbols{U"b", U"i"};
inline constexpr std::array<std::u32string_view, 4> _uguiCloseSymbols{U"b", U"i", U"size", U"color"};

struct TypeTextToken {
  enum class Type { Character, SpeedTag, CopiedTag, OpenTag, CloseTag };
  Type type = Type::Character;
  std::u32string text;            // the code points as written
  TypeTextTagKind kind = TypeTextTagKind::Bold;  // open and close tags
  std::optional<float> speed;     // speed tags: the number, when it parses
};

struct TypeTextTokenOptions {
  // "[speed=N]" tags.
  bool speedTags = true;
  // "[" six characters "]": copied whole.
  bool bracketCodes = true;
  // <b> <i> <size=N> <color=...> and their closing tags.
  bool richText = true;
};

std::vector<TypeTextToken> tokenizeTypeText(std::u32string_view text, TypeTextTokenOptions options = {});

// The text with every speed tag removed (an unterminated one runs to the
// end of the text).
std::string removeSpeedTags(std::string_view text);

// The closing tag of a kind: "</b>", "</i>", "</size>", "</color>".
std::string_view closingTag(TypeTextTagKind kind);

// The rich-text tags open at a point of a partly shown text, innermost
// last. A closing tag ends the nearest open tag of its kind.
class OpenTagStack {
 public:
  void apply(const TypeTextToken& token);
  // The closing tags of every open tag, innermost first.
  std::string closers() const;
  bool empty() const { return open_.empty(); }
  void clear() { open_.clear(); }

 private:
  std::vector<TypeTextTagKind> open_;
};

}  // namespace game
