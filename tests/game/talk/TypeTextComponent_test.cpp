/*
 * Runs the typewriter effect on a label in a small engine and checks its pace, the markup shown on
 * the way and the completion callback. The fixture owns the engine and one label; a test starts a
 * line through the utility or the component, steps the clock by hand, then reads the label text
 * and the shared completion counter. The first character appears inside the call that starts the
 * line, and later ones appear only as frames are stepped. The speed therefore has to be set before
 * the line starts if it is to govern the first wait. Parameterised suites cover the timing tables
 * and the half-typed markup, while single tests cover skipping, restarting, deactivation and a
 * missing label.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "game/talk/TypeTextComponent.h"
#include "game/talk/TypeTextComponentUtility.h"
#include "game/talk/TypeTextTokens.h"

using game::TypeTextComponent;
using game::TypeTextComponentUtility;

namespace {

constexpr double kFine = 0.001;  // frame time fine enough to see each delay

class TypeTextTest : public ::testing::Test {
 protected:
  // Adds only the label. The typewriter component does not exist until typewriter() or a TypeText
  // call first asks for it, which the reuse test relies on.
  TypeTextTest() {
    engine::GameObject* o = engine_.createObject("Serif");
    o->setSize({2000, 400});
    label_ = o->addComponent<engine::Label>();
  }

  TypeTextComponent& typewriter() { return TypeTextComponentUtility::Typewriter(*label_); }
  void type(const std::string& text) {
    TypeTextComponentUtility::TypeText(*label_, text, 0, [this] { ++completions_; });
  }
  // The clock is a running sum of frame times, so it can land a hair below the target. Ending 1e-9
  // s early prevents an extra frame: advance(0.05, 0.025) steps twice, not three times.
  void advance(double seconds, double frame = kFine) {
    double end = engine_.clock().time() + seconds - 1e-9;
    while (engine_.clock().time() < end) engine_.step(frame);
  }

  // When each shown text first appeared while the line was typed, and when
  // the line completed (relative to the start).
  struct Timeline {
    std::vector<double> shown;
    // Stays -1 if the line does not finish within the limit, or if it finishes inside the starting
    // call, before any frame is stepped.
    double completed = -1;
  };
  // Samples the label after each 1 ms frame and records the time whenever its text differs from
  // the last sample. The frame that completes the line is recorded only as completed, not as a
  // shown text. It needs completions_ to be 0 on entry, otherwise the loop never runs.
  Timeline typeAndTime(const std::string& text, double limit = 3) {
    double start = engine_.clock().time();
    type(text);
    Timeline timeline;
    std::string last = label_->text();
    if (!last.empty()) timeline.shown.push_back(0);
    while (completions_ == 0 && engine_.clock().time() - start < limit) {
      engine_.step(kFine);
      double now = engine_.clock().time() - start;
      if (completions_ > 0) {
        timeline.completed = now;
      } else if (label_->text() != last) {
        last = label_->text();
        timeline.shown.push_back(now);
      }
    }
    return timeline;
  }

  engine::Engine engine_;
  engine::Label* label_ = nullptr;
  // Counts callbacks over the whole test, so a test that types several lines has to reset it to
  // tell them apart.
  int completions_ = 0;
};

// --- pace ---

struct PaceCase {
  const char* name;
  const char* text;
  const char* speedName;  // nullptr: the speed at creation (0.05)
  float speed;
  std::vector<double> shown;
  double completed;
};
// GoogleTest finds this overload through the namespace of PaceCase and uses it to print the
// parameter in failure messages.
void PrintTo(const PaceCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class TypeTextPaceTest : public TypeTextTest, public ::testing::WithParamInterface<PaceCase> {};

// A speed tag governs the wait after the next character, not the one already running. In
// "ab[speed=0.2]cdefg" c still comes 0.05 s after b, at 0.10, then d at 0.30. The last character
// has its wait too, so g at 0.90 gives completion at 1.10.
TEST_P(TypeTextPaceTest, EachCharacterWaitsItsDelayAndTagsCostNothing) {
  const PaceCase& c = GetParam();
  if (c.speedName) TypeTextComponentUtility::setChangeSpeedHub(*label_, c.speedName, c.speed);
  Timeline timeline = typeAndTime(c.text);
  // Has to be fatal, because the loop below indexes both vectors by the expected size.
  ASSERT_EQ(timeline.shown.size(), c.shown.size());
  for (size_t i = 0; i < c.shown.size(); ++i) EXPECT_NEAR(timeline.shown[i], c.shown[i], 1e-6) << "character " << i;
  EXPECT_NEAR(timeline.completed, c.completed, 1e-6);
  EXPECT_EQ(completions_, 1);
}

// The lambda turns each case name into part of the test name, so names must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Lines, TypeTextPaceTest,
    ::testing::Values(
        PaceCase{"SpeedTagSlowsTheRest", "ab[speed=0.2]cdefg", nullptr, 0,
                 {0, 0.05, 0.10, 0.30, 0.50, 0.70, 0.90}, 1.10},
        PaceCase{"CustomSpeedOverridesTags", "ab[speed=0.2]cdefg", "Castam", 0.017f,
                 {0, 0.017, 0.034, 0.051, 0.068, 0.085, 0.102}, 0.119},
        PaceCase{"UnparsableSpeedMeansTheTagDrivenDelay", "a[speed=0.2]b[speed=xyz]cd", nullptr, 0,
                 {0, 0.05, 0.25, 0.30}, 0.35},
        PaceCase{"FastName", "abc", "Fast", 0, {0, 0.01, 0.02}, 0.03},
        PaceCase{"LowerCaseFastChangesNothing", "abc", "fast", 0, {0, 0.05, 0.10}, 0.15},
        PaceCase{"JapaneseIsTypedPerCodePoint", "[speed=0.1]こんにちは", nullptr, 0,
                 {0, 0.1, 0.2, 0.3, 0.4}, 0.5},
        PaceCase{"RichTagsAndBracketCodesCostNoWait",
                 "<b>a</b>[FF0000]<color=#FF0000FF>b</color><size=30>c</size>", nullptr, 0,
                 {0, 0.05, 0.10}, 0.15}),
    [](const auto& info) { return std::string(info.param.name); });

// One frame may type several characters, and unused time carries over. The frame at 0.025 s
// reaches c (due at 0.02) and the frame at 0.05 s reaches f; one character a frame would give only
// "abc".
TEST_F(TypeTextTest, ShortDelaysKeepThePaceAtCoarseFrames) {
  TypeTextComponentUtility::setChangeSpeedHub(*label_, "Fast", 0);
  type("abcdefghij");
  advance(0.05, 0.025);
  EXPECT_EQ(label_->text(), "abcdef") << "0.05 s at 0.01 s a character, whatever the frame time";
}

TEST_F(TypeTextTest, TheSpeedArgumentOfTypeTextIsNotUsed) {
  TypeTextComponentUtility::TypeText(*label_, "abc", 0.5f, [] {});
  advance(0.05);
  EXPECT_EQ(label_->text(), "ab");
}

TEST_F(TypeTextTest, SetTextAdoptsAPositiveSpeedAndKeepsTheDefaultOtherwise) {
  typewriter().SetText("ab", 0.2f);
  EXPECT_FLOAT_EQ(typewriter()._defaultSpeed, 0.2f);
  typewriter().SetText("ab", 0);
  EXPECT_FLOAT_EQ(typewriter()._defaultSpeed, 0.2f);
  typewriter().SetText("ab", -1);
  EXPECT_FLOAT_EQ(typewriter()._defaultSpeed, 0.2f);
}

// Names are case-sensitive, and the number passed along matters only for "Castam".
TEST_F(TypeTextTest, SpeedNamesOfTheHub) {
  struct Case {
    const char* name;
    float expected;
  };
  const Case cases[] = {{"Fast", 0.01f}, {"fast", 0.05f}, {"high", 0.03f}, {"High", 0.05f},
                        {"low", 0.1f},   {"Castam", 0.017f}, {"castam", 0.05f}, {"", 0.05f}};
  for (const Case& c : cases) {
    // Resets the speed so that one case's result cannot carry over into the next.
    typewriter().setChangeSpeed(0.05f);
    TypeTextComponentUtility::setChangeSpeedHub(*label_, c.name, 0.017f);
    EXPECT_FLOAT_EQ(typewriter()._defaultSpeed, c.expected) << '"' << c.name << '"';
  }
}

// --- what is shown while typing ---

struct ShownCase {
  const char* text;
  double after;
  const char* shown;
  const char* visible;
};
void PrintTo(const ShownCase& c, std::ostream* out) { *out << '"' << c.text << "\" after " << c.after << " s"; }

class TypeTextShownTest : public TypeTextTest, public ::testing::WithParamInterface<ShownCase> {};

// Tags still open at the typing position are closed in the shown text, innermost first:
// "<b><i>ab</i>cd</b>" after two characters shows "<b><i>ab</i></b>".
TEST_P(TypeTextShownTest, PartlyTypedMarkupStaysWellFormed) {
  const ShownCase& c = GetParam();
  type(c.text);
  advance(c.after);
  EXPECT_EQ(label_->text(), c.shown);
  EXPECT_EQ(label_->visibleText(), c.visible) << "every tag shown is matched, so none shows as text";
}

// Text that is not a recognised tag is typed character by character, so "<size=x>a" starts with a
// bare "<" and "[FF00]" with a bare "[". A closing tag without an opener passes through whole at
// no cost, and the label then displays it literally.
INSTANTIATE_TEST_SUITE_P(
    Markup, TypeTextShownTest,
    ::testing::Values(ShownCase{"<b>abcd</b>e", 0.10, "<b>abc</b>", "abc"},
                      ShownCase{"<b>abcd</b>e", 0.20, "<b>abcd</b>e", "abcde"},
                      ShownCase{"<b><i>ab</i>cd</b>", 0.05, "<b><i>ab</i></b>", "ab"},
                      ShownCase{"<b><i>ab</i>cd</b>", 0.10, "<b><i>ab</i>c</b>", "abc"},
                      ShownCase{"<color=#FF0000FF>abc</color>", 0, "<color=#FF0000FF>a</color>", "a"},
                      ShownCase{"<color=#FF0000FF>abc</color>", 0.10, "<color=#FF0000FF>abc</color>", "abc"},
                      ShownCase{"x<size=30>ab</size>c", 0.10, "x<size=30>ab</size>", "xab"},
                      ShownCase{"<size=x>a", 0, "<", "<"},
                      ShownCase{"a</b>b", 0.05, "a</b>b", "a</b>b"},
                      ShownCase{"<b>日本語</b>です", 0.10, "<b>日本語</b>", "日本語"},
                      // eight characters in brackets arrive whole with the next character
                      ShownCase{"a[FF0000]bc", 0.05, "a[FF0000]b", "a[FF0000]b"},
                      ShownCase{"a[FF00]bc", 0.05, "a[", "a["},
                      // "[speed=]" is a speed tag, not a bracket code
                      ShownCase{"[speed=]ab", 0, "a", "a"}));

// An unterminated "[speed=" swallows the rest of the text, whereas "[spee" is not yet the marker
// and stays.
TEST(TypeTextFinalText, SpeedTagsAreRemoved) {
  struct Case {
    const char* text;
    const char* final;
  };
  const Case cases[] = {{"ab[speed=0.2]cdefg", "abcdefg"},
                        {"ab[speed=0.3", "ab"},
                        {"a[speed=1]b[speed=x]c", "abc"},
                        {"[spee", "[spee"},
                        {"<b>a</b>[FF0000]b", "<b>a</b>[FF0000]b"},
                        {"こ[speed=0.1]ん", "こん"}};
  for (const Case& c : cases) EXPECT_EQ(game::removeSpeedTags(c.text), c.final) << c.text;
}

// --- completion and skipping ---

TEST_F(TypeTextTest, ASkipShowsTheFinalTextAndCompletesOnce) {
  type("ab[speed=0.2]cd<b>e</b>");
  advance(0.1);
  ASSERT_TRUE(TypeTextComponentUtility::IsSkippable(*label_));
  TypeTextComponentUtility::SkipTypeText(*label_);
  EXPECT_EQ(label_->text(), "abcd<b>e</b>");
  EXPECT_EQ(typewriter()._finalText, "abcd<b>e</b>");
  EXPECT_FALSE(TypeTextComponentUtility::IsSkippable(*label_));
  // A second skip and two more seconds of frames show that neither a repeated skip nor leftover
  // typing fires the callback again.
  TypeTextComponentUtility::SkipTypeText(*label_);
  advance(2);
  EXPECT_EQ(completions_, 1);
  EXPECT_EQ(label_->text(), "abcd<b>e</b>");
}

TEST_F(TypeTextTest, ALineThatEndsByItselfCompletesOnceEvenWhenSkippedLater) {
  type("abc");
  advance(1);
  EXPECT_EQ(completions_, 1);
  EXPECT_FALSE(TypeTextComponentUtility::IsSkippable(*label_));
  TypeTextComponentUtility::SkipTypeText(*label_);
  EXPECT_EQ(completions_, 1);
}

// No frame is stepped here: with no character to wait for, the callback runs before TypeText
// returns.
TEST_F(TypeTextTest, ALineWithNothingToTypeCompletesAtOnce) {
  for (const char* text : {"", "[speed=0.2]<b></b>", "[speed=0.3"}) {
    completions_ = 0;
    type(text);
    EXPECT_EQ(completions_, 1) << '"' << text << '"';
    EXPECT_FALSE(TypeTextComponentUtility::IsSkippable(*label_));
    EXPECT_EQ(label_->text(), game::removeSpeedTags(text));
  }
}

TEST_F(TypeTextTest, ANewLineWhileTypingDropsTheOldOne) {
  // The action is set once and survives both SetText calls, so a completion of the dropped line
  // would raise the count to 2.
  typewriter().SetOnComplete([this] { ++completions_; });
  typewriter().SetText("abcdef", 0);
  advance(0.1);
  typewriter().SetText("xyz", 0);
  EXPECT_EQ(label_->text(), "x");
  advance(1);
  EXPECT_EQ(label_->text(), "xyz");
  EXPECT_EQ(completions_, 1) << "only the line that was finished";
}

TEST_F(TypeTextTest, TheCompletionActionMayStartTheNextLine) {
  std::vector<std::string> finished;
  typewriter().SetOnComplete([&] {
    finished.push_back(typewriter()._finalText);
    // The size check ends the chain; without it each completion would start "cd" again. The final
    // text is stored first, because SetText replaces it.
    if (finished.size() == 1) typewriter().SetText("cd", 0);
  });
  typewriter().SetText("ab", 0);
  advance(0.5);
  EXPECT_EQ(finished, (std::vector<std::string>{"ab", "cd"}));
  EXPECT_EQ(label_->text(), "cd");
}

// The wait is fixed when a character is typed. After b at 0.05 the old 0.05 s still brings c at
// 0.10; only then does the 0.1 s of "low" apply, bringing d at 0.20.
TEST_F(TypeTextTest, ASpeedChangeWhileTypingTakesEffectAtTheNextCharacter) {
  type("abcdef");
  advance(0.05);
  ASSERT_EQ(label_->text(), "ab");
  TypeTextComponentUtility::setChangeSpeedHub(*label_, "low", 0);
  advance(0.05);
  EXPECT_EQ(label_->text(), "abc") << "the wait after b was already due";
  advance(0.09);
  EXPECT_EQ(label_->text(), "abc");
  advance(0.01);
  EXPECT_EQ(label_->text(), "abcd");
}

// An inactive object gets no typing progress, so the line is still pending after 1 s although it
// would have ended at 0.30. The skip completes it without needing a frame.
TEST_F(TypeTextTest, ADeactivatedLineCanStillBeCompletedByASkip) {
  type("abcdef");
  advance(0.05);
  label_->gameObject().setActive(false);
  advance(1);
  EXPECT_EQ(completions_, 0);
  EXPECT_TRUE(TypeTextComponentUtility::IsSkippable(*label_));
  TypeTextComponentUtility::SkipTypeText(*label_);
  EXPECT_EQ(completions_, 1);
  EXPECT_EQ(label_->text(), "abcdef");
}

TEST_F(TypeTextTest, TheUtilityAddsOneTypewriterAndReusesIt) {
  // Must come before the first typewriter() call, which adds the component.
  EXPECT_EQ(label_->gameObject().getComponent<TypeTextComponent>(), nullptr);
  TypeTextComponent& first = typewriter();
  EXPECT_EQ(&typewriter(), &first);
  EXPECT_EQ(label_->gameObject().getComponents<TypeTextComponent>().size(), 1u);
  EXPECT_EQ(first.label.get(), label_);
}

TEST_F(TypeTextTest, WithoutALabelTheLineIsLoggedStillTimedAndCompleted) {
  engine::Log::setQuiet(true);
  // The log history is shared, so the mark limits the search to lines written from here on. Quiet
  // mode does not stop lines from being recorded.
  size_t mark = engine::Log::historyMark();
  auto* bare = engine_.createObject("Bare")->addComponent<TypeTextComponent>();
  int done = 0;
  bare->SetOnComplete([&] { ++done; });
  bare->SetText("ab", 0);
  EXPECT_TRUE(engine::Log::containsSince(mark, "TypeTextComponent ::: no text label on /Bare"));
  advance(0.05);
  EXPECT_EQ(done, 0);
  // Brings the total to 0.11 s, just past the completion of two characters at 0.10.
  advance(0.06);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(bare->_currentText, "ab");
  // Quiet mode is global to the log and would otherwise stay on for later tests.
  engine::Log::setQuiet(false);
}

}  // namespace
