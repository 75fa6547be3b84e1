/*
 * Checks split on a table of texts, once as owned strings and once as string views, then trim at
 * the limits of what it strips. A text with n separators gives n + 1 parts, so an empty text still
 * gives one empty part.
 */
#include "game/util/StringUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::util::split;
using game::util::trim;

TEST(Split, KeepsEveryPartEmptyOnesIncluded) {
  struct Case {
    const char* text;
    std::vector<std::string> parts;
  };
  const Case cases[] = {{"", {""}},
                        {"a", {"a"}},
                        {"a-b", {"a", "b"}},
                        {"a--b", {"a", "", "b"}},
                        {"-a-", {"", "a", ""}},
                        {"-", {"", ""}}};
  for (const Case& c : cases) {
    EXPECT_EQ(split<std::string>(c.text, '-'), c.parts) << c.text;
    // The views are copied into strings only to compare them with the same list.
    const std::vector<std::string_view> views = split(c.text, '-');
    EXPECT_EQ(std::vector<std::string>(views.begin(), views.end()), c.parts) << c.text;
  }
}

TEST(Trim, DropsBlanksAtBothEndsOnly) {
  EXPECT_EQ(trim(" \t a b \r"), "a b");
  EXPECT_EQ(trim("ab"), "ab");
  EXPECT_EQ(trim(" \t\r "), "");
  EXPECT_EQ(trim(""), "");
  EXPECT_EQ(trim("\na\n"), "\na\n");  // a line break is not a blank
}

}  // namespace
