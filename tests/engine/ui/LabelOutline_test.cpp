#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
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
  Label* label(GameObject* parent = nullptr) {
    GameObject* o = engine.createObject("Text", parent);
    o->setSize({400, 60});
    o->setLocalScale({2, 2, 1});  // the distance stays in canvas units whatever the scale
    Label* l = o->addComponent<Label>();
    l->setText("Hi");
    return l;
  }
  // Where a text item's top-left corner lands on the canvas.
  static Vec2 canvasCorner(const DrawItem& item) { return item.text->toCanvas.apply(item.text->topLeft); }

  Engine engine;
};

TEST_F(LabelOutlineTest, NoOutlineDrawsTheRunOnly) {
  Label* l = label();
  EXPECT_EQ(collectDrawList(engine).size(), 1u);
  l->setOutline(Color(1, 0, 0, 1), {0, 0});
  EXPECT_EQ(collectDrawList(engine).size(), 1u) << "a zero distance draws nothing extra";
  l->setOutline(Color(1, 0, 0, 1), {2, 3});
  l->clearOutline();
  EXPECT_EQ(collectDrawList(engine).size(), 1u);
}

TEST_F(LabelOutlineTest, EightShiftedCopiesComeBeforeTheText) {
  Label* l = label();
  l->setColor(Color(1, 1, 1, 0.5f));
  l->setOutline(Color(1, 0, 0, 0.8f), {2, 3});
  DrawList list = collectDrawList(engine);
  ASSERT_EQ(list.size(), 9u);
  const DrawItem& text = list.back();
  EXPECT_EQ(text.text->color, Color(1, 1, 1, 0.5f));
  Vec2 corner = canvasCorner(text);

  std::set<std::pair<int, int>> offsets;  // in hundredths of a canvas unit
  for (size_t i = 0; i < 8; ++i) {
    const TextDraw& copy = *list[i].text;
    EXPECT_EQ(copy.text, "Hi");
    EXPECT_EQ(copy.color.r, 1);
    EXPECT_EQ(copy.color.g, 0);
    EXPECT_FLOAT_EQ(copy.color.a, 0.8f * 0.5f) << "the outline fades with the label";
    Vec2 shifted = canvasCorner(list[i]);
    offsets.insert({static_cast<int>(std::lround((shifted.x - corner.x) * 100)),
                    static_cast<int>(std::lround((shifted.y - corner.y) * 100))});
  }
  const std::set<std::pair<int, int>> expected{{200, 0},    {-200, 0},   {0, 300},    {0, -300},
                                               {141, 212}, {-141, 212}, {141, -212}, {-141, -212}};
  EXPECT_EQ(offsets, expected);
}

TEST_F(LabelOutlineTest, GroupsAndTagAlphaFadeTheOutline) {
  GameObject* panel = engine.createObject("Panel");
  panel->addComponent<AlphaGroup>()->setAlpha(0.5f);
  Label* l = label(panel);
  l->setText("a<color=#FFFFFF00>b</color>");
  l->setOutline(Color(0, 0, 0, 1), {1, 1});
  DrawList list = collectDrawList(engine);
  ASSERT_EQ(list.size(), 9u) << "a run hidden by its tag's alpha takes its outline with it";
  EXPECT_FLOAT_EQ(list[0].text->color.a, 0.5f);
  EXPECT_FLOAT_EQ(list[8].text->color.a, 0.5f);

  panel->getComponent<AlphaGroup>()->setAlpha(0);
  EXPECT_TRUE(collectDrawList(engine).empty());
}

TEST_F(LabelOutlineTest, TemplatesSetTheOutline) {
  registerUiComponents(engine.registry());
  const ComponentType* type = engine.registry().find("Label");
  ASSERT_NE(type, nullptr);
  GameObject* o = engine.createObject("Text");
  auto* l = static_cast<Label*>(o->attachComponent(type->create()));
  class Context : public BindContext {
   public:
    GameObject* resolveObject(std::string_view) override { return nullptr; }
    std::string location(std::string_view field) const override { return "test.json at /" + std::string(field); }
  } context;
  nlohmann::json fields{{"outlineColor", "#00FF00FF"}, {"outlineDistance", {2, 1}}};
  EXPECT_TRUE(engine.registry().bindFields(*type, *l, fields, context));
  EXPECT_EQ(l->outlineColor, Color(0, 1, 0, 1));
  EXPECT_EQ(l->outlineDistance.x, 2);
  EXPECT_EQ(l->outlineDistance.y, 1);
  EXPECT_TRUE(l->hasOutline());
}

}  // namespace
