/*
 * Checks the small grammars of single talk table cells: next tags, stage codes, fades, background
 * options, stills, questions and damage. Each parser takes the cell's text and returns a result
 * that holds either a value or a reason for refusing it, so the tests check that it converts to
 * true before reading the value, or expect false for a bad cell. The parsers need no table, engine
 * or log here, and no call depends on an earlier one. Most of these cells split at "-", and an
 * empty piece between two dashes is refused instead of being dropped.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/scenario/TalkCellGrammar.h"

using namespace game;

namespace {

using Names = std::vector<std::string>;

// The kind follows from how the cell begins and from whether the row has a question. The order of
// the tests matters where beginnings overlap, so a new prefix can take over cells that jump today.
TEST(NextTag, KindsInTheirOrder) {
  struct Case {
    const char* cell;
    bool question;
    NextTagKind kind;
  };
  const Case cases[] = {
      {"", false, NextTagKind::NextRow},
      {"lwait", false, NextTagKind::Lime},
      {"csv2-1", false, NextTagKind::StageEnd},
      {"ig-item05", false, NextTagKind::ItemGet},
      {"chaptitle@One@Two", false, NextTagKind::ChapTitle},
      {"aback", false, NextTagKind::BackToTitle},
      {"q1-q2", true, NextTagKind::Question},
      // Without a question on the row, "q1" names an answer branch to jump to.
      {"q1", false, NextTagKind::Jump},
      {"s-bg01_door", false, NextTagKind::Jump},
      // "l" is tested first, so a tag beginning with it never jumps.
      {"look", false, NextTagKind::Lime},
  };
  for (const Case& c : cases) {
    CellParse<NextTag> tag = parseNextTag(c.cell, c.question);
    // Stops the test here, since a refused cell has no value for the lines below to read.
    ASSERT_TRUE(tag) << c.cell << ": " << tag.reason();
    EXPECT_EQ(tag->kind, c.kind) << c.cell;
    // The text stays whole for each kind, prefix included; the payload fields hold the cut pieces.
    EXPECT_EQ(tag->text, c.cell);
  }
}

TEST(NextTag, PayloadsOfStageEndChapterTitleAndQuestion) {
  // The stage code loses its "csv" prefix, whereas the chapter title list keeps its leading word,
  // so the titles themselves start at index 1.
  EXPECT_EQ(parseNextTag("csv2-1", false)->stageCode, "2-1");
  EXPECT_EQ(parseNextTag("chaptitle@The cellar@Part two", false)->chapterTitle,
            (Names{"chaptitle", "The cellar", "Part two"}));

  CellParse<NextTag> plain = parseNextTag("q1-q2-q3", true);
  EXPECT_EQ(plain->answerTags, (Names{"q1", "q2", "q3"}));
  EXPECT_FALSE(plain->menuY.has_value());

  // The number after "*" is taken off as the menu position, and the rest splits at each "-". A tag
  // that itself contains a dash therefore comes apart: "s-bg02" gives "s" and "bg02".
  CellParse<NextTag> placed = parseNextTag("q1-s-bg02*120", true);
  EXPECT_EQ(placed->answerTags, (Names{"q1", "s", "bg02"}));
  EXPECT_FLOAT_EQ(placed->menuY.value(), 120.0f);
}

TEST(NextTag, BadCellsSayWhy) {
  struct Case {
    const char* cell;
    bool question;
  };
  // In turn: no stage code, no stage number, a stage that is no number, a menu position that is no
  // number, and an empty answer tag.
  for (const Case& c : {Case{"csv", false}, Case{"csv2", false}, Case{"csv2-x", false}, Case{"q1*high", true},
                        Case{"q1--q2", true}}) {
    CellParse<NextTag> tag = parseNextTag(c.cell, c.question);
    EXPECT_FALSE(tag) << c.cell;
    EXPECT_FALSE(tag.reason().empty()) << c.cell;
  }
}

TEST(StageCode, ChapterAndStageNumbers) {
  CellParse<StageCode> code = parseStageCode("4-3");
  ASSERT_TRUE(code);
  EXPECT_EQ(code->chapter, 4);
  EXPECT_EQ(code->stage, 3);
  // Both parts must be numbers, and there must be exactly two of them.
  EXPECT_FALSE(parseStageCode("a-1"));
  EXPECT_FALSE(parseStageCode("4-3-1"));
}

// The first letter is the colour, then come the seconds to the colour and back from it. A single
// number serves both halves, so "w0.5" gives 0.5 and 0.5. A closing "r" or "l" is the wipe, and a
// name after the numbers is the effect.
TEST(FadeSpec, ColourSecondsWipeAndEffect) {
  struct Case {
    const char* cell;
    FadeColor color;
    FadeWipe wipe;
    float to;
    float from;
    const char* effect;
  };
  const Case cases[] = {
      {"w0.5", FadeColor::White, FadeWipe::None, 0.5f, 0.5f, ""},
      {"b2.0", FadeColor::Black, FadeWipe::None, 2.0f, 2.0f, ""},
      {"b1.0-2.0", FadeColor::Black, FadeWipe::None, 1.0f, 2.0f, ""},
      {"b1.0-1.0r", FadeColor::Black, FadeWipe::Right, 1.0f, 1.0f, ""},
      // With a wipe, two numbers use the first for both halves.
      {"r1.0-3.0l", FadeColor::Red, FadeWipe::Left, 1.0f, 1.0f, ""},
      {"b1.0-kaisou_start", FadeColor::Black, FadeWipe::None, 1.0f, 1.0f, "kaisou_start"},
      {"b1.0-2.0-quake_start", FadeColor::Black, FadeWipe::None, 1.0f, 2.0f, "quake_start"},
  };
  for (const Case& c : cases) {
    CellParse<FadeSpec> spec = parseFadeSpec(c.cell);
    ASSERT_TRUE(spec) << c.cell << ": " << spec.reason();
    EXPECT_EQ(spec->color, c.color) << c.cell;
    EXPECT_EQ(spec->wipe, c.wipe) << c.cell;
    EXPECT_FLOAT_EQ(spec->toColorSeconds, c.to) << c.cell;
    EXPECT_FLOAT_EQ(spec->fromColorSeconds, c.from) << c.cell;
    EXPECT_EQ(spec->effect, c.effect) << c.cell;
  }
  // These two constants are read by the same grammar, so a change to either must keep them valid.
  EXPECT_TRUE(parseFadeSpec(kTapFadeSpec));
  EXPECT_TRUE(parseFadeSpec(kSpeedFadeSpec));
}

TEST(FadeSpec, BadCells) {
  // A wipe needs two numbers before it: "b1.0-1.0r" parses but "b1.5l" does not. A comma is no
  // decimal point, and infinite or undefined seconds are refused although they are spelled as
  // floating-point values.
  for (const char* cell : {"", "g1.0", "b", "bfast", "b1.0-x", "b1,5", "b1-2-fx-more", "b1.5l", "w2.0r", "binf",
                           "bnan", "b1-inf", "binfinity"}) {
    EXPECT_FALSE(parseFadeSpec(cell)) << cell;
  }
}

// A leading "off-" turns the list from names to show into names to hide, and is not itself a name.
// An empty cell is valid and names nothing, but "off-" without a name is refused.
TEST(BgOption, HideShowAndNothing) {
  CellParse<BgOption> hide = parseBgOption("off-door-light");
  EXPECT_TRUE(hide->hide);
  EXPECT_EQ(hide->names, (Names{"door", "light"}));

  CellParse<BgOption> show = parseBgOption("door-light");
  EXPECT_FALSE(show->hide);
  EXPECT_EQ(show->names, (Names{"door", "light"}));

  EXPECT_EQ(parseBgOption("lamp")->names, (Names{"lamp"}));
  EXPECT_TRUE(parseBgOption("")->names.empty());
  EXPECT_FALSE(parseBgOption("off-"));
  EXPECT_FALSE(parseBgOption("door--light"));
}

TEST(StillSpec, SlidesPansRestAndSeveralPictures) {
  // A bare "*" slides for one second without easing out. Writing the seconds also turns the easing
  // on, so "*" and "*1" need not mean the same.
  CellParse<StillSpec> fall = parseStillSpec("still_24*");
  EXPECT_EQ(fall->pictures, (Names{"still_24"}));
  EXPECT_EQ(fall->slide, StillSlide::FromAbove);
  EXPECT_FLOAT_EQ(fall->slideSeconds, 1.0f);
  EXPECT_FALSE(fall->slideEaseOut);

  CellParse<StillSpec> timed = parseStillSpec("still_24*2.5");
  EXPECT_EQ(timed->pictures, (Names{"still_24"}));
  EXPECT_FLOAT_EQ(timed->slideSeconds, 2.5f);
  EXPECT_TRUE(timed->slideEaseOut);

  // The marks at both ends are stripped before the names are split, so neither appears in a
  // picture name.
  CellParse<StillSpec> marked = parseStillSpec("#still_a-still_b%");
  EXPECT_EQ(marked->pictures, (Names{"still_a", "still_b"}));
  EXPECT_TRUE(marked->pan);
  EXPECT_TRUE(marked->atRest);
  EXPECT_EQ(marked->slide, StillSlide::None);

  // An empty cell is an instruction to close, not a missing value.
  EXPECT_TRUE(parseStillSpec("")->close);
  EXPECT_FALSE(parseStillSpec("still*soon"));
  EXPECT_FALSE(parseStillSpec("a--b"));
}

TEST(Question, AnswersParametersAndMergeTag) {
  CellParse<QuestionCell> three = parseQuestion("Left-Right-Back");
  ASSERT_EQ(three->answers.size(), 3u);
  EXPECT_EQ(three->answers[2].text, "Back");
  EXPECT_TRUE(three->mergeTag.empty());

  // The merge tag ends at the "x", which belongs to neither side: "sg1xLook" gives the tag "sg1"
  // and the answer "Look".
  CellParse<QuestionCell> merged = parseQuestion("sg1xLook-Run");
  ASSERT_EQ(merged->answers.size(), 2u);
  EXPECT_EQ(merged->answers[0].text, "Look");
  EXPECT_EQ(merged->answers[1].text, "Run");
  EXPECT_EQ(merged->mergeTag, "sg1");

  CellParse<QuestionCell> withParameter = parseQuestion("The key{item05}-Nothing");
  EXPECT_EQ(withParameter->answers[0].text, "The key");
  // The parameter keeps its braces, while the answer's text ends before them.
  EXPECT_EQ(withParameter->answers[0].parameter, "{item05}");
  EXPECT_EQ(withParameter->answers[1].parameter, "");

  EXPECT_TRUE(parseQuestion("")->answers.empty());
  EXPECT_EQ(parseQuestion("1-2-3-4-5-6")->answers.size(), 6u);
  // Six answers are the most a cell may hold. Below, "sg1" without its "x" is refused rather than
  // shown as an answer.
  EXPECT_FALSE(parseQuestion("1-2-3-4-5-6-7"));
  EXPECT_FALSE(parseQuestion("sg1"));
  EXPECT_FALSE(parseQuestion("Yes--No"));
}

// An empty cell means no damage and gives zero. Text that is no number is refused, so a typing
// error cannot pass for zero.
TEST(Damage, DecimalTextOrZero) {
  EXPECT_FLOAT_EQ(parseDamage("0.25").value(), 0.25f);
  EXPECT_FLOAT_EQ(parseDamage("-0.1").value(), -0.1f);
  EXPECT_FLOAT_EQ(parseDamage("+0.3").value(), 0.3f);
  EXPECT_FLOAT_EQ(parseDamage("").value(), 0.0f);
  EXPECT_FALSE(parseDamage("0,25"));
  EXPECT_FALSE(parseDamage("much"));
  // Not numbers a gauge can take.
  for (const char* cell : {"nan", "-nan", "inf", "+inf", "-infinity", "NAN"}) EXPECT_FALSE(parseDamage(cell)) << cell;
}

}  // namespace
