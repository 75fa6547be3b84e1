/*
 * Checks how tagged text is parsed into styled spans. Tags that are well formed, known and closed
 * disappear into the style of the spans, and the others stay in the visible text as written.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"

using namespace engine;

namespace {

TEST(RichText, VisibleTextDropsWellFormedTagsAndKeepsTheRest) {
  struct Case {
    const char* text;
    const char* visible;
  };
  // Tag names and colour names ignore case, but a hex colour needs its hash. In the last case the
  // closing tag pairs with the nearest opening one, so the first <b> is left over as text.
  const Case cases[] = {
      {"plain", "plain"},
      {"a<b>b</b>c", "abc"},
      {"<i>x</i><size=20>y</size><color=#FF000080>z</color>", "xyz"},
      {"<color=red>r</color><COLOR=Lime>g</color>", "rg"},
      {"<b><i>both</i></b>", "both"},
      {"<b>never closed", "<b>never closed"},
      {"stray</i> close", "stray</i> close"},
      {"<color=b3b3b3>no hash</color>", "<color=b3b3b3>no hash</color>"},
      {"<color=gray>not a name</color>", "<color=gray>not a name</color>"},
      {"<size=big>x</size>", "<size=big>x</size>"},
      {"<u>unknown</u>", "<u>unknown</u>"},
      {"a < b > c", "a < b > c"},
      {"<b>x<b>y</b>", "<b>xy"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parseRichText(c.text).visibleText(), c.visible) << c.text;
  }
}

TEST(RichText, SpansCarryBoldItalicSizeAndColour) {
  RichText r = parseRichText("n<b>B<i>BI</i></b><size=30>S</size><color=#00FF0080>G</color>");
  // A new span starts wherever the style changes, and the nested italic run keeps the bold of the
  // tag around it.
  ASSERT_EQ(r.spans.size(), 5u);
  EXPECT_EQ(r.spans[0].text, "n");
  EXPECT_FALSE(r.spans[0].bold);
  EXPECT_EQ(r.spans[1].text, "B");
  EXPECT_TRUE(r.spans[1].bold);
  EXPECT_FALSE(r.spans[1].italic);
  EXPECT_EQ(r.spans[2].text, "BI");
  EXPECT_TRUE(r.spans[2].bold && r.spans[2].italic);
  EXPECT_EQ(r.spans[3].size, 30);
  // Fatal, because the next line dereferences the optional.
  ASSERT_TRUE(r.spans[4].color.has_value());
  EXPECT_EQ(*r.spans[4].color, Color::rgba8(0, 255, 0, 128));
}

TEST(RichText, MarkupOffKeepsTagsAsText) {
  RichText r = parseRichText("<b>x</b>", false);
  ASSERT_EQ(r.spans.size(), 1u);
  EXPECT_EQ(r.spans[0].text, "<b>x</b>");
  EXPECT_FALSE(r.spans[0].bold);
}

}  // namespace
