/*
 * Checks a base class that keeps one component of a type: the first registers itself and moves to
 * the persistent scene, and a later one destroys its own object. Lookup falls back to a search
 * when nothing is registered, and logs when that finds nothing. The registration is static and
 * therefore shared by the tests, so the fixture clears it on both sides of each one.
 */
#include <gtest/gtest.h>

#include "game/app/ui/MainEventSystem.h"
#include "game/app/ui/SingletonMB.h"
#include "AppTestSupport.h"

using game::MainEventSystem;

namespace {

// Passes itself as the template argument, which gives this type a registration of its own,
// separate from that of MainEventSystem.
class Keeper : public game::SingletonMB<Keeper> {
 public:
  static constexpr std::string_view kTypeName = "Keeper";
  int awakeHooks = 0;

 protected:
  void OverrideAwake() override { ++awakeHooks; }
};

class SingletonMBTest : public game::testing_support::AppTest {
 protected:
  SingletonMBTest() { Keeper::ResetInstance(); }
  // A derived destructor body runs before the base's, so the registration is cleared while the
  // fixture's engine still exists.
  ~SingletonMBTest() override { Keeper::ResetInstance(); }
};

TEST_F(SingletonMBTest, TheFirstRegistersAndSurvivesSceneChangesALaterOneDestroysItself) {
  Keeper* first = engine_.createObject("First")->addComponent<Keeper>();
  EXPECT_EQ(first->awakeHooks, 1);
  EXPECT_EQ(Keeper::Instance(), first);
  EXPECT_TRUE(first->gameObject().scene()->persistent());

  engine_.createScene("Next");
  engine::GameObject* second = engine_.createObject("Second");
  Keeper* duplicate = second->addComponent<Keeper>();
  // The hook is not proof of being the registered instance: a duplicate gets it too, so the hook
  // must not assume that it won.
  EXPECT_EQ(duplicate->awakeHooks, 1);  // its own start-up runs first
  EXPECT_TRUE(second->isDestroyed());
  engine_.step(game::testing_support::kFrame);
  EXPECT_EQ(Keeper::Instance(), first);
  EXPECT_FALSE(first->isDestroyed());
}

// A duplicate inside a scene tree goes alone: the tree stays in its scene.
TEST_F(SingletonMBTest, ADuplicateUnderAnotherObjectLeavesItsTreeInTheScene) {
  engine_.createObject("First")->addComponent<Keeper>();
  engine::GameObject* canvas = engine_.createObject("Canvas");
  engine::GameObject* child = engine_.createObject("Dup", canvas);
  child->addComponent<Keeper>();
  EXPECT_FALSE(canvas->scene()->persistent());
  EXPECT_FALSE(canvas->isDestroyed());
  // The object destroyed is the one holding the component, not the root of its tree.
  EXPECT_TRUE(child->isDestroyed());
}

TEST_F(SingletonMBTest, InstanceFindsAnUnregisteredOneOrLogsItsAbsence) {
  EXPECT_EQ(Keeper::Instance(), nullptr);
  EXPECT_TRUE(engine::Log::contains("Keeperインスタンス無いぞ…(´・ω・`)"));

  Keeper* k = engine_.createObject("K")->addComponent<Keeper>();
  // Forgets the registration but leaves the component alive, so the next lookup can only succeed
  // by searching the scene.
  Keeper::ResetInstance();
  EXPECT_EQ(Keeper::Instance(), k);
}

TEST_F(SingletonMBTest, ADestroyedInstanceIsNoLongerRegistered) {
  Keeper* k = engine_.createObject("K")->addComponent<Keeper>();
  ASSERT_EQ(Keeper::Instance(), k);
  k->gameObject().destroy();
  engine_.step(game::testing_support::kFrame);
  // Neither the old registration nor the search may give back the destroyed component.
  EXPECT_EQ(Keeper::Instance(), nullptr);
}

TEST_F(SingletonMBTest, MainEventSystemIsOneOfThem) {
  auto* system = engine_.createObject("EventSystem")->addComponent<MainEventSystem>();
  EXPECT_EQ(MainEventSystem::Instance(), system);
  EXPECT_EQ(system->typeName(), "MainEventSystem");
}

}  // namespace
