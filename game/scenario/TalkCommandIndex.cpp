/*
 * Turns the search-tag column of a talk table into a map from key to row. build walks the rows
 * from top to bottom and hands each tag, with the block left open by the rows above, to scriptKey
 * or commonKey. The step returned holds the key to store and the block for the rows below. Row
 * order therefore matters: moving the row that opens a block changes the keys of the end tags
 * under it.
 */
#include "game/scenario/TalkCommandIndex.h"

#include "engine/core/Log.h"

namespace game {

namespace {

bool beginsWithAny(std::string_view tag, std::string_view letters) {
  return !tag.empty() && letters.find(tag.front()) != std::string_view::npos;
}

// "TalkCommon" rows from this one on are entered in its index.
constexpr int kFirstCommonIndexedRow = 1;

}  // namespace

TalkCommandIndex::KeyStep TalkCommandIndex::scriptKey(std::string_view tag, std::string_view openBlock) {
  if (beginsWithAny(tag, "stqT")) return {std::string(tag), std::string(tag)};
  // An end tag leaves the block open, so "e1" and "e2" below "q2" become "e1q2" and "e2q2".
  if (beginsWithAny(tag, "e")) return {std::string(tag) + std::string(openBlock), std::string(openBlock)};
  return {std::string(tag), std::string(openBlock)};
}

TalkCommandIndex::KeyStep TalkCommandIndex::commonKey(std::string_view tag, std::string_view openBlock) {
  if (beginsWithAny(tag, "st")) return {std::string(tag), std::string(tag)};
  // Only two-character end tags get the block: shared talks therefore end
  // on "e" + one character ("e1"), and a bare "e" is keyed as written.
  if (beginsWithAny(tag, "e") && tag.size() == 2) {
    return {std::string(tag) + std::string(openBlock), std::string(openBlock)};
  }
  // "q" and "T" tags land here too: below "s-look", "q1" is keyed "q1" and the block stays
  // "s-look".
  return {std::string(tag), std::string(openBlock)};
}

TalkCommandIndex TalkCommandIndex::build(const TalkTable& table, Kind kind) {
  TalkCommandIndex index;
  std::string openBlock;
  int firstRow = 0;
  if (kind == Kind::Common && table.rows() > 0) {
    firstRow = kFirstCommonIndexedRow;
    if (!table.searchTag(0).empty()) {
      engine::Log::warning("scenario", table.grid().where(0, TalkColumns::Index_SearchTag) + " ::: the tag \"" +
                                           std::string(table.searchTag(0)) +
                                           "\" is never found: the first row of TalkCommon is not indexed");
    }
  }
  for (int row = firstRow; row < table.rows(); ++row) {
    const std::string_view tag = table.searchTag(row);
    if (tag.empty()) continue;
    KeyStep step = kind == Kind::Script ? scriptKey(tag, openBlock) : commonKey(tag, openBlock);
    openBlock = std::move(step.openBlock);
    // emplace keeps the earlier entry, so on a duplicate the iterator gives the first row for the
    // message.
    auto [it, added] = index.rows_.emplace(step.key, row);
    if (!added) {
      table.fault(row, TalkColumns::Index_SearchTag,
                  "System.Exception" + step.key + " >> the key is already the row " + std::to_string(it->second));
    }
  }
  return index;
}

int TalkCommandIndex::find(std::string_view key) const {
  auto it = rows_.find(key);
  return it == rows_.end() ? -1 : it->second;
}

}  // namespace game
