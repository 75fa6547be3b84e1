#pragma once
// What each shipped stage script declares it relies on (StageScriptNeeds),
// checked against one language folder: talks in the stage's table or
// "TalkCommon", hotspots in the views, items in "ItemExplain". A stage
// whose talk table is not in the folder is not written yet: no fault.
#include <functional>
#include <string_view>

#include "apps/player/lint/TalkLint.h"

namespace game {
class StageScriptRegistry;
}

namespace player {

class LintPack;
class LintReport;

// `talkKeys` gives the keys of a talk table of the folder ("MainStory/1-1"),
// null when the folder has no such table.
void lintStageNeeds(const game::StageScriptRegistry& registry, const LanguageTables& tables, const std::function<const TalkKeys*(std::string_view)>& talkKeys,
                    LintPack& pack, LintReport& report);

}  // namespace player
