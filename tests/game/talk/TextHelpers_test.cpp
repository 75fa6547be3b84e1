/*
 * Tests the helpers that change labels: shortening with dots, alpha, size, spacing and outline
 * setters, and a field that moves its text between a fixed and a scrolling label. UIText is itself
 * a label, while uGUI_Text acts on the label attached to the same object, so several cases run
 * through both. Expected lengths are measured on the label under test, because they depend on the
 * real font. The last test builds a talk window from a JSON template and checks that the
 * references between its components resolve.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/Utf8.h"
#include "game/GameComponents.h"
#include "game/talk/CircleOutline.h"
#include "game/talk/TextExtension.h"
#include "game/talk/TypeTextComponent.h"
#include "game/talk/UIText.h"
#include "game/talk/uGUI_Text.h"
#include "game/talk/uGUI_TextFieldAutoChange.h"

using game::TextExtension;

namespace {

// Fifteen characters of equal width, each one code point but three bytes in UTF-8, so code that
// counted bytes would give wrong results.
const std::string kFifteen = "あいうえおかきくけこさしすせそ";

// The first `count` code points of a text.
std::string firstCodePoints(const std::string& text, size_t count) {
  // Decodes before cutting, because cutting the bytes could split a character. A count beyond the
  // end returns the whole text.
  return engine::encodeUtf8(engine::decodeUtf8(text).substr(0, count));
}

class TextHelpersTest : public ::testing::Test {
 protected:
  template <class L = engine::Label>
  L* label(engine::Vec2 size, int fontSize = 24, const char* name = "Text") {
    engine::GameObject* o = engine_.createObject(name);
    o->setSize(size);
    L* l = o->addComponent<L>();
    l->fontSize = fontSize;
    return l;
  }
  // One line of about ten full-width characters (real font metrics).
  engine::Label* tenWide() { return label({24 * 10 + 2, 36}); }

  engine::Engine engine_;
};

TEST_F(TextHelpersTest, EllipsisKeepsOneLessThanFitsAndAppendsDots) {
  engine::Label* l = tenWide();
  l->setText(kFifteen);
  // Measured and not assumed to be 10. It must be above 1 so that something remains before the
  // dots, and below 15 so that the text really overflows. With a fit of 10, nine characters and
  // "..." remain.
  size_t fit = l->charactersThatFit();
  ASSERT_GT(fit, 1u);
  ASSERT_LT(fit, 15u);
  TextExtension::SetTextWithEllipsis(*l, kFifteen);
  EXPECT_EQ(l->text(), firstCodePoints(kFifteen, fit - 1) + "...");
}

TEST_F(TextHelpersTest, EllipsisLeavesATextThatFits) {
  engine::Label* l = tenWide();
  TextExtension::SetTextWithEllipsis(*l, "あいう");
  EXPECT_EQ(l->text(), "あいう");
}

TEST_F(TextHelpersTest, EllipsisCountsVisibleCharactersAndKeepsTagsClosed) {
  engine::Label* l = tenWide();
  l->setText(kFifteen);
  size_t fit = l->charactersThatFit();
  ASSERT_GT(fit, 1u);
  TextExtension::SetTextWithEllipsis(*l, "<color=#FF0000FF>" + kFifteen + "</color>");
  // Tags take up none of the visible count, and the dots go inside the closing tag, so they keep
  // the colour.
  EXPECT_EQ(l->text(), "<color=#FF0000FF>" + firstCodePoints(kFifteen, fit - 1) + "...</color>");
  EXPECT_EQ(l->visibleText(), firstCodePoints(kFifteen, fit - 1) + "...");
}

TEST_F(TextHelpersTest, SetAlphaKeepsTheColour) {
  engine::Label* l = tenWide();
  l->setColor(engine::Color(0.2f, 0.4f, 0.6f, 1));
  TextExtension::SetAlpha(*l, 0.25f);
  EXPECT_EQ(l->color(), engine::Color(0.2f, 0.4f, 0.6f, 0.25f));
}

TEST_F(TextHelpersTest, TextSizeSetsTheBestFitRangeOnlyWhenBestFitIsOn) {
  auto* fitted = label<game::UIText>({100, 40});
  fitted->bestFit = true;
  fitted->Text_Size(30);
  EXPECT_EQ(fitted->fontSize, 30);
  // The minimum is the size divided by 1.5 and the maximum is the size itself: 30 gives 20 to 30.
  EXPECT_EQ(fitted->minSize, 20);
  EXPECT_EQ(fitted->maxSize, 30);

  auto* plain = label<engine::Label>({100, 40}, 14, "Plain");
  auto* helper = plain->gameObject().addComponent<game::uGUI_Text>();
  // Without best fit only the font size may change, so the old range is kept for comparison.
  int minBefore = plain->minSize, maxBefore = plain->maxSize;
  helper->Text_Size(25);
  EXPECT_EQ(plain->fontSize, 25);
  EXPECT_EQ(plain->minSize, minBefore);
  EXPECT_EQ(plain->maxSize, maxBefore);
  plain->bestFit = true;
  helper->Text_Size(25);
  // 25 / 1.5 is 16.67, and the fraction is dropped.
  EXPECT_EQ(plain->minSize, 16) << "25 / 1.5, whole sizes only";
}

TEST_F(TextHelpersTest, ColourAndLineSpacing) {
  auto* ui = label<game::UIText>({100, 40});
  ui->Text_Color(engine::Color(1, 0, 0, 1));
  ui->Text_LineSpacing_PxSize(40);
  EXPECT_EQ(ui->color(), engine::Color(1, 0, 0, 1));
  // Spacing grows in proportion to the pixel size, by 0.95 / 40 per pixel, so 20 gives 0.475
  // below. The two labels have different font sizes, which do not enter into it.
  EXPECT_FLOAT_EQ(ui->lineSpacing, 0.95f);

  auto* plain = label<engine::Label>({100, 40}, 14, "Plain");
  auto* helper = plain->gameObject().addComponent<game::uGUI_Text>();
  helper->Text_Color(engine::Color(0, 1, 0, 1));
  helper->Text_LineSpacing_PxSize(20);
  EXPECT_EQ(plain->color(), engine::Color(0, 1, 0, 1));
  EXPECT_FLOAT_EQ(plain->lineSpacing, 0.475f);
}

TEST_F(TextHelpersTest, OutlineIsSwitchedWhenThereIsOne) {
  auto* ui = label<game::UIText>({100, 40});
  ui->Outline_Color(engine::Color(1, 0, 0, 1), 2);  // no outline: nothing happens
  auto* outline = ui->gameObject().addComponent<game::CircleOutline>();
  // Disabled first, to show that setting a colour also switches the outline on.
  outline->setEnabled(false);
  ui->Outline_Color(engine::Color(1, 0, 0, 1), 3);
  EXPECT_TRUE(outline->enabled());
  EXPECT_EQ(outline->effectColor, engine::Color(1, 0, 0, 1));
  EXPECT_EQ(outline->effectDistance.x, 3);
  EXPECT_EQ(outline->effectDistance.y, 3);
  ui->Outline_Hide();
  EXPECT_FALSE(outline->enabled());

  auto* plain = label<engine::Label>({100, 40}, 14, "Plain");
  auto* helper = plain->gameObject().addComponent<game::uGUI_Text>();
  auto* other = plain->gameObject().addComponent<game::CircleOutline>();
  helper->Outline_Hide();
  EXPECT_TRUE(other->enabled()) << "uGUI_Text has no outline operations";
}

// The two labels differ only in height, 40 against 2000, so the height of the text alone decides
// which one is used.
class TextFieldTest : public TextHelpersTest {
 protected:
  TextFieldTest() {
    field_ = engine_.createObject("Field")->addComponent<game::uGUI_TextFieldAutoChange>();
    field_->MainText = label({300, 40}, 24, "Main");
    field_->ScrollText = label({300, 2000}, 24, "Scroll");
  }
  bool mainShown() const { return field_->MainText->gameObject().activeSelf(); }
  bool scrollShown() const { return field_->ScrollText->gameObject().activeSelf(); }
  game::uGUI_TextFieldAutoChange* field_ = nullptr;
};

TEST_F(TextFieldTest, AShortTextStaysInTheMainLabel) {
  // Old text in the label that is not chosen must be cleared, not just hidden.
  field_->ScrollText->setText("old");
  field_->TextFieldAutoChange("Short");
  EXPECT_EQ(field_->MainText->text(), "Short");
  EXPECT_EQ(field_->ScrollText->text(), "");
  EXPECT_TRUE(mainShown());
  EXPECT_FALSE(scrollShown());
}

TEST_F(TextFieldTest, ATallTextMovesToTheScrollingLabel) {
  // Five lines at size 24 cannot fit into a height of 40.
  const std::string tall = "one\ntwo\nthree\nfour\nfive";
  field_->TextFieldAutoChange(tall);
  EXPECT_EQ(field_->MainText->text(), "");
  EXPECT_EQ(field_->ScrollText->text(), tall);
  EXPECT_FALSE(mainShown());
  EXPECT_TRUE(scrollShown());
  // The choice is made anew on each call, so a short text brings the main label back.
  field_->TextFieldAutoChange("Short");
  EXPECT_TRUE(mainShown());
  EXPECT_FALSE(scrollShown());
}

// Unlike TextFieldAutoChange, which shows one label and hides the other, this call treats both
// alike.
TEST_F(TextFieldTest, ShowTextFieldShowsOrHidesBoth) {
  field_->ShowTextField(false);
  EXPECT_FALSE(mainShown());
  EXPECT_FALSE(scrollShown());
  field_->ShowTextField(true);
  EXPECT_TRUE(mainShown());
  EXPECT_TRUE(scrollShown());
}

TEST_F(TextFieldTest, AMissingLabelIsLoggedAndChangesNothing) {
  engine::Log::setQuiet(true);
  size_t mark = engine::Log::historyMark();
  // Both references are needed. With one gone, the call must give up before it touches the other,
  // so the main label stays empty and shown.
  field_->ScrollText.reset();
  field_->TextFieldAutoChange("Short");
  EXPECT_TRUE(engine::Log::containsSince(mark, "uGUI_TextFieldAutoChange ::: MainText and ScrollText"));
  EXPECT_EQ(field_->MainText->text(), "");
  EXPECT_TRUE(mainShown());
  engine::Log::setQuiet(false);
}

TEST(TextTemplatesTest, TemplatesPlaceTheTypewriterAndTheTextField) {
  engine::Engine engine;
  engine::registerUiComponents(engine.registry());
  game::registerGameComponents(engine.registry());
  auto source = engine::Template::parse("Test/TalkWindow", "Test/TalkWindow.json", R"({
    "name": "TalkWindow",
    "components": [{"type": "uGUI_TextFieldAutoChange", "MainText": "Main", "ScrollText": "Scroll"}],
    "children": [
      {"name": "Main", "components": [{"type": "Label"}, {"type": "uGUI_Text"},
                                      {"type": "TypeTextComponent", "_defaultSpeed": 0.03, "label": "."},
                                      {"type": "CircleOutline", "effectColor": "#FF0000FF", "effectDistance": [2, 2]}]},
      {"name": "Scroll", "components": [{"type": "Label"}]}
    ]})");
  ASSERT_TRUE(source);
  engine::GameObject* window = engine::instantiate(engine, *source, nullptr);
  ASSERT_TRUE(window);
  engine::GameObject* main = window->find("Main");
  auto* typewriter = main->getComponent<game::TypeTextComponent>();
  ASSERT_TRUE(typewriter);
  EXPECT_FLOAT_EQ(typewriter->_defaultSpeed, 0.03f);
  // The path "." refers to the component's own object, so the typewriter finds the label beside
  // it.
  EXPECT_EQ(typewriter->label.get(), main->getComponent<engine::Label>());
  auto* field = window->getComponent<game::uGUI_TextFieldAutoChange>();
  ASSERT_TRUE(field);
  // A child's name in the template resolves to the label component on that child.
  EXPECT_EQ(field->ScrollText.get(), window->find("Scroll")->getComponent<engine::Label>());
  EXPECT_EQ(main->getComponent<game::CircleOutline>()->effectDistance.x, 2);
}

}  // namespace
