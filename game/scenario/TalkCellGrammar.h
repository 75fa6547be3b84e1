#pragma once
// Parsers of the small languages inside talk cells. Each is a pure function
// of the cell text giving a CellParse: the value, or why the cell is bad.
// TalkTable::parse(row, column, parser) turns a bad cell into a table fault.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/scenario/CellParse.h"

namespace game {

// ---- next tag (column 6), tested in this order ---------------------------
enum class NextTagKind {
  NextRow,      // "": the next row, or the end of the talk on an end row
  Lime,         // "l...": a tap does nothing; another part moves the talk on
  StageEnd,     // "csv" + stage code: the stage ends
  ItemGet,      // "ig...": the stage base takes the item (whole text)
  ChapTitle,    // "chaptitle...": the talk ends; the text split at "@"
  BackToTitle,  // "aback...": back to the title screen after this row
  Question,     // "q..." on a row with a question: one next tag per answer
  Jump,         // anything else: a search tag to jump to
};

struct NextTag {
  NextTagKind kind = NextTagKind::NextRow;
  std::string text;                      // the cell as written
  std::string stageCode;                 // StageEnd: "2-1"
  std::vector<std::string> chapterTitle; // ChapTitle: the text split at "@"
  std::vector<std::string> answerTags;   // Question: one per answer
  std::optional<float> menuY;            // Question: the "*" + number suffix
};

// `rowHasQuestion`: the row's column 15 is not empty (only then does "q"
// open the question menu; otherwise "q1" is a jump to an answer branch).
CellParse<NextTag> parseNextTag(std::string_view cell, bool rowHasQuestion);

// A main-story stage code "4-2": chapter and stage numbers.
struct StageCode {
  int chapter = 0;
  int stage = 0;
};
CellParse<StageCode> parseStageCode(std::string_view code);

// ---- fade spec (column 11) -----------------------------------------------
enum class FadeColor { Black, White, Red };
enum class FadeWipe { None, Left, Right };

struct FadeSpec {
  FadeColor color = FadeColor::Black;
  FadeWipe wipe = FadeWipe::None;
  float toColorSeconds = 0.0f;    // first half
  float fromColorSeconds = 0.0f;  // second half
  std::string effect;             // command for the screen effect manager, or ""
};

// The fade a tap uses onto a row with a view when the cell is empty, and the
// fade a speed button always uses.
inline constexpr std::string_view kTapFadeSpec = "b2.0";
inline constexpr std::string_view kSpeedFadeSpec = "b1.5";

// Colour letter, seconds, optional "-" parts, optional trailing wipe letter
// ("l" / "r", taken off the whole text first, so an effect command must not
// end in one). An empty cell is bad here: the caller substitutes
// kTapFadeSpec first.
CellParse<FadeSpec> parseFadeSpec(std::string_view cell);

// ---- background options (column 13) --------------------------------------
struct BgOption {
  bool hide = false;               // "off-" + names
  std::vector<std::string> names;  // empty: nothing to do
};
CellParse<BgOption> parseBgOption(std::string_view cell);

// ---- still picture spec (column 14) --------------------------------------
enum class StillSlide { None, FromAbove };

struct StillSpec {
  bool close = false;                // empty cell: close the still
  std::vector<std::string> pictures; // opened together
  StillSlide slide = StillSlide::None;
  float slideSeconds = 0.0f;         // FromAbove: 1 s for a trailing "*"
  bool slideEaseOut = false;         // FromAbove with "*" + seconds
  bool pan = false;                  // "#": pans slowly downwards
  bool atRest = false;               // "%": placed at its rest position at once
};
// Comparing with the still shown now ("the same text: nothing changes") is
// the caller's: it holds what is shown.
CellParse<StillSpec> parseStillSpec(std::string_view cell);

// ---- question (column 15) and damage (column 16) -------------------------
inline constexpr int kMaxAnswers = 6;

struct Answer {
  std::string text;       // shown on the button
  std::string parameter;  // from the first "{" to the end, or ""
};

struct QuestionCell {
  std::vector<Answer> answers;
  std::string mergeTag;  // "sg1" when the first answer begins with "sg"
};
// An empty cell is no question (no answers).
CellParse<QuestionCell> parseQuestion(std::string_view cell);

// The gauge change of a question row; an empty cell is 0.
CellParse<float> parseDamage(std::string_view cell);

// ---- shared helpers -------------------------------------------------------
// A decimal number with "." whatever the locale; the whole text must parse.
std::optional<float> parseDecimal(std::string_view text);

}  // namespace game
