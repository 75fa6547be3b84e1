#pragma once
// The checks of one talk table (a stage's talk script or "TalkCommon"),
// cell by cell, with the game's own readers: the table reader, the command
// index's key rules and the cell grammar.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/scenario/CharaTable.h"
#include "game/scenario/TalkCommandIndex.h"
#include "game/scenario/TalkTable.h"

namespace player {

class LintPack;
class LintReport;

// The keys of a table's command index.
using TalkKeys = std::set<std::string, std::less<>>;

// What the checks of one language folder share.
struct LanguageTables {
  std::string folder;  // "CsvEng/"
  const game::CharaTable* chara = nullptr;       // null: "CharaData" did not load
  const std::set<std::string, std::less<>>* itemIds = nullptr;  // null: "ItemExplain" did not load
  const TalkKeys* common = nullptr;  // null: "TalkCommon" did not load
  // Every stage table's index, for jumps out of "TalkCommon".
  std::vector<const TalkKeys*> stages;
};

// The index of a table, built the way the game builds it but reporting
// every duplicate key (the game stops at the first).
TalkKeys indexForLint(const game::TalkTable& table, game::TalkCommandIndex::Kind kind, LintReport& report);

// Whether a talk named `tag` is found as the game finds it: the tag or the
// tag + "-e", in `own` or in the other index.
bool talkExists(std::string_view tag, const TalkKeys& own, const LanguageTables& language);

// `scriptAnswers`: answer commands that the table's stage script carries
// out itself, so they name no talk.
void lintTalkTable(const game::TalkTable& table, const TalkKeys& index, const LanguageTables& language,
                   LintPack& pack, LintReport& report, const std::vector<std::string>& scriptAnswers = {});

}  // namespace player
