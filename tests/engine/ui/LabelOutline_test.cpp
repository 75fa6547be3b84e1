/*
 * Follows a label's outline from the settings to the draw list. An outline travels as optional
 * data on the text run it belongs to, and TextOutline turns its distance into the shifts around
 * the run. The tests cover when an outline is present, where the shifts land, how alpha affects
 * it, and how it is filled in from JSON fields through the component registry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <utility>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiComponents.h"

using namespace engine;

namespace {

class LabelOutlineTest : public ::testing::Test {
 protected:
  // Passing a parent places the label under it, which the alpha test uses to put it inside a
  // group.
  Label* label(GameObject* parent = nullptr) {
    GameObject* o = engine.createObject("Text", parent);
    o->setSize({400, 60});
    o->setLocalScale({2, 2, 1});  // the distance stays in canvas units whatever the scale
    Label* l = o->addComponent<Label>();
    l->setText("Hi");
    return l;
  }
  Engine engine;
};

TEST_F(LabelOutlineTest, TheOutlineGoesWithItsRunOnlyWhileItShows) {
  Label* l = label();
  // Collects a new draw list on each call, so one lambda serves to look again after each change to
  // the label.
  auto outlineOf = [&]() {
    DrawList list = collectDrawList(engine);
    EXPECT_EQ(list.size(), 1u) << "the outline is drawn with its run, not as items of its own";
    return list.empty() ? std::nullopt : list[0].text->outline;
  };
  EXPECT_FALSE(outlineOf());
  l->setOutline(Color(1, 0, 0, 1), {0, 0});
  EXPECT_FALSE(outlineOf()) << "a zero distance draws nothing extra";
  l->setOutline(Color(1, 0, 0, 0.8f), {2, 3});
  std::optional<TextOutline> shown = outlineOf();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->color, Color(1, 0, 0, 0.8f));
  // The object is scaled by 2, so a distance that followed the scale would read {4, 6} here.
  EXPECT_EQ(shown->distance, (Vec2{2, 3}));
  l->clearOutline();
  EXPECT_FALSE(outlineOf());
}

TEST(TextOutline, EightShiftsAroundAnEllipse) {
  TextOutline outline{Color(1, 0, 0, 1), {2, 3}};
  // Rounding to whole hundredths allows exact comparison of float results, and the set makes the
  // order of the shifts irrelevant.
  std::set<std::pair<int, int>> offsets;  // in hundredths of a canvas unit
  for (Vec2 shift : outline.shifts()) {
    offsets.insert({static_cast<int>(std::lround(shift.x * 100)), static_cast<int>(std::lround(shift.y * 100))});
  }
  // The diagonal shifts lie at 45 degrees on the ellipse: 2 * 0.7071 gives 1.41 and 3 * 0.7071
  // gives 2.12.
  const std::set<std::pair<int, int>> expected{{200, 0},    {-200, 0},   {0, 300},    {0, -300},
                                               {141, 212}, {-141, 212}, {141, -212}, {-141, -212}};
  EXPECT_EQ(offsets, expected);
}

TEST_F(LabelOutlineTest, GroupsAndTagAlphaFadeTheOutlineWithItsRun) {
  GameObject* panel = engine.createObject("Panel");
  panel->addComponent<AlphaGroup>()->setAlpha(0.5f);
  Label* l = label(panel);
  // The tag's last two hex digits are alpha 0, so only the run for "a" reaches the draw list.
  l->setText("a<color=#FFFFFF00>b</color>");
  l->setOutline(Color(0, 0, 0, 1), {1, 1});
  DrawList list = collectDrawList(engine);
  ASSERT_EQ(list.size(), 1u) << "a run hidden by its tag's alpha takes its outline with it";
  EXPECT_FLOAT_EQ(list[0].text->color.a, 0.5f) << "the run's alpha fades the outline too";
  EXPECT_TRUE(list[0].text->outline);

  panel->getComponent<AlphaGroup>()->setAlpha(0);
  EXPECT_TRUE(collectDrawList(engine).empty());
}

TEST_F(LabelOutlineTest, TemplatesSetTheOutline) {
  registerUiComponents(engine.registry());
  const ComponentType* type = engine.registry().find("Label");
  ASSERT_NE(type, nullptr);
  GameObject* o = engine.createObject("Text");
  // Creates the component from its registered type instead of addComponent. The cast relies on the
  // type having been looked up as "Label".
  auto* l = static_cast<Label*>(o->attachComponent(type->create()));
  // Minimal binding context: the fields bound here refer to no other object, so resolving one can
  // return null.
  class Context : public BindContext {
   public:
    GameObject* resolveObject(std::string_view) override { return nullptr; }
    std::string location(std::string_view field) const override { return "test.json at /" + std::string(field); }
  } context;
  // The outer braces become a JSON object because each entry is a pair starting with a string,
  // while {2, 1} becomes an array.
  nlohmann::json fields{{"outlineColor", "#00FF00FF"}, {"outlineDistance", {2, 1}}};
  EXPECT_TRUE(engine.registry().bindFields(*type, *l, fields, context));
  EXPECT_EQ(l->outlineColor, Color(0, 1, 0, 1));
  EXPECT_EQ(l->outlineDistance.x, 2);
  EXPECT_EQ(l->outlineDistance.y, 1);
  // Binding the two fields is enough for the label to count as outlined, without a call to
  // setOutline.
  EXPECT_TRUE(l->hasOutline());
}

}  // namespace
