/*
 * Checks text layout with fixed glyph widths, so that line breaks, positions and sizes can be
 * worked out by hand. Each layout test parses a string, lays it out in a given rect and inspects
 * the lines with their tops, widths and character counts. The last test covers the UTF-8
 * conversion that those counts build on.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

using namespace engine;

namespace {

// Fixed metrics at size 10: Latin 5 wide, CJK 10 wide, lines 10 high.
class TextLayoutTest : public ::testing::Test {
 protected:
  // The size argument replaces any size in the settings, and the font size is forced to 10 unless
  // best fit chooses it. The settings are a copy, so a caller can reuse its own for the next
  // layout.
  TextLayout lay(const std::string& text, Vec2 size, TextSettings s = {}) {
    s.size = size;
    if (!s.bestFit) s.fontSize = 10;
    return layoutText(parseRichText(text), s, metrics);
  }
  static std::string lineText(const LaidLine& line) {
    std::string out;
    for (const LaidRun& r : line.runs) out += r.text;
    return out;
  }
  FixedAdvanceMetrics metrics;
};

TEST_F(TextLayoutTest, WrapsAtSpacesAndBreaksWordsLongerThanALine) {
  TextLayout t = lay("aaaa bbbb cccccccccccc", {40, 100});  // eight letters a line
  // "aaaa bbbb" needs nine letters' width, 45, so it breaks after the space. The twelve c's have
  // no space and are cut at eight.
  ASSERT_EQ(t.lines.size(), 4u);
  EXPECT_EQ(lineText(t.lines[0]), "aaaa ");
  EXPECT_EQ(lineText(t.lines[1]), "bbbb ");
  EXPECT_EQ(lineText(t.lines[2]), "cccccccc");
  EXPECT_EQ(lineText(t.lines[3]), "cccc");
  EXPECT_FLOAT_EQ(t.lines[0].width, 20);  // the trailing space does not count
  EXPECT_EQ(t.charsThatFit, t.totalChars);
}

TEST_F(TextLayoutTest, JapaneseBreaksBetweenAnyCharactersAndCountsCodePoints) {
  const std::string text = "あいうえおかきくけこ";  // 10 characters, 30 bytes
  TextLayout t = lay(text, {40, 100});
  EXPECT_EQ(t.totalChars, 10u);
  ASSERT_EQ(t.lines.size(), 3u);
  EXPECT_EQ(lineText(t.lines[0]), "あいうえ");
  EXPECT_EQ(t.charsThatFit, 10u);

  TextLayout small = lay(text, {40, 25});  // two lines of 10 fit in 25
  // Four characters of width 10 fill a line of 40, and two such lines make 8.
  EXPECT_EQ(small.charsThatFit, 8u);
  EXPECT_EQ(small.lines.size(), 2u) << "lines below the rect are dropped";
}

TEST_F(TextLayoutTest, JapaneseLinesNeverStartWithClosingMarksNorEndWithOpeners) {
  struct Case {
    const char* text;
    const char* firstLine;
    const char* secondLine;
    // Only the ellipsis case gives its own width, the others take this default.
    float width = 30;  // three wide characters a line
  };
  // In the first case three characters would fit, but the full stop would then start the second
  // line, so the break moves back by one.
  const Case cases[] = {
      {"あいう。えお", "あい", "う。え"},      // the full stop stays with the word before
      {"あいう、えお", "あい", "う、え"},      // so does the comma
      {"あいうっえお", "あい", "うっえ"},      // and a small kana
      {"あい「うえ", "あい", "「うえ"},        // an opening bracket goes down with its text
      {"あい……", "あい", "……", 25},          // a two-mark ellipsis is not split
      {"あいうえお", "あいう", "えお"},        // otherwise any place between characters
  };
  for (const Case& c : cases) {
    TextLayout t = lay(c.text, {c.width, 100});
    // Fatal, because the checks below index the second line.
    ASSERT_GE(t.lines.size(), 2u) << c.text;
    EXPECT_EQ(lineText(t.lines[0]), c.firstLine) << c.text;
    EXPECT_EQ(lineText(t.lines[1]), c.secondLine) << c.text;
  }
  TextLayout marks = lay("。。。。", {30, 100});  // nowhere allowed: cut where it overflows
  EXPECT_EQ(lineText(marks.lines[0]), "。。。");
}

TEST_F(TextLayoutTest, LineBreaksCountAsCharactersAndEmptyLinesTakeSpace) {
  TextLayout t = lay("ab\n\ncd", {100, 100});
  ASSERT_EQ(t.lines.size(), 3u);
  // Two letters, two line breaks and two letters.
  EXPECT_EQ(t.totalChars, 6u);
  EXPECT_FLOAT_EQ(t.lines[2].top, 20);
  EXPECT_FLOAT_EQ(t.preferredHeight, 30);

  TextLayout cut = lay("ab\n\ncd", {100, 19});
  // Only the first line fits in 19, and the break that ends it counts with it.
  EXPECT_EQ(cut.charsThatFit, 3u);  // "ab\n"
}

TEST_F(TextLayoutTest, AlignmentPlacesLinesInTheRect) {
  TextSettings s;
  s.alignment = TextAnchor::MiddleCenter;
  TextLayout t = lay("abcd", {100, 50}, s);  // 20 wide, 10 high
  ASSERT_EQ(t.lines.size(), 1u);
  // Centred: (100 - 20) / 2 = 40 across and (50 - 10) / 2 = 20 down, with tops measured from the
  // upper edge.
  EXPECT_FLOAT_EQ(t.lines[0].x, 40);
  EXPECT_FLOAT_EQ(t.lines[0].top, 20);
  s.alignment = TextAnchor::LowerRight;
  t = lay("abcd", {100, 50}, s);
  EXPECT_FLOAT_EQ(t.lines[0].x, 80);
  EXPECT_FLOAT_EQ(t.lines[0].top, 40);
}

TEST_F(TextLayoutTest, LineSpacingAndSizeTagsSetLineHeights) {
  TextSettings s;
  s.lineSpacing = 1.5f;
  TextLayout t = lay("a\n<size=20>B</size>\nc", {100, 100}, s);
  ASSERT_EQ(t.lines.size(), 3u);
  EXPECT_FLOAT_EQ(t.lines[1].top, 15);
  EXPECT_FLOAT_EQ(t.lines[1].height, 20);
  // Spacing scales the step to the next line, not the line's own height: 10 * 1.5 = 15, then 15 +
  // 20 * 1.5 = 45.
  EXPECT_FLOAT_EQ(t.lines[2].top, 45);
  EXPECT_EQ(t.lines[1].runs[0].font.size, 20);
}

TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatFitsOrTheSmallest) {
  TextSettings s;
  s.bestFit = true;
  s.minSize = 5;
  s.maxSize = 40;
  // At size 20 a letter is 10 wide, so ten letters fill the width of 100 and the line fills the
  // height of 20 exactly.
  TextLayout t = lay("abcdefghij", {100, 20}, s);  // one line of 10 at size 20
  EXPECT_EQ(t.fontSize, 20);
  EXPECT_EQ(t.lines.size(), 1u);

  // The space after "abcd" would reach 50, but trailing spaces do not count towards the width of
  // 40.
  TextLayout two = lay("abcd efgh", {40, 40}, s);  // "abcd " / "efgh" at 20
  EXPECT_EQ(two.fontSize, 20);
  EXPECT_EQ(two.lines.size(), 2u);
  EXPECT_EQ(two.charsThatFit, two.totalChars);

  TextLayout none = lay(std::string(500, 'x'), {20, 10}, s);
  // When even the minimum size overflows, that size is kept and the rest of the text does not fit.
  EXPECT_EQ(none.fontSize, 5);
  EXPECT_LT(none.charsThatFit, none.totalChars);
}

TEST_F(TextLayoutTest, WithoutWrapLinesRunPastTheRect) {
  TextSettings s;
  s.wordWrap = false;
  TextLayout t = lay("aaaa bbbb cccc", {20, 100}, s);
  EXPECT_EQ(t.lines.size(), 1u);
  // The preferred width is that of the full line, 14 characters of 5, not the rect's 20.
  EXPECT_FLOAT_EQ(t.preferredWidth, 70);
}

TEST(Utf8, DecodesAndEncodesCodePoints) {
  EXPECT_EQ(countCodePoints("aあ😀"), 3u);
  EXPECT_EQ(encodeUtf8(decodeUtf8("aあ😀")), "aあ😀");
  // The literal is split because "\xffa" would read the a as a third hex digit. The invalid byte
  // becomes one replacement character and decoding resumes at the next byte.
  EXPECT_EQ(decodeUtf8("\xff" "a"), (std::u32string{0xFFFD, U'a'}));
}

}  // namespace
