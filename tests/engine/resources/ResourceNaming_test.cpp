#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/ResourceNaming.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/Template.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

const std::filesystem::path kRoot = std::filesystem::path(ASHWOOD_FIXTURES_DIR) / "resources" / "root";

TEST(ResourceNaming, ANameIsCheckedAsItsFieldResolvesIt) {
  ResourceStore store{kRoot};
  const ResourceNaming picture{NamedKind::Picture};
  const ResourceNaming atlas{NamedKind::Atlas};
  const ResourceNaming atlasSprite{NamedKind::AtlasSprite, {}, "atlas"};
  const ResourceNaming effect{NamedKind::Sound, "SE/"};
  const ResourceNaming templ{NamedKind::Template};
  struct Case {
    ResourceNaming naming;
    std::string name, atlas;
    std::string problem;  // "" when the name resolves
  };
  const Case cases[] = {
      {picture, "pic/card", "", ""},
      {picture, "pic/gone", "", "no picture \"pic/gone\" in the pack (no .png or .svg file)"},
      {picture, "Game/ui#left", "", ""},
      {picture, "Game/ui#middle", "", "the atlas \"Game/ui\" has no sprite \"middle\""},
      {picture, "Game/none#left", "", "no atlas \"Game/none\" in the pack (no .atlas.json file)"},
      {picture, "../outside", "", "is refused"},
      {picture, "", "", ""},
      {atlas, "Game/ui", "", ""},
      {atlasSprite, "right", "Game/ui", ""},
      {atlasSprite, "up", "Game/ui", "the atlas \"Game/ui\" has no sprite \"up\""},
      {atlasSprite, "up", "", ""},  // no atlas to look in
      {effect, "beep", "", ""},
      {effect, "boop", "", "no sound \"SE/boop\" in the pack (no .ogg or .wav file)"},
      // An atlas file is not a template of the same path.
      {templ, "Game/ui", "", "no template \"Game/ui\" in the pack (no .json file)"},
  };
  for (const Case& c : cases) {
    std::optional<std::string> problem = namedResourceProblem(store, c.naming, c.name, c.atlas);
    if (c.problem.empty()) {
      EXPECT_FALSE(problem) << c.name << ": " << problem.value_or("");
    } else {
      ASSERT_TRUE(problem) << c.name;
      EXPECT_NE(problem->find(c.problem), std::string::npos) << c.name << ": " << *problem;
    }
  }
}

size_t linesNaming(std::string_view name) {
  size_t count = 0;
  for (const LogLine& line : Log::history()) {
    if (line.level == LogLevel::Error && line.text.find(name) != std::string::npos) ++count;
  }
  return count;
}

EngineConfig fixtureConfig() {
  EngineConfig config;
  config.assetsRoot = kRoot;
  return config;
}

// An engine on the resource fixtures, with a log history of its own.
class PlacedNames : public ::testing::Test {
 protected:
  PlacedNames() {
    Log::setQuiet(true);
    Log::clearHistory();
  }
  ~PlacedNames() override { Log::setQuiet(false); }
  Engine engine{fixtureConfig()};
};

// Two copies of a card whose two images name the same missing picture, in
// one scene: one line, naming the file, the object and the picture, and
// none when the images are drawn; the next scene says it once again.
TEST_F(PlacedNames, AMissingPictureOfAPlacedTemplateIsOneLinePerScene) {
  auto card = Template::parse("Game/Card", "Game/Card.json", R"({
    "name": "Card",
    "children": [
      {"name": "Face", "components": [{"type": "Image", "sprite": "pic/gone"}]},
      {"name": "Back", "components": [{"type": "Image", "sprite": "pic/gone"}]},
      {"name": "Frame", "components": [{"type": "Image", "sprite": "pic/card"}]}
    ]})");
  ASSERT_TRUE(card);

  GameObject* first = instantiate(engine, *card);
  instantiate(engine, *card);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(linesNaming("pic/gone"), 1u);
  EXPECT_TRUE(
      Log::contains("Game/Card.json: /Card(Clone)/Face: Image sprite: no picture \"pic/gone\" in the pack"));
  collectDrawList(engine);
  EXPECT_EQ(linesNaming("pic/gone"), 1u);
  EXPECT_EQ(first->find("Face")->getComponent<Image>()->sprite(), nullptr);
  EXPECT_NE(first->find("Frame")->getComponent<Image>()->sprite(), nullptr);

  engine.createScene("Next");
  instantiate(engine, *card);
  EXPECT_EQ(linesNaming("pic/gone"), 2u);
  EXPECT_EQ(linesNaming("pic/card"), 0u);
}

// A nested template that is not in the pack: its line (the store's, naming
// the referencing file and place) once per scene, however many copies.
TEST_F(PlacedNames, AMissingNestedTemplateIsOneLinePerScene) {
  auto cell = Template::parse("Game/Cell", "Game/Cell.json", R"({
    "name": "Cell", "children": [{"template": "Game/Badge", "name": "Badge"}, {"name": "Caption"}]})");
  ASSERT_TRUE(cell);
  GameObject* first = instantiate(engine, *cell);
  instantiate(engine, *cell);
  instantiate(engine, *cell);
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first->find("Caption"), nullptr);
  EXPECT_EQ(linesNaming("Game/Badge"), 1u);
  EXPECT_TRUE(Log::contains("referenced from Game/Cell.json at /children/0/template"));
  engine.createScene("Next");
  instantiate(engine, *cell);
  EXPECT_EQ(linesNaming("Game/Badge"), 2u);
}

}  // namespace
