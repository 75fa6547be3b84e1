/*
 * Checks how the text of a walkthrough becomes commands, with no engine or game session involved.
 * Lines are first split into words that remember whether they were quoted; the leading unquoted
 * words are then matched against the known command names, and the rest become arguments. The
 * parser learns the names through a callback, so parse() supplies a small fixed set in place of
 * the game's commands. Errors come back as values with a line number and a message.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "apps/player/WalkScript.h"

using player::parseWalkScript;
using player::splitWalkLine;
using player::WalkScript;
using player::WalkWord;

namespace {

WalkScript parse(std::string_view text) {
  // "expect" and "start" are deliberately absent on their own, so they count only as the beginning
  // of a longer name. std::less<> lets count() take the string_view without making a std::string.
  static const std::set<std::string, std::less<>> names{"tap",         "wait",      "expect text", "expect log",
                                                        "start stage", "pref set", "dump"};
  return parseWalkScript(text, [](std::string_view name) { return names.count(name) > 0; });
}

std::vector<WalkWord> split(std::string_view line) {
  std::string error;
  auto words = splitWalkLine(line, error);
  EXPECT_TRUE(words.has_value()) << line << ": " << error;
  // A failed split is reported above and gives an empty list, so the caller's comparison still
  // runs.
  return words.value_or(std::vector<WalkWord>{});
}

TEST(WalkScript, SplitsWordsAndQuotedValues) {
  struct Case {
    std::string_view line;
    std::vector<WalkWord> words;
  };
  const std::vector<Case> cases{
      {"tap /Canvas/Button", {{"tap", false}, {"/Canvas/Button", false}}},
      {"  tap\t \"/Canvas/Start Button\"  ", {{"tap", false}, {"/Canvas/Start Button", true}}},
      {"expect text /A = \"\"", {{"expect", false}, {"text", false}, {"/A", false}, {"=", false}, {"", true}}},
      {R"(x "say \"hi\"" "a\\b" "two\nlines" "c:\d")",
       {{"x", false}, {"say \"hi\"", true}, {"a\\b", true}, {"two\nlines", true}, {"c:\\d", true}}},
      {"pref set Colour #FF0000", {{"pref", false}, {"set", false}, {"Colour", false}, {"#FF0000", false}}},
      {"x \"日本語 の 文\"", {{"x", false}, {"日本語 の 文", true}}},
  };
  for (const Case& c : cases) EXPECT_EQ(split(c.line), c.words) << c.line;
}

TEST(WalkScript, RefusesBadQuoting) {
  // In turn: a quote left open, text right behind a closing quote, and a last quote that is
  // escaped and so closes nothing.
  for (std::string_view line : {"tap \"/Canvas/Button", "tap \"a\"b", "x \"ends with \\\""}) {
    std::string error;
    EXPECT_FALSE(splitWalkLine(line, error).has_value()) << line;
    EXPECT_FALSE(error.empty());
  }
}

TEST(WalkScript, SkipsCommentsAndBlankLinesKeepingLineNumbers) {
  WalkScript script = parse("# a walkthrough\n\n   # indented comment\ntap /A\r\n\nwait 0.5\n");
  ASSERT_FALSE(script.error);
  ASSERT_EQ(script.commands.size(), 2u);
  EXPECT_EQ(script.commands[0].line, 4);
  EXPECT_EQ(script.commands[0].source, "tap /A");
  EXPECT_EQ(script.commands[1].line, 6);
  EXPECT_EQ(script.commands[1].name, "wait");
  EXPECT_EQ(script.commands[1].arg(0), "0.5");
}

TEST(WalkScript, NamesTakeTheLongestRegisteredRunOfWords) {
  WalkScript script = parse("expect text /A/B = \"tapped 1\"\nstart stage 1-1\nexpect log \"expect text\"");
  ASSERT_FALSE(script.error);
  ASSERT_EQ(script.commands.size(), 3u);
  EXPECT_EQ(script.commands[0].name, "expect text");
  ASSERT_EQ(script.commands[0].args.size(), 3u);
  EXPECT_EQ(script.commands[0].arg(2), "tapped 1");
  EXPECT_EQ(script.commands[1].name, "start stage");
  EXPECT_EQ(script.commands[1].arg(0), "1-1");
  // A quoted word is never part of a name.
  EXPECT_EQ(script.commands[2].name, "expect log");
  EXPECT_EQ(script.commands[2].arg(0), "expect text");
}

TEST(WalkScript, MalformedLinesNameTheirLineNumber) {
  struct Case {
    std::string_view text;
    int line;
    std::string_view message;
  };
  // The second case counts a blank line and a comment to arrive at 4. The third fails although
  // "tap" is known, because it is quoted.
  const std::vector<Case> cases{
      {"tap /A\ntapp /B\n", 2, "unknown command \"tapp\""},
      {"tap /A\n\n# c\nexpect text /A = \"open\n", 4, "not closed"},
      {"\"tap\" /A", 1, "unknown command \"tap\""},
      {"expect /A", 1, "unknown command \"expect\""},
  };
  for (const Case& c : cases) {
    WalkScript script = parse(c.text);
    ASSERT_TRUE(script.error) << c.text;
    EXPECT_EQ(script.error->line, c.line) << c.text;
    EXPECT_NE(script.error->message.find(c.message), std::string::npos) << script.error->message;
  }
}

}  // namespace
