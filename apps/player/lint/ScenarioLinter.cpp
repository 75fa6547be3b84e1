/*
 * Loads a content pack's language folders through the game's own readers, checks each folder, then
 * compares the folders with each other. The engine is built headless over the asset root, and the
 * game components are registered before the linter starts. The template check runs first on a
 * shared LintPack, which the later checks of talks, stage scripts and common texts use too. A
 * table that does not read becomes a fault and an empty optional, so the other checks still run.
 * The command entry turns arguments into options and the resulting report into an exit code.
 */
#include "apps/player/lint/ScenarioLinter.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <memory>
#include <vector>

#include "apps/player/CommandLine.h"
#include "apps/player/lint/LintPack.h"
#include "apps/player/lint/StageNeedsLint.h"
#include "apps/player/lint/TalkLint.h"
#include "apps/player/lint/TemplateLint.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/resources/ResourceKind.h"
#include "engine/resources/ResourceStore.h"
#include "game/GameComponents.h"
#include "game/app/GlobalData.h"
#include "game/app/GlobalText.h"
#include "game/scenario/CSVMethod.h"
#include "game/scenario/TableError.h"
#include "game/stage/StageScriptRegistry.h"

namespace player {

namespace {

namespace fs = std::filesystem;

// The order matters: compareFolders takes the first language that was read as its reference, so
// the lowest number with a folder plays that part.
constexpr int kLanguages[] = {1, 2, 3};
// The closing slash is needed, because these are joined as plain text between the language folder
// and the file's stem.
constexpr std::string_view kTalkFolders[] = {"MainStory/", "SubStory/"};

std::string folderOf(int language) {
  return std::string(game::GlobalData::CsvFolderFor(static_cast<game::enumLanguage>(language)));
}

// The error_code form makes a missing or unreadable path answer false instead of throwing.
bool isDirectory(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

// Resource names of the text tables directly in `folder`, sorted.
std::vector<std::string> tablesIn(const fs::path& root, const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  // A folder that does not exist sets ec and gives an end iterator, so the result is simply empty.
  // Subfolders are not entered.
  for (fs::directory_iterator it(root / folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const auto& extensions = engine::resourceExtensions(engine::ResourceKind::Text);
    std::string extension = it->path().extension().string();
    // The match is exact, with the leading dot and the letter case as they stand on disk.
    if (std::find(extensions.begin(), extensions.end(), extension) == extensions.end()) continue;
    names.push_back(folder + it->path().stem().string());
  }
  // Directory order is unspecified, so sorting keeps the report stable from run to run. It also
  // brings equal names together, as unique needs: two files with one stem but different text
  // extensions are a single resource name.
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

// One talk table read, with the keys of its index.
struct ReadTalkTable {
  game::TalkTable table;
  TalkKeys keys;
};

// Everything read from one language folder.
struct LanguageFolder {
  int language = 0;
  std::string folder;  // "CsvEng/"
  // This and the two optionals below stay empty when their table did not read. The checks that
  // need them are then skipped, so one broken table does not raise a fault on each row that refers
  // to it.
  std::optional<game::CharaTable> chara;
  std::optional<std::set<std::string, std::less<>>> itemIds;
  std::optional<ReadTalkTable> common;
  // The key leaves out the language folder, so the same talk has the same key in every folder and
  // compareFolders can match them by name.
  std::map<std::string, ReadTalkTable, std::less<>> talks;  // "MainStory/1-1" -> table
};

// One run over one pack. It keeps references to the engine, the script registry and the report, so
// these must outlive it.
class Linter {
 public:
  Linter(engine::Engine& engine, const game::StageScriptRegistry& scripts, LintReport& report)
      : engine_(engine), scripts_(scripts), pack_(engine), report_(report) {}

  void run(const std::vector<int>& languages) {
    lintTemplates(engine_, pack_, report_);
    // Reading is finished before checking starts: lintFolder takes pointers into an element of
    // folders_, and a later push_back could move the elements.
    for (int language : languages) folders_.push_back(readFolder(language));
    for (LanguageFolder& folder : folders_) lintFolder(folder);
    compareFolders();
  }

 private:
  // Runs a reader; a table fault it throws becomes a fault of the table.
  template <class Read>
  auto readOrReport(std::string_view resource, Read read) -> std::optional<decltype(read())> {
    // Only a TableError is turned into a fault; another exception passes through and ends the run.
    try {
      return read();
    } catch (const game::TableError& error) {
      report_.add(std::string(resource), error.what());
      return std::nullopt;
    }
  }

  std::optional<ReadTalkTable> readTalk(const std::string& resource, game::TalkCommandIndex::Kind kind) {
    auto table = readOrReport(resource, [&] { return game::TalkTable::load(resource); });
    if (!table) return std::nullopt;
    // The keys are taken while the table is still whole; both are moved into the result on the
    // next line.
    TalkKeys keys = indexForLint(*table, kind, report_);
    return ReadTalkTable{std::move(*table), std::move(keys)};
  }

  LanguageFolder readFolder(int language) {
    LanguageFolder folder;
    folder.language = language;
    folder.folder = folderOf(language);
    folder.chara = readOrReport(folder.folder + "CharaData",
                                [&] { return game::CharaTable::loadResource(folder.folder + "CharaData"); });
    // Only the ids in column 0 are kept, as the checks ask no more than whether an item has a row.
    folder.itemIds = readOrReport(folder.folder + "ItemExplain", [&] {
      game::CsvGrid grid = game::CSVMethod::CSVLoad(folder.folder + "ItemExplain", true);
      std::set<std::string, std::less<>> ids;
      for (int row = 0; row < grid.rows(); ++row) ids.emplace(grid.text(row, 0));
      return ids;
    });
    folder.common = readTalk(folder.folder + "TalkCommon", game::TalkCommandIndex::Kind::Common);
    for (std::string_view talkFolder : kTalkFolders) {
      for (const std::string& name : tablesIn(engine_.resources().root(), folder.folder + std::string(talkFolder))) {
        // Cuts the language folder off the front: "CsvEng/MainStory/1-1" loses the 7 characters of
        // "CsvEng/" and becomes "MainStory/1-1".
        std::string relative = name.substr(folder.folder.size());
        if (auto read = readTalk(name, game::TalkCommandIndex::Kind::Script)) {
          folder.talks.emplace(relative, std::move(*read));
        }
      }
    }
    return folder;
  }

  void lintFolder(LanguageFolder& folder) {
    // Holds pointers into `folder` and owns none of its tables; a null pointer means that the
    // table did not read.
    LanguageTables tables;
    tables.folder = folder.folder;
    tables.chara = folder.chara ? &*folder.chara : nullptr;
    tables.itemIds = folder.itemIds ? &*folder.itemIds : nullptr;
    tables.common = folder.common ? &folder.common->keys : nullptr;
    // The keys of all stages are gathered before the first table is checked, because a talk in
    // TalkCommon may lead into a talk of any of them.
    for (const auto& [name, talk] : folder.talks) tables.stages.push_back(&talk.keys);
    if (folder.chara) lintSpeakerColours(*folder.chara);
    lintCommonTexts(folder.folder);
    if (folder.common) lintTalkTable(folder.common->table, folder.common->keys, tables, pack_, report_);
    for (const auto& [name, talk] : folder.talks) {
      lintTalkTable(talk.table, talk.keys, tables, pack_, report_, scriptAnswersOf(name));
    }
    // A stage without a table in this folder gives null, which makes lintStageNeeds pass over its
    // script.
    lintStageNeeds(scripts_, tables, [&](std::string_view table) -> const TalkKeys* {
      auto found = folder.talks.find(table);
      return found == folder.talks.end() ? nullptr : &found->second.keys;
    }, pack_, report_);
  }

  // The answer commands that the stage script playing `table` carries out
  // itself; none when no shipped script plays it.
  std::vector<std::string> scriptAnswersOf(std::string_view table) const {
    // The first shipped script with this talk table decides. The result of needs() is used without
    // a test, so a shipped name must have its needs registered.
    for (const std::string& script : scripts_.shippedNames()) {
      if (scripts_.talkTableOf(script) == table) return scripts_.needs(script)->answerCommands;
    }
    return {};
  }

  void lintSpeakerColours(const game::CharaTable& chara) {
    const game::CsvGrid& grid = chara.grid();
    for (int row = 0; row < grid.rows(); ++row) {
      std::string_view colour = grid.text(row, 2);
      // An empty colour is allowed; only text that is there and does not parse is a fault.
      if (colour.empty() || engine::parseHtmlColor(colour)) continue;
      report_.addCell(grid.name(), row, 2, "colour \"" + std::string(colour) + "\" does not parse");
    }
  }

  // Each common-text label's key in the folder's "Common_Popup" or
  // "Common_Button", as the label looks it up; a table that does not read
  // is one fault of its own.
  void lintCommonTexts(const std::string& folder) {
    // With no labels to look up, the two tables are not read at all, so their own faults do not
    // come up either.
    if (pack_.commonTexts.empty()) return;
    std::vector<game::GlobalText::TextMap> tables;
    for (std::string_view table : {game::GlobalText::kPopupTable, game::GlobalText::kButtonTable}) {
      const std::string resource = folder + std::string(table);
      if (auto read = readOrReport(resource, [&] { return game::GlobalText::ReadTable(folder, table); })) {
        tables.push_back(std::move(*read));
      }
    }
    if (tables.size() < 2) return;  // the missing table's fault says it
    const std::string where = folder + std::string(game::GlobalText::kPopupTable) + " or " + folder +
                              std::string(game::GlobalText::kButtonTable);
    for (const CommonTextUse& use : pack_.commonTexts) {
      // A key in either table is enough, as the report does not tell which of the two a label
      // meant.
      if (tables[0].contains(use.key) || tables[1].contains(use.key)) continue;
      report_.add(use.place, "no common text \"" + use.key + "\" in " + where);
    }
  }

  // The same talk must exist in every language: each talk table of one
  // folder in the others, with as many rows and the same search tags.
  void compareFolders() {
    // With a single language chosen there is nothing to compare.
    if (folders_.size() < 2) return;
    // Each pair is visited in both directions, so a table that exists on one side only is found
    // whichever folder lacks it.
    for (const LanguageFolder& folder : folders_) {
      for (const LanguageFolder& other : folders_) {
        if (&folder == &other) continue;
        for (const auto& [name, talk] : folder.talks) {
          if (!other.talks.contains(name) && isDirectory(engine_.resources().root() / other.folder)) {
            report_.add(folder.folder + name, "no " + other.folder + name + " in the other language");
          }
        }
      }
    }
    // Contents are compared with the first folder only. Three folders need two comparisons, and
    // two that both match the first also match each other.
    const LanguageFolder& first = folders_.front();
    for (size_t i = 1; i < folders_.size(); ++i) {
      const LanguageFolder& other = folders_[i];
      if (first.common && other.common) compareTables(first.common->table, other.common->table);
      for (const auto& [name, talk] : first.talks) {
        auto found = other.talks.find(name);
        if (found != other.talks.end()) compareTables(talk.table, found->second.table);
      }
    }
  }

  void compareTables(const game::TalkTable& reference, const game::TalkTable& other) {
    // With different row counts the rows no longer pair up by number, so comparing tags would only
    // add noise to this one fault.
    if (reference.rows() != other.rows()) {
      report_.add(other.name(), std::to_string(other.rows()) + " rows; " + reference.name() + " has " +
                                    std::to_string(reference.rows()));
      return;
    }
    const int column = game::TalkColumns::Index_SearchTag;
    for (int row = 0; row < reference.rows(); ++row) {
      // "mine" belongs to the table being blamed and "theirs" to the reference; the fault is
      // placed in the former.
      std::string_view mine = other.grid().text(row, column);
      std::string_view theirs = reference.grid().text(row, column);
      if (mine == theirs) continue;
      report_.addCell(other.name(), row, column,
                      "search tag \"" + std::string(mine) + "\" where " + reference.name() + " has \"" +
                          std::string(theirs) + "\"");
      return;  // the rows after the first difference would all differ
    }
  }

  engine::Engine& engine_;
  const game::StageScriptRegistry& scripts_;
  LintPack pack_;
  LintReport& report_;
  // In the order of the languages asked for. It must not grow while lintFolder works on one of its
  // elements.
  std::vector<LanguageFolder> folders_;
};

std::vector<int> languagesToCheck(const LintOptions& options, LintReport& report, const fs::path& root) {
  if (options.language) {
    // A language asked for by name must exist. The fault comes with an empty list, so the run goes
    // on with the templates alone.
    if (!isDirectory(root / folderOf(*options.language))) {
      report.add(folderOf(*options.language), "no such language folder in " + root.string());
      return {};
    }
    return {*options.language};
  }
  std::vector<int> languages;
  // Without a chosen language a missing folder is no fault, since a pack need not carry each
  // language.
  for (int language : kLanguages) {
    if (isDirectory(root / folderOf(language))) languages.push_back(language);
  }
  return languages;
}

std::string describeChecked(const fs::path& root, const std::vector<int>& languages) {
  std::string out = root.string() + " (";
  // For the root "assets" with one folder this gives "assets (CsvEng/ and the templates)"; with
  // none, "assets (no language folder and the templates)".
  for (size_t i = 0; i < languages.size(); ++i) out += (i ? ", " : "") + folderOf(languages[i]);
  if (languages.empty()) out += "no language folder";
  return out + " and the templates)";
}

}  // namespace

LintResult lintContent(const LintOptions& options) {
  LintResult result;
  // The readers log every fault they meet; the report says them instead.
  engine::Log::setQuiet(true);
  {
    // The inner block destroys the engine before logging is turned on again, so messages from its
    // shutdown stay quiet as well.
    engine::EngineConfig config;
    config.assetsRoot = options.assets;
    config.headless = true;
    engine::Engine engine(std::move(config));
    game::registerGameComponents(engine.registry());
    std::vector<int> languages = languagesToCheck(options, result.report, options.assets);
    result.checked = describeChecked(options.assets, languages);
    // Chosen after registerGameComponents, because the game's own registry is filled by that
    // registration.
    const game::StageScriptRegistry& scripts =
        options.scripts ? *options.scripts : game::StageScriptRegistry::instance();
    Linter(engine, scripts, result.report).run(languages);
  }
  engine::Log::setQuiet(false);
  return result;
}

int runLintCommand(const std::vector<std::string>& args, const fs::path& defaultAssets,
                   const game::StageScriptRegistry* scripts) {
  LintOptions options;
  options.assets = defaultAssets;
  options.scripts = scripts;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool takesValue = arg == "--assets" || arg == "--lang";
    // Both options take a value, so arguments are consumed in pairs. An empty value counts as
    // missing: "--lang" at the end and "--lang" followed by "" give the same usage error.
    if (!takesValue || i + 1 >= args.size() || args[i + 1].empty()) {
      std::cerr << "ashwood lint: " << (takesValue ? arg + " needs a value" : "unknown argument \"" + arg + "\"")
                << "\nusage: ashwood lint [--assets DIR] [--lang eng|jp|ct|all]\n";
      return 2;
    }
    const std::string& value = args[++i];
    if (arg == "--assets") {
      options.assets = value;
    } else if (value != "all") {
      // "all" does not come here: it leaves the language unset, which lintContent reads as each
      // folder that exists.
      options.language = languageFromCode(value);
      if (!options.language) {
        std::cerr << "ashwood lint: --lang takes eng, jp, ct or all, not \"" << value << "\"\n";
        return 2;
      }
    }
  }
  LintResult result = lintContent(options);
  result.report.print(std::cout, result.checked);
  return result.report.clean() ? 0 : 1;
}

}  // namespace player
