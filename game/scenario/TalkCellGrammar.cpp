/*
 * Turns single cells of a talk table into typed values: next tags, stage codes, fades, background
 * options, stills, questions and damage. The parsers share strict number readers, which accept a
 * text only when it is used up to its last character, and a list splitter that refuses gaps. In
 * question tags, fades and stills the trailing marks are cut off before the rest is split at "-",
 * so the order of those steps matters.
 */
#include "game/scenario/TalkCellGrammar.h"

#include <charconv>
#include <cmath>

#include "game/util/StringUtil.h"

namespace game {

namespace {

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The pieces of `text` at `separator` as strings; nothing when one is empty.
std::optional<std::vector<std::string>> nonEmptyPieces(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (std::string_view piece : util::split(text, separator)) {
    // One gap refuses the whole list, so that a doubled or trailing separator is reported instead
    // of shifting the later pieces.
    if (piece.empty()) return std::nullopt;
    pieces.emplace_back(piece);
  }
  return pieces;
}

std::optional<int> parseWholeInt(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops quietly at the first character it cannot use, so comparing the end is what
  // refuses "12x". A number too large for an int sets the error.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string removeAll(std::string_view text, char marker) {
  std::string out;
  for (char ch : text) {
    if (ch != marker) out += ch;
  }
  return out;
}

}  // namespace

std::optional<float> parseDecimal(std::string_view text) {
  // from_chars takes a leading "-" but no "+", so one "+" is dropped first.
  if (text.starts_with("+")) text.remove_prefix(1);
  float value = 0.0f;
  // The fixed format reads no exponent: "1e3" stops at the "e" and fails the end test below.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // The parser also takes "nan" and "inf": a fade would last for ever, a
  // damage would make the gauge no number at all.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

// ---- next tag --------------------------------------------------------------

CellParse<StageCode> parseStageCode(std::string_view code) {
  // "3-12" gives chapter 3 and stage 12. Since each "-" is a cut, neither number can be negative.
  const std::vector<std::string_view> parts = util::split(code, '-');
  std::optional<int> chapter = parts.size() == 2 ? parseWholeInt(parts[0]) : std::nullopt;
  std::optional<int> stage = parts.size() == 2 ? parseWholeInt(parts[1]) : std::nullopt;
  if (!chapter || !stage) return CellParse<StageCode>::fail("stage code " + quoted(code) + " is not chapter-stage");
  return CellParse<StageCode>::ok({*chapter, *stage});
}

namespace {

CellParse<NextTag> parseQuestionNext(NextTag tag) {
  std::string_view body = tag.text;
  // The position must come off before the split, because it may hold a "-" of its own:
  // "q1-q2*-120.5" gives menuY -120.5 and the answers "q1" and "q2".
  const size_t star = body.rfind('*');
  if (star != std::string_view::npos) {
    tag.menuY = parseDecimal(body.substr(star + 1));
    if (!tag.menuY) return CellParse<NextTag>::fail("menu position after \"*\" is not a number in " + quoted(tag.text));
    body = body.substr(0, star);
  }
  auto answers = nonEmptyPieces(body, '-');
  if (!answers) return CellParse<NextTag>::fail("an empty answer tag in " + quoted(tag.text));
  tag.answerTags = std::move(*answers);
  return CellParse<NextTag>::ok(std::move(tag));
}

}  // namespace

// The first matching prefix decides the kind, and whatever matches none is a jump. A jump target
// must therefore not begin with one of these prefixes; "last", for instance, is taken as Lime. The
// whole cell stays in the tag's text whatever the kind.
CellParse<NextTag> parseNextTag(std::string_view cell, bool rowHasQuestion) {
  NextTag tag;
  tag.text = std::string(cell);
  if (cell.empty()) {
    tag.kind = NextTagKind::NextRow;
  } else if (cell.starts_with("l")) {
    tag.kind = NextTagKind::Lime;
  } else if (cell.starts_with("csv")) {
    tag.kind = NextTagKind::StageEnd;
    tag.stageCode = std::string(cell.substr(3));
    // The code is checked here already, so "csv" without a valid chapter-stage fails while the
    // cell is parsed. Only its text is kept in the tag.
    CellParse<StageCode> code = parseStageCode(tag.stageCode);
    if (!code) return CellParse<NextTag>::fail(code.reason());
  } else if (cell.starts_with("ig")) {
    tag.kind = NextTagKind::ItemGet;
  } else if (cell.starts_with("chaptitle")) {
    tag.kind = NextTagKind::ChapTitle;
    // The first entry is the piece with the prefix itself: "chaptitle@One@Two" gives "chaptitle",
    // "One" and "Two".
    for (std::string_view piece : util::split(cell, '@')) tag.chapterTitle.emplace_back(piece);
  } else if (cell.starts_with("aback")) {
    tag.kind = NextTagKind::BackToTitle;
  } else if (cell.starts_with("q") && rowHasQuestion) {
    // Without a question in the row, a tag such as "q5" falls through to a plain jump.
    tag.kind = NextTagKind::Question;
    return parseQuestionNext(std::move(tag));
  } else {
    tag.kind = NextTagKind::Jump;
  }
  return CellParse<NextTag>::ok(std::move(tag));
}

// ---- fade spec ---------------------------------------------------------------

namespace {

std::optional<FadeColor> fadeColorOf(char letter) {
  switch (letter) {
    case 'b': return FadeColor::Black;
    case 'w': return FadeColor::White;
    case 'r': return FadeColor::Red;
    default: return std::nullopt;
  }
}

// Cuts a closing "l" or "r" off the caller's view and returns the wipe it stands for. It looks at
// the last character of the whole rest, whichever part that belongs to.
FadeWipe takeWipe(std::string_view& rest) {
  if (rest.empty()) return FadeWipe::None;
  const char last = rest.back();
  if (last != 'l' && last != 'r') return FadeWipe::None;
  rest.remove_suffix(1);
  return last == 'l' ? FadeWipe::Left : FadeWipe::Right;
}

// A second part longer than this is an effect command, not seconds.
constexpr size_t kLongestSecondsText = 4;

}  // namespace

CellParse<FadeSpec> parseFadeSpec(std::string_view cell) {
  using Result = CellParse<FadeSpec>;
  if (cell.empty()) return Result::fail("empty fade spec");
  FadeSpec spec;
  const std::optional<FadeColor> color = fadeColorOf(cell.front());
  if (!color) return Result::fail("fade colour " + quoted(cell.substr(0, 1)) + " is not b, w or r");
  spec.color = *color;
  std::string_view rest = cell.substr(1);
  spec.wipe = takeWipe(rest);

  const std::vector<std::string_view> parts = util::split(rest, '-');
  if (parts.size() > 3) return Result::fail("more than three parts in " + quoted(cell));
  // Without a "-" the whole rest is the time, and a wipe letter there
  // leaves no number to read.
  if (parts.size() == 1 && spec.wipe != FadeWipe::None) {
    return Result::fail("a wipe letter needs a \"-\" part in " + quoted(cell));
  }
  // This needs util::split to return at least one piece, also for the empty rest of a bare "b",
  // which then fails as no number.
  const std::optional<float> first = parseDecimal(parts[0]);
  if (!first) return Result::fail("fade seconds " + quoted(parts[0]) + " is not a number");
  // One number serves both directions until a second one replaces the way back: "b0.5" takes 0.5
  // seconds to black and 0.5 from it.
  spec.toColorSeconds = spec.fromColorSeconds = *first;

  // With three parts the middle one must be seconds, whatever its length: "b1-2-shake" goes to
  // black in 1 second, back in 2, and has the effect "shake".
  if (parts.size() == 3) {
    const std::optional<float> second = parseDecimal(parts[1]);
    if (!second) return Result::fail("fade seconds " + quoted(parts[1]) + " is not a number");
    spec.fromColorSeconds = *second;
    spec.effect = std::string(parts[2]);
  } else if (parts.size() == 2) {
    // With two parts the length decides: the second part of "b0.5-1.25" has 4 characters and is
    // read as seconds, while 5 or more make an effect.
    if (parts[1].size() > kLongestSecondsText) {
      spec.effect = std::string(parts[1]);
    } else if (spec.wipe == FadeWipe::None) {
      // A wipe skips this: "w1-l" has become "1-" with an empty second part, and both times stay
      // 1.
      const std::optional<float> second = parseDecimal(parts[1]);
      if (!second) return Result::fail("fade seconds " + quoted(parts[1]) + " is not a number");
      spec.fromColorSeconds = *second;
    }
  }
  return Result::ok(std::move(spec));
}

// ---- background options --------------------------------------------------------

CellParse<BgOption> parseBgOption(std::string_view cell) {
  BgOption option;
  // The empty cell must return before the split, where an empty name is a fault.
  if (cell.empty()) return CellParse<BgOption>::ok(std::move(option));
  // The prefix goes first, or "off" would be read as an object name: "off-a-b" hides "a" and "b".
  if (cell.starts_with("off-")) {
    option.hide = true;
    cell.remove_prefix(4);
  }
  auto names = nonEmptyPieces(cell, '-');
  if (!names) return CellParse<BgOption>::fail("an empty object name in the background option");
  option.names = std::move(*names);
  return CellParse<BgOption>::ok(std::move(option));
}

// ---- still picture ----------------------------------------------------------------

CellParse<StillSpec> parseStillSpec(std::string_view cell) {
  using Result = CellParse<StillSpec>;
  StillSpec spec;
  if (cell.empty()) {
    spec.close = true;
    return Result::ok(std::move(spec));
  }
  std::string_view rest = cell;
  const size_t star = rest.find('*');
  // This test needs the early return for the empty cell: with size 0, size() - 1 would wrap to
  // npos and equal a failed find. A "*" in last place has no seconds after it, so the slide takes
  // 1 second.
  if (star == rest.size() - 1) {
    spec.slide = StillSlide::FromAbove;
    spec.slideSeconds = 1.0f;
    rest.remove_suffix(1);
  } else if (star != std::string_view::npos) {
    const std::optional<float> seconds = parseDecimal(rest.substr(star + 1));
    if (!seconds) return Result::fail("slide seconds after \"*\" is not a number in " + quoted(cell));
    // "cg1*2.5" slides for 2.5 seconds and eases out; the bare "*" above does not set the easing.
    spec.slide = StillSlide::FromAbove;
    spec.slideSeconds = *seconds;
    spec.slideEaseOut = true;
    rest = rest.substr(0, star);
  }
  std::string names(rest);
  // Both marks may stand anywhere and count for the whole still: "a#-b%" sets pan and atRest and
  // leaves "a-b". They go before the split, or they would stay in the picture names.
  if (names.find('#') != std::string::npos) {
    spec.pan = true;
    names = removeAll(names, '#');
  }
  if (names.find('%') != std::string::npos) {
    spec.atRest = true;
    names = removeAll(names, '%');
  }
  auto pictures = nonEmptyPieces(names, '-');
  if (!pictures) return Result::fail("an empty picture name in " + quoted(cell));
  spec.pictures = std::move(*pictures);
  return Result::ok(std::move(spec));
}

// ---- question and damage ---------------------------------------------------------

namespace {

// The first answer of a merge series: "sg1" + one character + shown text.
constexpr size_t kMergeTagLength = 3;
// One more than the tag, for the character between tag and text, which is dropped.
constexpr size_t kMergePrefixLength = 4;

}  // namespace

CellParse<QuestionCell> parseQuestion(std::string_view cell) {
  using Result = CellParse<QuestionCell>;
  QuestionCell question;
  if (cell.empty()) return Result::ok(std::move(question));
  std::vector<std::string_view> pieces = util::split(cell, '-');
  if (pieces.size() > static_cast<size_t>(kMaxAnswers)) {
    return Result::fail(std::to_string(pieces.size()) + " answers, at most " + std::to_string(kMaxAnswers));
  }
  if (pieces[0].starts_with("sg")) {
    // Guards the cuts below, which turn "sg1_Yes" into the tag "sg1" and the text "Yes". A bare
    // "sg1_" passes here, but is left empty and fails in the loop.
    if (pieces[0].size() < kMergePrefixLength) return Result::fail("merge answer " + quoted(pieces[0]) + " has no text");
    question.mergeTag = std::string(pieces[0].substr(0, kMergeTagLength));
    pieces[0].remove_prefix(kMergePrefixLength);
  }
  for (std::string_view piece : pieces) {
    if (piece.empty()) return Result::fail("an empty answer in " + quoted(cell));
    // The parameter keeps its brace: "Yes{2}" gives "Yes" and "{2}". Without a brace, find returns
    // npos and substr takes the whole piece.
    const size_t brace = piece.find('{');
    Answer answer;
    answer.text = std::string(piece.substr(0, brace));
    if (brace != std::string_view::npos) answer.parameter = std::string(piece.substr(brace));
    question.answers.push_back(std::move(answer));
  }
  return Result::ok(std::move(question));
}

CellParse<float> parseDamage(std::string_view cell) {
  // An empty cell means no damage and is not a fault. A sign is kept, so "-5" gives -5.
  if (cell.empty()) return CellParse<float>::ok(0.0f);
  const std::optional<float> value = parseDecimal(cell);
  if (!value) return CellParse<float>::fail("damage " + quoted(cell) + " is not a decimal number");
  return CellParse<float>::ok(*value);
}

}  // namespace game
