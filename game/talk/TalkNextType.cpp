/*
 * Sorts a talk row by testing its tags in a fixed order, where the first match wins, and tells
 * which of the resulting types stop the reading of the rows below.
 */
#include "game/talk/TalkNextType.h"

namespace game {

enumTextNextType nextTypeOf(std::string_view searchTag, std::string_view nextTag, bool asksQuestion) {
  if (asksQuestion) return enumTextNextType::Select;
  if (!searchTag.empty() && !nextTag.empty()) {
    if (nextTag.starts_with("l")) return enumTextNextType::Lime;
    if (nextTag.starts_with("csv")) return enumTextNextType::StageEnd;
    // Both parts are needed: "ig5" after "a-e" ends the talk, after "a-1" it gives Next.
    if (nextTag.starts_with("ig") && searchTag.find("-e") != std::string_view::npos) return enumTextNextType::End;
    if (nextTag.starts_with("chaptitle")) return enumTextNextType::End;
    if (nextTag.starts_with("aback")) return enumTextNextType::AfterEnd;
    // A tag ending in "e" (not only "-e") ends the row here, by the rule.
    return searchTag.ends_with("e") ? enumTextNextType::End : enumTextNextType::Next;
  }
  // Here a bare final "e" is not enough: "scene" gives Next.
  if (searchTag == "e" || searchTag.ends_with("-e")) return enumTextNextType::End;
  return enumTextNextType::Next;
}

bool endsTheRowsBelow(enumTextNextType type) {
  return type == enumTextNextType::End || type == enumTextNextType::StageEnd || type == enumTextNextType::AfterEnd;
}

}  // namespace game
