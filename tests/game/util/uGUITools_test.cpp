// The scene-graph helpers every screen makes, shows and destroys its
// interface objects with.
#include "game/util/uGUITools.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Counts the "Ping" messages it receives.
class Pinged : public engine::Component {
 public:
  int pings = 0;
  bool receive(std::string_view name, const engine::MessageArg& arg) override {
    // Other messages keep the base class's handling; returning true reports this one as taken.
    if (name != "Ping") return engine::Component::receive(name, arg);
    ++pings;
    return true;
  }
};

class uGUIToolsTest : public ::testing::Test {
 protected:
  uGUIToolsTest() : pack_(fs::temp_directory_path() / ("ashwood-uguitools-" + std::to_string(::getpid()))) {
    fs::create_directories(pack_);
    // Position, scale and rotation all differ from the defaults, so a test can tell a reset
    // placement from a kept one.
    std::ofstream(pack_ / "card.json") << R"({"name": "Card", "rect": {"pos": [30, 40], "scale": 2, "rotation": 15}})";
    engine::EngineConfig config;
    config.assetsRoot = pack_.string();
    engine_ = std::make_unique<engine::Engine>(std::move(config));
  }
  ~uGUIToolsTest() override {
    // The engine and its objects go before the folder they were loaded from.
    engine_.reset();
    fs::remove_all(pack_);
  }
  engine::Engine& engine() { return *engine_; }

  fs::path pack_;
  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(uGUIToolsTest, AddChildPlacesTheCopyAtTheParentsOriginUnlessKeptOriginal) {
  engine::GameObject* parent = engine().createObject("Parent");
  // The template's own placement is overridden: position 30 becomes 0, scale 2 becomes 1 and
  // rotation 15 becomes 0.
  engine::GameObject* placed = uGUITools::AddChild(engine(), parent, "card");
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->parent(), parent);
  EXPECT_FLOAT_EQ(placed->localPosition().x, 0);
  EXPECT_FLOAT_EQ(placed->localScale().x, 1);
  EXPECT_FLOAT_EQ(placed->localRotation().z, 0);

  engine::GameObject* original = uGUITools::AddChildOriginal(engine(), parent, "card");
  ASSERT_NE(original, nullptr);
  EXPECT_FLOAT_EQ(original->rect().anchoredPosition.x, 30);
  EXPECT_FLOAT_EQ(original->localScale().x, 2);

  // A null parent is allowed and gives an object at the top of the scene.
  engine::GameObject* free = uGUITools::AddChild(engine(), nullptr, "card");
  ASSERT_NE(free, nullptr);
  EXPECT_EQ(free->parent(), nullptr);
  // The copy goes under the object it was cloned from, not beside it.
  engine::GameObject* copy = uGUITools::Clone(*free);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->parent(), free);
}

TEST_F(uGUIToolsTest, ClearingAndDestroyingChildren) {
  engine::GameObject* parent = engine().createObject("Parent");
  for (const char* name : {"a", "b", "c"}) engine().createObject(name, parent);
  // This object is outside the parent, so neither the clearing nor the destroying below may touch
  // it; the reference is tested at the end.
  engine::Ref<engine::GameObject> kept(engine().createObject("kept"));
  uGUITools::Clear(*parent);
  // The count is read after a frame here, while Destroy on a single child is expected to detach it
  // without one.
  engine().step(1.0 / 60);
  EXPECT_EQ(parent->childCount(), 0u);

  engine::GameObject* child = engine().createObject("child", parent);
  uGUITools::Destroy(child);
  EXPECT_EQ(parent->childCount(), 0u);  // detached at once
  engine::Image* image = parent->addComponent<engine::Image>();
  // Passed as a component, so only the image goes and its object stays usable.
  uGUITools::Destroy(static_cast<engine::Component*>(image));
  engine().step(1.0 / 60);
  EXPECT_EQ(parent->getComponent<engine::Image>(), nullptr);
  EXPECT_TRUE(kept);
}

TEST_F(uGUIToolsTest, DeepShowingOpensBranchesWhoseChildrenAreAllHidden) {
  // The tree is Root with Panel and Open; Panel holds Inner, and Open holds Closed and Shown. Only
  // Open and Shown keep their own flag on when the calls begin.
  engine::GameObject* root = engine().createObject("Root");
  engine::GameObject* panel = engine().createObject("Panel", root);
  engine::GameObject* inner = engine().createObject("Inner", panel);
  engine::GameObject* open = engine().createObject("Open", root);
  engine::GameObject* closed = engine().createObject("Closed", open);
  engine().createObject("Shown", open);
  open->findChild("Shown")->setActive(true);
  closed->setActive(false);
  panel->setActive(false);
  inner->setActive(false);
  // activeSelf reads an object's own flag, so Open still counts as shown although its parent is
  // now hidden.
  root->setActive(false);

  uGUITools::SetActive(*root, true);
  EXPECT_TRUE(root->activeSelf());
  // Root had a shown child (Open), so nothing below it is opened.
  EXPECT_FALSE(panel->activeSelf());

  // Panel's only child is hidden, so showing Panel alone would show nothing inside it; Inner is
  // switched on as well.
  uGUITools::SetActive(*panel, true);
  EXPECT_TRUE(inner->activeSelf());
  uGUITools::SetActive(*open, true);
  EXPECT_FALSE(closed->activeSelf());  // a sibling was shown
  // Hiding is checked on the object's own flag.
  uGUITools::SetActive(*open, false);
  EXPECT_FALSE(open->activeSelf());
}

TEST_F(uGUIToolsTest, BroadcastReachesEveryObjectThatTakesTheMessage) {
  Pinged* a = engine().createObject("A")->addComponent<Pinged>();
  engine::GameObject* hidden = engine().createObject("B");
  Pinged* b = hidden->addComponent<Pinged>();
  // An inactive object must still get the broadcast, so b is expected to count one ping as well.
  hidden->setActive(false);
  // An object with no component that takes "Ping" must not stop the broadcast or make it fail.
  engine().createObject("Deaf")->addComponent<engine::Image>();
  uGUITools::Broadcast(engine(), "Ping");
  EXPECT_EQ(a->pings, 1);
  EXPECT_EQ(b->pings, 1);
  // The search also returns the component on the hidden object, so a caller that wants visible
  // ones must filter the result.
  EXPECT_EQ(uGUITools::FindActiveObject<Pinged>(engine()).size(), 2u);
}

TEST_F(uGUIToolsTest, ComponentsUpTheTreeAndTextReplacement) {
  engine::GameObject* root = engine().createObject("Root");
  engine::Label* label = root->addComponent<engine::Label>();
  engine::GameObject* child = engine().createObject("Child", root);
  engine::GameObject* grandchild = engine().createObject("Grandchild", child);
  // The search climbs past Child, which has no label, to Root two levels up; a null start gives
  // null.
  EXPECT_EQ(uGUITools::FindInParents<engine::Label>(grandchild), label);
  EXPECT_EQ(uGUITools::FindInParents<engine::Label>(nullptr), nullptr);
  // GetParent looks one level up and no further: Grandchild's parent has no label, while Child's
  // parent does.
  EXPECT_EQ(uGUITools::GetParent<engine::Label>(grandchild), nullptr);
  EXPECT_EQ(uGUITools::GetParent<engine::Label>(child), label);
  engine::Image* image = uGUITools::AddMissingComponent<engine::Image>(*child);
  // The second call finds the image added by the first and returns it, so repeated calls do not
  // stack components.
  EXPECT_EQ(uGUITools::AddMissingComponent<engine::Image>(*child), image);

  label->setText("the {name} met {name}");
  // The replacement contains the searched text itself. Each original occurrence must be replaced
  // once and the inserted text not searched again, or the replacing would never end.
  uGUITools::ReplaceText(*label, "{name}", "{name} Nagi");
  EXPECT_EQ(label->text(), "the {name} Nagi met {name} Nagi");
}

}  // namespace
}  // namespace game
