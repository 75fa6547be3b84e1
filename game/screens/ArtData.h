#pragma once
// One entry of the art album, as the language table "gallery - art" holds
// it: the entry's number as text and its pages separated by "?". Each page
// is a picture expression: an optional sound and ";", then one picture or
// layers joined by "+" (a layer beginning with "bg" names a view).
#include <string>
#include <string_view>
#include <vector>

#include "game/scenario/CSVExtensions.h"

namespace game {

struct ArtData {
  static constexpr std::string_view kTable = "gallery - art";
  static constexpr size_t kEntryCount = 54;

  std::string Index;
  std::string Images;

  static std::vector<CSVExtensions::CsvProperty<ArtData>> CsvProperties() {
    return {{"Index", &ArtData::Index}, {"Images", &ArtData::Images}};
  }

  // The pages of `Images` in order (an empty text is one empty page).
  std::vector<std::string> Pages() const;
};

// A page split into its parts: the sound before ";" ("" for none) and the
// picture layers after it (one for a plain picture).
struct ArtPage {
  std::string sound;
  std::vector<std::string> layers;
  static ArtPage Parse(std::string_view page);
};

}  // namespace game
