/*
 * Checks the declarations of the shipped stage scripts against one language folder's tables and
 * the pack's views. For each script the caller's lookup supplies the talk keys; then its tags,
 * hotspots and items are tested in turn, and each miss is reported separately.
 */
#include "apps/player/lint/StageNeedsLint.h"

#include "apps/player/lint/LintPack.h"
#include "apps/player/lint/LintReport.h"
#include "game/stage/StageScriptRegistry.h"

namespace player {

namespace {

std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

void lintStageNeeds(const game::StageScriptRegistry& registry, const LanguageTables& tables,
                    const std::function<const TalkKeys*(std::string_view)>& talkKeys, LintPack& pack,
                    LintReport& report) {
  for (const std::string& script : registry.shippedNames()) {
    const std::string table = registry.talkTableOf(script);
    const TalkKeys* keys = table.empty() ? nullptr : talkKeys(table);
    // Covers both a script that names no talk table and a table this folder does not have.
    if (!keys) continue;
    const game::StageScriptNeeds& needs = *registry.needs(script);
    const std::string place = "stage script " + script + " with " + tables.folder + table;
    // Views are the same in every language: their fault is the script's own.
    const std::string scriptPlace = "stage script " + script;
    for (const std::string& tag : needs.talkTags) {
      if (!talkExists(tag, *keys, tables)) report.add(place, "no talk " + inQuotes(tag) + " in the table or TalkCommon");
    }
    for (const std::string& hotspot : needs.hotspots) {
      // A script does not say which view it means, so one view with the object is enough.
      if (!pack.anyViewHas(hotspot)) report.add(scriptPlace, "no view has the hotspot object " + inQuotes(hotspot));
    }
    for (const std::string& item : needs.items) {
      // Skipped when ItemExplain did not read, or each item would look missing.
      if (tables.itemIds && !tables.itemIds->contains(item)) {
        report.add(place, "item " + inQuotes(item) + " has no row in ItemExplain");
      }
    }
  }
}

}  // namespace player
