/*
 * Registers small stage classes in a local registry, apart from the shared instance, and reads
 * back what it keeps for them. addShipped stores the class's static Needs() under the script name,
 * add stores the name without needs, and remove drops both.
 */
#include <gtest/gtest.h>

#include "game/stage/StageBase.h"
#include "game/stage/StageScriptRegistry.h"

namespace {

using game::StageScriptNeeds;
using game::StageScriptRegistry;

class DeclaringStage : public game::StageBase {
 public:
  static StageScriptNeeds Needs() { return {.talkTags = {"s2"}, .hotspots = {"bg01_door"}, .items = {"item03"}}; }
};

class SideStage : public game::StageBase {
 public:
  static StageScriptNeeds Needs() { return {.talkTable = "SubStory/m-1"}; }
};

class PlainStage : public game::StageBase {};

TEST(StageScriptRegistry, KeepsWhatShippedScriptsDeclare) {
  StageScriptRegistry registry;
  registry.addShipped<DeclaringStage>("Stg_2_3");
  registry.addShipped<SideStage>("mizugi_script");
  registry.add<PlainStage>("Stg_1_1");  // a test's script declares nothing

  ASSERT_NE(registry.needs("Stg_2_3"), nullptr);
  EXPECT_EQ(registry.needs("Stg_2_3")->hotspots, std::vector<std::string>{"bg01_door"});
  EXPECT_EQ(registry.needs("Stg_1_1"), nullptr);
  EXPECT_TRUE(registry.contains("Stg_1_1"));
  EXPECT_EQ(registry.shippedNames(), (std::vector<std::string>{"Stg_2_3", "mizugi_script"}));

  // Without a talkTable of its own, "Stg_2_3" gets its table from the numbers in its name; a
  // declared table is used under "SubStory/m-1", and an unregistered side story gives an empty
  // string.
  EXPECT_EQ(registry.talkTableOf("Stg_2_3"), "MainStory/2-3");
  EXPECT_EQ(registry.talkTableOf("mizugi_script"), "SubStory/m-1");
  EXPECT_EQ(registry.talkTableOf("gojitudan_script"), "");

  registry.remove("Stg_2_3");
  EXPECT_EQ(registry.needs("Stg_2_3"), nullptr);
  EXPECT_FALSE(registry.contains("Stg_2_3"));
}

}  // namespace
