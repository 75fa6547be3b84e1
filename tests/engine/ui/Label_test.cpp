/*
 * Tests labels from text and rect to fitted characters, font size and draw items. Because glyph
 * widths come from a real font, most checks use ranges or comparisons instead of exact sizes.
 * Exact numbers appear where the rect is ample or a setting decides the result.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/Utf8.h"

using namespace engine;

namespace {

// These use the real font through SDL_ttf (no window needed).
class LabelTest : public ::testing::Test {
 protected:
  // The object's size is the box the text must fit, so each test controls wrapping and cut-off
  // through this argument.
  Label* label(Vec2 size, const std::string& text, int fontSize = 24) {
    GameObject* o = engine.createObject("Text");
    o->setSize(size);
    Label* l = o->addComponent<Label>();
    l->fontSize = fontSize;
    l->setText(text);
    return l;
  }
  Engine engine;
};

TEST_F(LabelTest, LongTextInASmallRectFitsFewerCharacters) {
  const std::string text =
      "The quick brown fox jumps over the lazy dog and keeps running far beyond the edge of this small box.";
  Label* big = label({2000, 400}, text);
  EXPECT_EQ(big->charactersThatFit(), countCodePoints(text));
  Label* small = label({200, 60}, text);
  EXPECT_GT(small->charactersThatFit(), 0u);
  EXPECT_LT(small->charactersThatFit(), countCodePoints(text));
  // The preferred height covers the whole text, so it exceeds the 60 of the rect that cuts the
  // text off.
  EXPECT_GT(small->preferredHeight(), 60);
}

TEST_F(LabelTest, JapaneseCountsCodePointsNotBytes) {
  const std::string text = "吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。";
  size_t codePoints = countCodePoints(text);
  // Guards the test itself: kana and kanji take three bytes each in UTF-8, so a count of bytes
  // could not pass as a count of characters.
  ASSERT_LT(codePoints, text.size());
  Label* big = label({2000, 400}, text);
  EXPECT_EQ(big->charactersThatFit(), codePoints);
  // A full-width character is about as wide as the font size, so 122 units hold about five. The
  // range below leaves room for the font's real advances.
  Label* small = label({24 * 5 + 2, 50}, text);  // one line of about five
  EXPECT_GE(small->charactersThatFit(), 4u);
  EXPECT_LE(small->charactersThatFit(), 6u);
}

TEST_F(LabelTest, TagsDoNotCountAndStyleTheirRuns) {
  Label* l = label({2000, 400}, "a<b>b</b><color=#FF0000FF>c</color><size=40>d</size>");
  EXPECT_EQ(l->visibleText(), "abcd");
  EXPECT_EQ(l->charactersThatFit(), 4u);
  l->setColor(Color(0, 0, 1, 0.5f));
  DrawList list = collectDrawList(engine);
  // One item for each differently styled run, in text order: a, b, c, d.
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].text->color, Color(0, 0, 1, 0.5f));
  EXPECT_TRUE(list[1].text->font.bold);
  EXPECT_EQ(list[2].text->color, Color(1, 0, 0, 0.5f)) << "the tag's colour with the label's alpha";
  EXPECT_EQ(list[3].text->font.size, 40);
}

TEST_F(LabelTest, BestFitShrinksTextToFitAndCachesUntilSomethingChanges) {
  Label* l = label({300, 40}, "A line that is rather too long for the label");
  l->bestFit = true;
  l->minSize = 8;
  l->maxSize = 40;
  int fitted = l->resolvedFontSize();
  EXPECT_GE(fitted, 8);
  EXPECT_LT(fitted, 40);
  EXPECT_EQ(l->charactersThatFit(), countCodePoints(l->text()));
  // Resizes the object, not the label, after a size has been resolved. The label must notice this
  // and drop its cached result, and with ample room it takes the maximum.
  l->gameObject().setSize({3000, 400});
  EXPECT_EQ(l->resolvedFontSize(), 40);
}

TEST_F(LabelTest, MeasuringWorksWithoutAWindow) {
  FontMetrics& m = textMetrics();
  FontStyle style{20, false, false};
  EXPECT_GT(m.advance(U'W', style), m.advance(U'i', style));
  EXPECT_GT(m.lineHeight(style), 0);
}

}  // namespace
