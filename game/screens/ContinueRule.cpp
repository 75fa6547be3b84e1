/*
 * Decides where a new game or continue starts, from two stored stage codes. A recorded playing
 * stage settles the answer alone, even when it is faulty; the played stage is looked at only when
 * no playing stage is stored. Codes are checked against GlobalData's stage mapping, whose order
 * numbers also give the next stage.
 */
#include "game/screens/ContinueRule.h"

#include <charconv>

#include "game/app/GlobalData.h"

namespace game {

namespace {

// The ending stages are never the stage in progress; leaving during them
// replays the last stage before them.
bool isEndingStage(std::string_view code) { return code == "6-3" || code == "6-4" || code == "6-5"; }

// The whole text must be used up, so "6a" fails although from_chars reads the 6.
bool parseNumber(std::string_view text, int& out) {
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

bool SplitStageCode(std::string_view code, int& chapter, int& stage) {
  const size_t dash = code.find('-');
  if (dash == std::string_view::npos) return false;
  // Parsed into locals first, so a bad code such as "6-x" leaves the caller's values untouched.
  int c = 0;
  int s = 0;
  if (!parseNumber(code.substr(0, dash), c) || !parseNumber(code.substr(dash + 1), s)) return false;
  chapter = c;
  stage = s;
  return true;
}

ContinueStage ChooseContinueStage(std::string_view playingStage, std::string_view playedStage) {
  ContinueStage start;
  if (!playingStage.empty()) {
    int chapter = 0;
    int stage = 0;
    if (GlobalData::StageMappingContains(playingStage) && SplitStageCode(playingStage, chapter, stage)) {
      start.chapter = chapter;
      start.stage = stage;
    } else {
      start.fault = "string_playingStage \"" + std::string(playingStage) + "\" names no stage";
    }
    return start;
  }
  if (playedStage.empty()) return start;
  const std::string_view played = isEndingStage(playedStage) ? std::string_view("6-1") : playedStage;
  const std::optional<int> order = GlobalData::StageMappingOrder(played);
  if (!order) {
    start.fault = "string_playedStage \"" + std::string(playedStage) + "\" names no stage";
    return start;
  }
  // A played "6-4" is looked up as "6-1", so the entry ordered right after "6-1" is chosen. With
  // no such entry the start stays 0-1, without a fault.
  for (const GlobalData::StageOrder& next : GlobalData::StageMapping) {
    if (next.order != *order + 1) continue;
    SplitStageCode(next.code, start.chapter, start.stage);
    break;
  }
  return start;
}

}  // namespace game
