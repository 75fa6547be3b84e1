/*
 * Checks that a scene keeps the resources it holds alive through releaseUnused() and lets them go
 * once another scene has replaced it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/resources/ResourceStore.h"

using namespace engine;

namespace {

EngineConfig fixturePack() {
  EngineConfig config;
  config.assetsRoot = ASHWOOD_FIXTURES_DIR "/templates";
  return config;
}

TEST(SceneHold, AHeldResourceOutlivesReleasesUntilItsSceneIsGone) {
  Engine engine(fixturePack());
  ResourceStore& store = engine.resources();
  Scene& scene = engine.createScene("First");
  // Weak, so that watching the template does not itself keep it loaded.
  std::weak_ptr<const Template> watched;
  {
    auto loaded = store.loadTemplate("Common/Button");
    ASSERT_NE(loaded, nullptr);
    watched = loaded;
    scene.holdResource("Common/Button", loaded);
    // A held null differs from a name never held: holdsResource() tells them apart.
    scene.holdResource("Common/Nothing", nullptr);  // known to be absent
  }
  store.releaseUnused();
  ASSERT_FALSE(watched.expired());
  EXPECT_EQ(scene.heldResource<Template>("Common/Button"), watched.lock());
  EXPECT_TRUE(scene.holdsResource("Common/Nothing"));
  EXPECT_EQ(scene.heldResource<Template>("Common/Nothing"), nullptr);
  EXPECT_FALSE(scene.holdsResource("Common/Other"));

  // Loading it again reads no file.
  const size_t accesses = store.fileSystemAccesses();
  EXPECT_EQ(store.loadTemplate("Common/Button"), watched.lock());
  EXPECT_EQ(store.fileSystemAccesses(), accesses);

  // Replaces the first scene and ends its hold; the reference to it must not be used after this.
  engine.createScene("Second");
  store.releaseUnused();
  EXPECT_TRUE(watched.expired());
}

}  // namespace
