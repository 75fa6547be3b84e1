#pragma once
// What follows a talk row, decided from its search tag and next tag alone.
// The talk engine and the linter both ask this one rule.
#include <string_view>

#include "game/talk/TalkEnums.h"

namespace game {

// `asksQuestion`: the row has answers (column 15) and a search tag, so it
// opens the question menu whatever its next tag says.
enumTextNextType nextTypeOf(std::string_view searchTag, std::string_view nextTag, bool asksQuestion);

// Whether a tap on a row of this type leaves the rows below it unread: the
// talk ends (or jumps by its next tag), the stage ends, or the story goes
// back to the title.
bool endsTheRowsBelow(enumTextNextType type);

}  // namespace game
