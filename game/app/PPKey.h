#pragma once
// The catalogue of saved keys. The game's progress is five keys; the
// per-question answer prefix is catalogued but written by no flow.
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct PPKey {
  static constexpr std::string_view Playing_Answer = "Playing.Answer.";

  // Saved progress, as the flows read and write it.
  static constexpr std::string_view ClearStgPrefix = "int_ClearStg_";
  static constexpr std::string_view Clear_trueEnd = "int_Clear_trueEnd";
  static constexpr std::string_view review_popup = "int_review_popup";
  static constexpr std::string_view playingStage = "string_playingStage";
  static constexpr std::string_view playedStage = "string_playedStage";

  static std::string ClearStg(std::string_view stageCode) { return std::string(ClearStgPrefix) + std::string(stageCode); }

  // The names the catalogue yields for the diagnostic dump: its constants
  // as they are (none of them is a complete key of the store).
  static std::vector<std::string> Names() { return {std::string(Playing_Answer)}; }
};

}  // namespace game
