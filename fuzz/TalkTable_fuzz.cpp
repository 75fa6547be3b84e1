// The talk table loader: any bytes as a talk script and as "TalkCommon",
// read as the game reads them (header skipped, 17 cells checked, both
// command indexes built), then every cell of the cell grammar's columns
// parsed through the table as a talk step does. Each fault is a TableError;
// every key an index holds leads to a row of the table.
#include <cstdlib>
#include <string>

#include "fuzz/support/FuzzSupport.h"
#include "game/scenario/CSVMethod.h"
#include "game/scenario/TableError.h"
#include "game/scenario/TalkCellGrammar.h"
#include "game/scenario/TalkCommandIndex.h"
#include "game/scenario/TalkTable.h"

namespace {

using game::TalkColumns;

void require(bool holds) {
  if (!holds) std::abort();
}

template <class Step>
void tryStep(Step step) {
  try {
    step();
  } catch (const game::TableError&) {
  }
}

void parseRow(const game::TalkTable& table, int row) {
  tryStep([&] {
    bool hasQuestion = table.hasText(row, TalkColumns::Index_Question);
    (void)table.parse(row, TalkColumns::Index_NextTag,
                      [&](std::string_view cell) { return game::parseNextTag(cell, hasQuestion); });
  });
  tryStep([&] {
    if (table.hasText(row, TalkColumns::Index_FadeTime)) (void)table.parse(row, TalkColumns::Index_FadeTime, game::parseFadeSpec);
  });
  tryStep([&] { (void)table.parse(row, TalkColumns::Index_BgOption, game::parseBgOption); });
  tryStep([&] { (void)table.parse(row, TalkColumns::Index_EventImg, game::parseStillSpec); });
  tryStep([&] { (void)table.parse(row, TalkColumns::Index_Question, game::parseQuestion); });
  tryStep([&] { (void)table.parse(row, TalkColumns::Index_Damage, game::parseDamage); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::quietLog();
  std::string_view text = fuzzing::asText(data, size);
  game::TalkTable table;
  try {
    table = game::TalkTable(game::CSVMethod::SplitCsvGrid(std::string(text), true, "CsvJP/MainStory/1-1"));
  } catch (const game::TableError&) {
    return 0;
  }
  for (auto kind : {game::TalkCommandIndex::Kind::Script, game::TalkCommandIndex::Kind::Common}) {
    tryStep([&] {
      game::TalkCommandIndex index = game::TalkCommandIndex::build(table, kind);
      for (const auto& [key, row] : index.entries()) require(table.containsRow(row) && index.find(key) == row);
    });
  }
  for (int row = 0; row < table.rows(); ++row) parseRow(table, row);
  return 0;
}
