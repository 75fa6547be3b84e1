// The global tables: language folders, the stage order, the common texts,
// the text colours and the build list.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Template.h"
#include "game/app/GlobalColor.h"
#include "game/app/GlobalData.h"
#include "game/app/GlobalText.h"
#include "game/app/SceneName.h"
#include "tests/game/flow/FlowTestSupport.h"

namespace game::flow_testing {
namespace {

TEST(GlobalData, TableFolderOfEachLanguageValue) {
  const std::pair<int, std::string_view> cases[] = {
      {0, "CsvJP/"}, {1, "CsvJP/"}, {2, "CsvEng/"}, {3, "CsvCT/"}, {4, "CsvJP/"}, {-1, "CsvJP/"}};
  for (const auto& [value, folder] : cases) {
    // The casts reach values past the ones with a folder of their own: 4 and -1 fall back to the
    // Japanese tables, as 0 does.
    GlobalData::AppLanguage = static_cast<enumLanguage>(value);
    EXPECT_EQ(GlobalData::GetCSVResource(), folder) << value;
  }
  // This test has no fixture to restore the static, so without the reset a language set here would
  // leak into later tests of the same process.
  GlobalData::ResetStatics();
  EXPECT_EQ(GlobalData::AppLanguage, enumLanguage::Japanese);
}

TEST(GlobalData, StageMappingKeepsTheMainStoryOrder) {
  ASSERT_EQ(GlobalData::StageMapping.size(), 20u);
  const char* expected[] = {"0-1", "0-2", "0-3", "1-1", "1-2", "1-3", "2-1", "2-2", "2-3", "3-1",
                            "3-2", "3-3", "4-1", "4-2", "4-3", "5-1", "5-2", "5-3", "6-1", "6-2"};
  for (size_t i = 0; i < GlobalData::StageMapping.size(); ++i) {
    EXPECT_EQ(GlobalData::StageMapping[i].code, expected[i]);
    // Orders count from 1 while the array counts from 0, so "4-3" at index 14 has order 15. The
    // checks after the loop also make sure that near misses such as "6-3" and the empty code are
    // not in the list.
    EXPECT_EQ(GlobalData::StageMapping[i].order, static_cast<int>(i) + 1);
  }
  EXPECT_EQ(GlobalData::StageMappingOrder("4-3"), 15);
  for (const char* outside : {"6-3", "6-4", "6-5", "1-4", "1-5", "a-1", "m-1", ""}) {
    EXPECT_FALSE(GlobalData::StageMappingContains(outside)) << outside;
  }
}

using GlobalTextTest = FlowTest;

// Get_Common looks in the pop-up map, then the button map, and gives "None" when neither has the
// key or nothing is loaded. The fixture tables hold "close" in both maps to prove that order.
TEST_F(GlobalTextTest, CommonTextsComeFromThePopupsFirstThenTheButtons) {
  EXPECT_EQ(GlobalText::Get_Common("close"), "None");  // not loaded yet
  GlobalText::InitDictionary_DictText_Commons();
  EXPECT_EQ(GlobalText::Get_Common("close"), "Close from the pop-up");  // in both maps
  EXPECT_EQ(GlobalText::Get_Common("next"), "Next");                     // buttons only
  EXPECT_EQ(GlobalText::Get_Common("retry"), "Try again?");              // first row wins
  EXPECT_EQ(GlobalText::Get_Common("multi"), "First line\nSecond line");
  EXPECT_EQ(GlobalText::Get_Common("key"), "None");  // the header is not a row
  EXPECT_EQ(GlobalText::Get_Common("missing"), "None");
}

// Counts error lines that hold the text anywhere, so a table's name is enough to find them. It
// reads the whole history since the engine was made or the history last cleared.
size_t errorLinesNaming(std::string_view text) {
  size_t count = 0;
  for (const engine::LogLine& line : engine::Log::history()) {
    if (line.level == engine::LogLevel::Error && line.text.find(text) != std::string::npos) ++count;
  }
  return count;
}

TEST_F(GlobalTextTest, LoadedMapsAreKeptAndAMissingTableIsLogged) {
  engine::Log::setQuiet(true);
  GlobalData::AppLanguage = enumLanguage::English;  // no CsvEng folder in the pack
  GlobalText::InitDictionary_DictText_Commons();
  // A failed load leaves the map empty instead of storing an empty table. That lets the same call
  // try again after the language changes, which the second half of the test relies on.
  EXPECT_FALSE(GlobalText::DictText_Common_Popup.has_value());
  EXPECT_EQ(errorLinesNaming("CsvEng/Common_Popup"), 1u);
  EXPECT_EQ(errorLinesNaming("CsvEng/Common_Button"), 1u);
  EXPECT_EQ(GlobalText::Get_Common("next"), "None");

  GlobalData::AppLanguage = enumLanguage::Japanese;
  GlobalText::InitDictionary_DictText_Commons();
  ASSERT_TRUE(GlobalText::DictText_Common_Popup.has_value());
  // The loaded map is changed in memory. If the next call read the table again, "close" would
  // return to the text from the file.
  GlobalText::DictText_Common_Popup->insert_or_assign("close", "changed");
  GlobalText::InitDictionary_DictText_Commons();  // loaded maps are not read again
  EXPECT_EQ(GlobalText::Get_Common("close"), "changed");
}

// Labels of common texts in a pack without the tables: one line per table
// in each scene, not one per label.
TEST_F(GlobalTextTest, LabelsWithoutTheTablesLogOneLinePerTableInEachScene) {
  engine::Log::setQuiet(true);
  GlobalData::AppLanguage = enumLanguage::English;  // no CsvEng folder in the pack
  // Three labels with different keys, instantiated twice in the first scene, make six lookups
  // without tables, yet one error per table is expected.
  auto labels = engine::Template::parse("Game/Words", "Game/Words.json", R"({
    "name": "Words",
    "children": [
      {"name": "A", "components": [{"type": "Label"}, {"type": "GlobalTextLabel", "key": "close"}]},
      {"name": "B", "components": [{"type": "Label"}, {"type": "GlobalTextLabel", "key": "next"}]},
      {"name": "C", "components": [{"type": "Label"}, {"type": "GlobalTextLabel", "key": "retry"}]}
    ]})");
  ASSERT_TRUE(labels);
  engine().createScene("First");
  engine::instantiate(engine(), *labels);
  engine::instantiate(engine(), *labels);
  EXPECT_EQ(errorLinesNaming("Common_Popup"), 1u);
  EXPECT_EQ(errorLinesNaming("Common_Button"), 1u);
  // A new scene allows one more line per table, so the counts go from 1 to 2. They are totals, as
  // the history is not cleared between scenes.
  engine().createScene("Second");
  engine::instantiate(engine(), *labels);
  EXPECT_EQ(errorLinesNaming("Common_Popup"), 2u);
  EXPECT_EQ(errorLinesNaming("Common_Button"), 2u);

  // With the tables, a key neither holds is a line of its own.
  GlobalData::AppLanguage = enumLanguage::Japanese;
  auto unknown = engine::Template::parse("Game/Unknown", "Game/Unknown.json", R"({
    "name": "Unknown", "components": [{"type": "Label"}, {"type": "GlobalTextLabel", "key": "no_such_key"}]})");
  // This runs in the scene that has already logged its missing tables, so it also shows that
  // switching to a language with tables works there and that the unknown key gets its own error.
  engine::instantiate(engine(), *unknown);
  EXPECT_EQ(errorLinesNaming("no common text \"no_such_key\""), 1u);
}

TEST(GlobalColor, NamedColoursAndTheTextColourList) {
  // The game's black is a dark grey, 51 in each channel, so it differs from
  // engine::Color::black().
  EXPECT_EQ(GlobalColor::Black, engine::Color::rgba8(51, 51, 51));
  EXPECT_EQ(GlobalColor::ColorDisable, engine::Color(0.62f, 0.62f, 0.62f, 1));
  const auto list = GlobalColor::GetTextColorList();
  std::vector<std::string> names;
  // The list is a sequence of name and colour pairs, and its order is checked along with its
  // names. Index 3 below is therefore Red.
  for (const auto& [name, colour] : list) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"White", "Black", "Gray", "Red", "Blue", "Yellow", "OrangeDeep",
                                             "BrownLight", "Cream", "BrownDark", "Pink"}));
  EXPECT_EQ(list[3].second, engine::Color::rgba8(230, 22, 115));
}

TEST(SceneNameTest, BuildListAndEveryBuiltSceneFile) {
  EXPECT_EQ(SceneName::AtBuildIndex(0), "Init");
  EXPECT_EQ(SceneName::AtBuildIndex(1), SceneName::Title);
  // An index past the end gives an empty name and an unlisted scene gives -1, so neither lookup
  // fails loudly and callers have to check the result.
  EXPECT_EQ(SceneName::AtBuildIndex(5), "");
  EXPECT_EQ(SceneName::BuildIndexOf("Game"), 3);
  EXPECT_EQ(SceneName::BuildIndexOf("Gallery"), -1);
  // The files are looked up in the source tree, not in the copied test pack, so a scene added to
  // the build list without its JSON file fails here.
  for (std::string_view scene : SceneName::BuildList) {
    EXPECT_TRUE(fs::exists(fs::path(ASHWOOD_SOURCE_DIR) / "assets" / "scenes" / (std::string(scene) + ".json")))
        << scene;
  }
}

}  // namespace
}  // namespace game::flow_testing
