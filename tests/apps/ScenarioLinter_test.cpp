/*
 * Runs the content linter over two small fixture packs, one broken on purpose and one without
 * faults, and compares the faults it reports. Each test fills a registry with stage scripts whose
 * Needs() declare the talks, hotspots and items they rely on; the linter checks these declarations
 * against the pack beside the pack's own tables and templates. The last test goes through the
 * command entry point instead and checks its exit codes and printed summary.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "apps/player/lint/ScenarioLinter.h"
#include "game/stage/StageBase.h"
#include "game/stage/StageScriptRegistry.h"

namespace {

using player::LintFault;

const std::string kLintFixtures = std::string(ASHWOOD_FIXTURES_DIR) + "/lint";

// Mixes needs the broken pack meets with ones it lacks: "s-missing", "bg01_safe" and "item07" are
// each reported, while "s-look", "bg01_lamp" and the others must pass without a fault.
class NeedyStage : public game::StageBase {
 public:
  static game::StageScriptNeeds Needs() {
    return {.talkTags = {"s-bg01_lamp", "s-look", "s-missing"},
            .hotspots = {"bg01_lamp", "bg01_safe"},
            .items = {"item01", "item07"}};
  }
};

// Declares only what the clean pack provides, so that a fault reported there comes from a wrong
// check and not from the script.
class ContentStage : public game::StageBase {
 public:
  static game::StageScriptNeeds Needs() {
    return {.talkTags = {"s-bg01_lamp", "s-look", "s1"}, .hotspots = {"bg01_lamp"}, .items = {"item01"}};
  }
};

// NeedyStage, carrying out the answer "q9" of its question itself.
class AnsweringStage : public game::StageBase {
 public:
  static game::StageScriptNeeds Needs() {
    // Starts from the same needs, so the only difference between the two stages is the declared
    // answer.
    game::StageScriptNeeds needs = NeedyStage::Needs();
    needs.answerCommands = {"q9"};
    return needs;
  }
};

// The options keep only a pointer to the registry, which therefore has to live until lintContent
// returns. No language is chosen here, and both CsvEng and CsvJP are then checked.
player::LintResult lint(const std::string& pack, const game::StageScriptRegistry& scripts) {
  player::LintOptions options;
  options.assets = kLintFixtures + "/" + pack;
  options.scripts = &scripts;
  return player::lintContent(options);
}

// Lists the faults one per line for failure messages, so that a failed expectation shows what the
// linter did report.
std::string listed(const std::vector<LintFault>& faults) {
  std::string out;
  for (const LintFault& fault : faults) out += "  " + fault.place + ": " + fault.what + "\n";
  return out;
}

// The broken pack holds one fault of each kind; each is found once, at its
// place, and nothing else is reported.
TEST(ScenarioLinter, FindsEachFaultOfTheBrokenPackOnceAtItsPlace) {
  game::StageScriptRegistry scripts;
  // The stage name ties the script to the talk table 1-1 of the pack.
  scripts.addShipped<NeedyStage>("Stg_1_1");
  player::LintResult result = lint("broken", scripts);

  // Pairs of an exact place and a part of the message. For a table cell the place is
  // table:row:cell with rows counted from 0, as "TalkCommon:0:5" for the first row shows. A talk
  // or item that a script needs is looked for in each language, so "s-missing" appears twice; a
  // hotspot belongs to the views and appears once.
  const std::pair<std::string, std::string> expected[] = {
      {"CsvEng/MainStory/1-1:10:6", "the row has 6 cells; a talk row has 17"},
      {"CsvEng/MainStory/1-1:11:5", "duplicate key \"s1\""},
      {"CsvEng/MainStory/1-1:12:6", "no talk \"s-nowhere\""},
      {"CsvEng/MainStory/1-1:14:1", "speaker \"7\" is not in CharaData"},
      {"CsvEng/MainStory/1-1:15:11", "fade colour"},
      {"CsvEng/MainStory/1-1:16:6", "no talk \"q9\""},
      {"CsvEng/MainStory/1-1:16:16", "damage \"lots\""},
      {"CsvEng/MainStory/1-1:17:6", "3 answers but 2 next tags"},
      {"CsvEng/MainStory/1-1:18:6", "a question's next tag begins with \"q\""},
      {"CsvEng/MainStory/1-1:19:14", "no still picture \"Event/nostill\""},
      {"CsvEng/MainStory/1-1:20:12", "no view template \"bg/bg99/bg99\""},
      {"CsvEng/MainStory/1-1:21:4", "no portrait picture \"chara/chara1/chara1_face_04\""},
      {"CsvEng/MainStory/1-1:22:9", "no sound clip \"SE/bang\""},
      {"CsvEng/MainStory/1-1:22:10", "no music clip \"BGM/dirge\""},
      {"CsvEng/MainStory/1-1:23:13", "the view bg01 has no object \"window\""},
      {"CsvEng/MainStory/1-1:24:6", "item \"item09\" has no row in ItemExplain"},
      {"CsvEng/MainStory/1-1:25:0", "the line overflows the talk window"},
      {"CsvEng/MainStory/1-1:28:5", "never shows: the tap on row 27 (\"s-clock-e\") ends the talk"},
      {"CsvEng/MainStory/1-1", "30 rows; CsvJP/MainStory/1-1 has 10"},
      {"CsvEng/MainStory/1-2", "no CsvJP/MainStory/1-2 in the other language"},
      {"CsvEng/TalkCommon:0:5", "the first row of TalkCommon is not indexed"},
      {"CsvEng/TalkCommon:0:5", "search tag \"s-first\" where CsvJP/TalkCommon has \"\""},
      {"CsvEng/CharaData:1:2", "colour \"#zzz\" does not parse"},
      {"Game/Broken.json: /children/0/components/0/type", "unknown component type \"NoSuchComponent\""},
      {"Game/Broken.json: /children/1/components/0/fontSzie", "no field \"fontSzie\""},
      {"Game/Broken.json: /children/2/components/0/goTarget", "\"Nowhere/Here\""},
      {"Game/Broken.json: /children/3/components/0/sprite", "no picture \"Event/nopicture\""},
      {"Game/Broken.json: /children/4/components/0/sprite", "the atlas \"Game/sheet\" has no sprite \"gone\""},
      {"Game/Broken.json: /children/5/components/0/oSoundName", "no sound \"SE/nosound\""},
      {"Game/Broken.json: /children/6/template", "no template \"Game/NoSuchPart\""},
      {"Game/Broken.json: /children/7/overrides/0/fields/sprite", "no picture \"bg/bg01/nolamp\""},
      {"Game/Broken.json: /children/9/components/1/key",
       "no common text \"no_such_text\" in CsvEng/Common_Popup or CsvEng/Common_Button"},
      {"Game/Broken.json: /children/9/components/1/key",
       "no common text \"no_such_text\" in CsvJP/Common_Popup or CsvJP/Common_Button"},
      {"stage script Stg_1_1 with CsvEng/MainStory/1-1", "no talk \"s-missing\""},
      {"stage script Stg_1_1 with CsvJP/MainStory/1-1", "no talk \"s-missing\""},
      {"stage script Stg_1_1 with CsvEng/MainStory/1-1", "item \"item07\""},
      {"stage script Stg_1_1 with CsvJP/MainStory/1-1", "item \"item07\""},
      {"stage script Stg_1_1", "no view has the hotspot object \"bg01_safe\""},
  };
  const std::vector<LintFault>& faults = result.report.faults();
  for (const auto& [place, what] : expected) {
    int found = 0;
    for (const LintFault& fault : faults) {
      // Both parts have to match, since one place can carry two faults: TalkCommon:0:5 has an
      // unindexed row and a differing search tag.
      if (fault.place == place && fault.what.find(what) != std::string::npos) ++found;
    }
    EXPECT_EQ(found, 1) << place << ": " << what << "\nreported:\n" << listed(faults);
  }
  // Catches what the loop cannot see: an unexpected extra fault leaves each count at 1 but makes
  // the list longer than the table.
  EXPECT_EQ(faults.size(), std::size(expected)) << listed(faults);
}

TEST(ScenarioLinter, ReportsNothingOnTheCleanPack) {
  game::StageScriptRegistry scripts;
  scripts.addShipped<ContentStage>("Stg_1_1");
  player::LintResult result = lint("clean", scripts);
  EXPECT_TRUE(result.report.clean()) << listed(result.report.faults());
  // A linter that read nothing would also report nothing, so the summary has to name both language
  // folders as checked.
  EXPECT_NE(result.checked.find("CsvEng/"), std::string::npos);
  EXPECT_NE(result.checked.find("CsvJP/"), std::string::npos);
}

// An answer command the stage script carries out itself names no talk; the
// same table without that declaration reports it (the first test).
TEST(ScenarioLinter, TakesAnAnswerTheStageScriptCarriesOutAsHandled) {
  game::StageScriptRegistry scripts;
  scripts.addShipped<AnsweringStage>("Stg_1_1");
  player::LintResult result = lint("broken", scripts);
  const std::vector<LintFault>& faults = result.report.faults();
  for (const LintFault& fault : faults) {
    EXPECT_EQ(fault.what.find("no talk \"q9\""), std::string::npos) << fault.place << ": " << fault.what;
  }
  // Keeps the loop above from passing on an empty list: the pack's other faults must still be
  // there.
  EXPECT_FALSE(faults.empty());
}

// A stage whose talk table is not written yet is no fault.
TEST(ScenarioLinter, SkipsStagesWithoutATalkTable) {
  game::StageScriptRegistry scripts;
  // This stage needs "s-missing" and "item07", so checking it against any table of the clean pack
  // would give faults. A clean report shows that it was skipped.
  scripts.addShipped<NeedyStage>("Stg_4_2");
  EXPECT_TRUE(lint("clean", scripts).report.clean());
}

TEST(ScenarioLinter, CommandExitsByTheOutcome) {
  // The fixture packs are not the game's story: no stage script's
  // declarations apply to them.
  const game::StageScriptRegistry none;
  // Wraps the command with a default assets folder and the empty registry, so each call below
  // differs only in its arguments.
  auto run = [&none](const std::vector<std::string>& args) { return player::runLintCommand(args, "assets", &none); };
  // Capturing begins before the first run, so the text examined below holds the output of all five
  // runs together.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  // Exit code 0 means no faults, 1 means faults or a language folder the pack lacks, and 2 means
  // arguments that cannot be used, such as the unknown language "fr" or "--assets" without a
  // value.
  EXPECT_EQ(run({"--assets", kLintFixtures + "/clean", "--lang", "eng"}), 0);
  EXPECT_EQ(run({"--assets", kLintFixtures + "/broken"}), 1);
  EXPECT_EQ(run({"--assets", kLintFixtures + "/clean", "--lang", "ct"}), 1);
  EXPECT_EQ(run({"--lang", "fr"}), 2);
  EXPECT_EQ(run({"--assets"}), 2);
  std::string out = testing::internal::GetCapturedStdout();
  // The text is not needed, but the call is: it ends the capture and gives stderr back to the
  // tests that follow.
  testing::internal::GetCapturedStderr();
  // Comes from the first run: with "--lang eng" the summary names CsvEng/ alone, without CsvJP/.
  EXPECT_NE(out.find("ashwood lint: 0 faults in " + kLintFixtures + "/clean (CsvEng/ and the templates)"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("CsvCT/: no such language folder"), std::string::npos) << out;
}

}  // namespace
