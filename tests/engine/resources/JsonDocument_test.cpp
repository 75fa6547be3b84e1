// Hostile JSON in the pack: each fault is one line naming the file and the
// place, and only that file is given up.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/JsonDocument.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/Template.h"

using namespace engine;

namespace {

// Copies the texts of the Error entries in history order, so clearing the history later leaves the
// result alone; entries of other levels are not counted.
std::vector<std::string> errorLines() {
  std::vector<std::string> out;
  for (const LogLine& line : Log::history()) {
    if (line.level == LogLevel::Error) out.push_back(line.text);
  }
  return out;
}

// Puts depth copies of open before inner and as many of close after it: nested(2, "[", "1", "]")
// gives "[[1]]".
std::string nested(size_t depth, const std::string& open, const std::string& inner, const std::string& close) {
  std::string out;
  for (size_t i = 0; i < depth; ++i) out += open;
  out += inner;
  for (size_t i = 0; i < depth; ++i) out += close;
  return out;
}

class JsonDocumentTest : public ::testing::Test {
 protected:
  // The log history outlives a single test, so it is emptied here for the line counts to start at
  // zero.
  void SetUp() override {
    Log::setQuiet(true);
    Log::clearHistory();
  }
  void TearDown() override { Log::setQuiet(false); }
};

TEST_F(JsonDocumentTest, RefusesWhatTheReadersCannotTakeWithOneLine) {
  struct Case {
    const char* name;
    std::string text;
    const char* line;  // the start of the one error line
  };
  const std::vector<Case> cases = {
      {"huge number", "[1e400]", "a.json:1:2: a number too large for a double"},
      {"huge number after text", "{\"note\": \"1e999\",\n \"x\": -1e999}", "a.json:2:7: a number too large"},
      {"deep array", nested(70000, "[", "", "]"), "a.json:1:257: nested deeper than 256 arrays and objects"},
      {"deep objects", nested(300, "{\"a\":", "1", "}"), "a.json:1:1281: nested deeper than 256"},
      {"syntax", "{\"a\": }", "a.json:1:7: syntax error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Log::clearHistory();
    EXPECT_FALSE(parseJsonDocument("a.json", c.text, "test"));
    auto lines = errorLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].starts_with(c.line)) << lines[0];
  }
}

TEST_F(JsonDocumentTest, BracketsInTextsAndNestingAtTheBoundAreAccepted) {
  EXPECT_TRUE(parseJsonDocument("a.json", nested(kMaxJsonDepth, "[", "", "]"), "test"));
  // The escaped quote does not end the text, so the bracket after it is still text, like the 1000
  // before it; the real depth is 1.
  EXPECT_TRUE(parseJsonDocument("a.json", "[\"" + std::string(1000, '[') + "\\\"[\"]", "test"));
  EXPECT_TRUE(errorLines().empty());
}

// A template nested thousands of objects deep used to overflow the stack of
// the template reader.
TEST_F(JsonDocumentTest, ADeepTemplateIsOneLineAndNoTemplate) {
  // Each repeat opens an object and an array, two levels, so the bound of 256 is passed in the
  // 129th repeat.
  const std::string text = nested(5300, "{\"children\": [", "{}", "]}");
  EXPECT_EQ(Template::parse("deep/deep", "deep/deep.json", text), nullptr);
  auto lines = errorLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("deep/deep.json:1:"), std::string::npos) << lines[0];
}

// From an atlas the number used to escape the frame that drew its sprite.
TEST_F(JsonDocumentTest, AnAtlasWithAHugeNumberLoadsAsNothing) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("ashwood-json-" + std::to_string(::getpid()));
  fs::create_directories(root / "Game");
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // store reads it.
  std::ofstream(root / "Game" / "bad.atlas.json") << "{\"cells\": [{\"name\": \"a\", \"rect\": [0, 0, 1e999, 4]}]}";
  {
    ResourceStore store(root);
    EXPECT_EQ(store.loadSpriteReference("Game/bad#a"), nullptr);
  }
  fs::remove_all(root);
  auto lines = errorLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].starts_with("Game/bad.atlas.json:1:41: a number too large")) << lines[0];
}

}  // namespace
