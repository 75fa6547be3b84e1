/*
 * Loads scenes by name from fixture files on disk and checks what is left behind: the objects, the
 * references between them and the error lines in the log. The fixture clears the shared log,
 * registers its component and installs the scene builder before a test body runs. Each test then
 * requests a load, steps one frame, and reads the active scene and the log history.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/SceneBuilder.h"
#include "engine/resources/TemplateSource.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;
const std::filesystem::path kRoot = std::filesystem::path(ASHWOOD_FIXTURES_DIR) / "templates";

class Marker : public Component {
 public:
  void awake() override { awoken = true; }
  Ref<GameObject> target;
  Ref<GameObject> peer;
  std::string text;
  bool awoken = false;
};

// Keeps the order in which the lines were logged, so a test can index the result once it has
// checked the size.
std::vector<std::string> errorLines() {
  std::vector<std::string> out;
  for (const LogLine& line : Log::history()) {
    if (line.level == LogLevel::Error) out.push_back(line.text);
  }
  return out;
}

class SceneFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::setQuiet(true);
    Log::clearHistory();
    // Scene files must use the registered name "Probe"; the class name Marker is not what they are
    // matched by.
    engine.registry().add<Marker>("Probe", [](Fields<Marker>& f) {
      f.field("target", &Marker::target);
      f.field("peer", &Marker::peer);
      f.field("text", &Marker::text);
    });
    installSceneBuilder(engine);
  }
  // The quiet flag belongs to the static Log and outlives this engine, so it is put back for later
  // tests.
  void TearDown() override { Log::setQuiet(false); }

  // Static because it runs in the initializer of the engine member, before SetUp.
  static EngineConfig config() {
    EngineConfig c;
    c.assetsRoot = kRoot;
    return c;
  }

  Engine engine{config()};
};

TEST_F(SceneFilesTest, LoadSceneBuildsTheRootsOfItsFile) {
  engine.loadScene("Title");
  engine.step(kFrame);
  // The streamed text is evaluated only when the check fails, so index 0 is read only when a line
  // exists.
  EXPECT_TRUE(errorLines().empty()) << errorLines()[0];
  ASSERT_EQ(engine.activeScene().name(), "Title");
  std::vector<std::string> names;
  for (GameObject* root : engine.activeScene().roots()) names.push_back(root->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Canvas", "Popup", "StartButton"}));

  GameObject* canvas = engine.find("/Canvas");
  auto* marker = canvas->getComponent<Marker>();
  ASSERT_NE(marker, nullptr);
  EXPECT_TRUE(marker->awoken);
  // "/Popup/Inner" names another root of the same file.
  EXPECT_EQ(marker->target.get(), engine.find("/Popup/Inner"));
  EXPECT_EQ(marker->peer.get(), engine.find("/Popup"));
  EXPECT_EQ(engine.find("/Popup")->sortingOrder(), 2);
  EXPECT_EQ(engine.find("/StartButton/Caption")->getComponent<Marker>()->target.get(), engine.find("/StartButton"));
  EXPECT_EQ(canvas->getComponent<TemplateSource>()->templatePath(), "scenes/Title");
  // A file nested in the scene file sees the scene's other roots by "scene:".
  EXPECT_EQ(engine.find("/Canvas/SceneProbe")->getComponent<Marker>()->peer.get(), engine.find("/Popup/Inner"));
}

TEST_F(SceneFilesTest, AMissingOrBrokenSceneLeavesTheCurrentOneRunning) {
  engine.createScene("Current");
  GameObject* keeper = engine.createObject("Keeper");
  for (const std::string name : {"NoSuchScene", "Broken"}) {
    SCOPED_TRACE(name);
    Log::clearHistory();
    engine.loadScene(name);
    engine.step(kFrame);
    EXPECT_EQ(engine.activeScene().name(), "Current");
    // Comparing pointers shows that the very same object survived, not a rebuilt one of the same
    // name.
    EXPECT_EQ(engine.find("/Keeper"), keeper);
    auto lines = errorLines();
    // One line from the scene file, one from the engine's scene loader.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("scenes/" + name), std::string::npos) << lines[0];
  }
}

TEST_F(SceneFilesTest, AMissingTemplateNamedAllOverTheSceneIsOneLine) {
  // 25 roots, each a file of 25 references to a template that is not there.
  engine.loadScene("Wide");
  engine.step(kFrame);
  std::vector<std::string> lines = errorLines();
  // The 25 x 25 = 625 references to the absent template share one line.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("missing template \"bomb/Nowhere\""), std::string::npos) << lines[0];
  EXPECT_EQ(engine.activeScene().rootCount(), 25u);
}

}  // namespace
