#pragma once
// Small talk tables written inline, and the fault lines of the "scenario"
// channel, for the talk-table tests.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "game/scenario/CSVMethod.h"
#include "game/scenario/TableError.h"
#include "game/scenario/TalkColumns.h"
#include "game/scenario/TalkTable.h"

namespace game::testing_support {

// A talk table of 17-cell rows whose only filled cell is the search tag.
inline TalkTable talkTableOfTags(const std::vector<std::string>& tags, std::string_view name = "Inline") {
  auto line = [](std::string_view serif, std::string_view tag) {
    std::string out(serif);
    for (int column = 1; column < TalkColumns::kCount; ++column) {
      out += '\t';
      if (column == TalkColumns::Index_SearchTag) out += tag;
    }
    return out + "\n";
  };
  std::string text = line("Serif", "SearchTag");
  for (const std::string& tag : tags) text += line("line", tag);
  return TalkTable(CSVMethod::SplitCsvGrid(text, true, name));
}

// Warning and error lines of the "scenario" channel written since `mark`.
inline std::vector<std::string> scenarioFaultsSince(size_t mark) {
  std::vector<std::string> lines;
  const auto& history = engine::Log::history();
  const size_t dropped = engine::Log::historyMark() - history.size();
  for (size_t i = mark > dropped ? mark - dropped : 0; i < history.size(); ++i) {
    const engine::LogLine& line = history[i];
    if (line.channel == "scenario" && line.level >= engine::LogLevel::Warning) lines.push_back(line.text);
  }
  return lines;
}

// Runs `step`, expects a TableError and returns the fault lines it wrote.
template <class Step>
std::vector<std::string> faultLinesOf(Step step) {
  const size_t mark = engine::Log::historyMark();
  engine::Log::setQuiet(true);
  bool threw = false;
  try {
    step();
  } catch (const TableError&) {
    threw = true;
  }
  engine::Log::setQuiet(false);
  EXPECT_TRUE(threw) << "expected a TableError";
  return scenarioFaultsSince(mark);
}

}  // namespace game::testing_support
