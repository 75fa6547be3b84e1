// The item walkthrough commands on the stage fixtures (stage 2-1, view
// "bg21", holding "item01" at start): taking items by hotspot, selecting
// icons, and the one line each failure prints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/apps/WalkCommandTest.h"

namespace {

// Gives each test a walkthrough session on the one stage fixture Stg_2_1; the base class supplies
// run(), printed() and output_.
class ItemCommands : public player_testing::WalkCommandTest {
 protected:
  ItemCommands() : WalkCommandTest("itemcmd", {"Stg_2_1"}) {}
  // The base is set up before start(), so a test body finds a session begun and can call run() at
  // once.
  void SetUp() override {
    WalkCommandTest::SetUp();
    start();
  }
};

// Ends in a newline so that further commands can be appended directly; a script's last command may
// go without one.
constexpr std::string_view kExploring = "start stage 2-1\nwait 4.6\ntalk-until-idle\n";

TEST_F(ItemCommands, TakeSelectAndOpenAnItem) {
  // The order counts. Taking item05 opens its close-up, which is closed before any icon is
  // selected. Selecting item01 moves the selection away, so the first "select item05" only selects
  // and the second, on the icon already selected, opens the close-up again.
  const std::string script = std::string(kExploring) +
                             "expect holding item01\n"
                             "hotspot tap_bg21_item05\n"
                             "expect found item05\n"
                             "expect holding icon_item05\n"
                             "expect active /Canvas/Panel_GameUIlBottom/ItemUI\n"
                             "tap /Canvas/Panel_GameUIlBottom/ItemUI/ItemWindow/itemclose\n"
                             "expect inactive /Canvas/Panel_GameUIlBottom/ItemUI\n"
                             "select item01\n"
                             "select item05\n"
                             "select item05\n"
                             "expect active /Canvas/Panel_GameUIlBottom/ItemUI\n";
  ASSERT_EQ(run(script), 0) << output_.str();
  EXPECT_TRUE(printed("ok select item01 (selected \"icon_item01\")")) << output_.str();
  EXPECT_TRUE(printed("ok select item05 (selected \"icon_item05\")")) << output_.str();
  EXPECT_TRUE(printed("ok select item05 (the close-up of \"item05\" is open)")) << output_.str();
}

TEST_F(ItemCommands, EachFailureNamesWhatWasFound) {
  struct Case {
    std::string script;
    std::string printed;
  };
  const std::string exploring(kExploring);
  // In each script the last command is the one that fails. Holding an item and showing its icon
  // are separate: before anything is taken the header shows no icons, though item01 is held.
  const std::vector<Case> cases{
      {"expect holding item01", "no item manager is running (scene \"Init\" has no SceneManager with an ItemManager)"},
      {exploring + "select item01", "the header shows no icon of \"item01\" (it shows no icons)"},
      {exploring + "hotspot tap_bg21_item05\nselect item03",
       "the header shows no icon of \"item03\" (it shows \"icon_item01(Clone)\", \"icon_item05(Clone)\")"},
      {exploring + "expect holding item03", "the items held are \"item01\""},
      {exploring + "expect found item01", "nothing was found in this stage"},
      {exploring + "hotspot tap_bg21_item05\nexpect found item03", "the things found are \"item05\""},
      {"select", "select ITEM"},
  };
  for (const Case& c : cases) {
    // Starts anew for each script: the third case takes item05, while the fourth expects only
    // item01 held and the fifth nothing found.
    start();
    EXPECT_EQ(run(c.script), 1) << c.script << "\n" << output_.str();
    EXPECT_TRUE(printed(c.printed)) << c.script << "\n--- printed:\n" << output_.str();
  }
}

}  // namespace
