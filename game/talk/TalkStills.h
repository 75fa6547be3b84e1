#pragma once
// The talk engine's stills and title cards. A still is a picture a talk
// row opens over everything (column 14): the cue names one to three
// pictures joined by "-", with marks for how the still comes in ("*" slides
// it in from above, "#" pans it slowly, "%" puts it at rest at once); the
// same cue twice in a row leaves it as it is, an empty cue closes it. The
// title cards are the chapter card on the first stage of a chapter and the
// episode card that slides in on every stage (main and short stories).
//
// TalkManager owns one of these: it shows row 0's still at scene start,
// hands it every row's still cue, and starts the cards after the titles'
// waits.
#include <string>
#include <string_view>

#include "game/scenario/TalkCellGrammar.h"

namespace game {

class EventImageManager;
class TalkManager;

class TalkStills {
 public:
  static constexpr std::string_view kChapterTitleCard = "StageTitle/StageTitle";
  static constexpr std::string_view kEpisodeTitleCard = "StageTitle/EpsodeTitle";
  static constexpr float kStillSlideFromY = 1294.8f;
  static constexpr float kStillPanToY = -250.66f;
  static constexpr double kStillPanSeconds = 3.0;
  static constexpr double kStillFadeSettle = 1.1;

  explicit TalkStills(TalkManager& talk) : talk_(talk) {}
  TalkStills(const TalkStills&) = delete;
  TalkStills& operator=(const TalkStills&) = delete;

  // --- stills ---
  // Applies a row's still cue, read by the cell grammar (the reading the
  // linter checks). A cue the grammar rejects is one line naming its cell
  // (`where`) and changes nothing.
  void setEventImage(const std::string& cue, const std::string& where = "still cue");
  void ChangeViewStill(const StillSpec& still);
  void resetEventImage();
  // The still of row 0 when the scene starts.
  void setFirstStill();
  // The still cue shown last ("" when none is open).
  const std::string& strEventNameTmp() const { return strEventNameTmp_; }

  // --- title cards at stage start ---
  void startTitle();
  void startEpisode();
  // The episode picture of GlobalData.sPlayingCsvName ("" for other names).
  static std::string chkEpisodeSprite();
  static std::string chkEpisodeSprite(const std::string& stageName);

 private:
  // The scene's still viewer, SM_Game.GC_EventManager; null when the scene
  // has none.
  EventImageManager* stillViewer() const;

  TalkManager& talk_;
  std::string strEventNameTmp_;
};

}  // namespace game
