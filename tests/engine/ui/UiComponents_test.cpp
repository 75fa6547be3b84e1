/*
 * Exercises the interface components the way templates use them: a type is looked up by name in
 * the engine's registry, created, attached to an object and filled from JSON through a
 * BindContext. The fixture's attach runs that whole path and leaves the binding result in a shared
 * flag. The tests then read the component's fields, click buttons to see messages reach a
 * receiving component, or search the log for the place of a bad field. Expected errors are
 * silenced, and a history mark taken beforehand limits the search to what the step itself logged.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiComponents.h"

using namespace engine;
using nlohmann::json;

namespace {

// Resolves paths from the engine's roots, as a template's scene paths do.
class TestContext : public BindContext {
 public:
  explicit TestContext(Engine& engine) : engine_(engine) {}
  GameObject* resolveObject(std::string_view path) override { return engine_.find(path); }
  // The fixed prefix lets a test search the log for an exact place: field "direction" gives
  // "test.json at /direction".
  std::string location(std::string_view field) const override { return "test.json at /" + std::string(field); }

 private:
  Engine& engine_;
};

// Receives "open" with a text argument.
class Door : public Component {
 public:
  bool receive(std::string_view name, const MessageArg& arg) override {
    static const MessageTable<Door> table{{"open", &Door::open}};
    return table.dispatch(*this, name, arg);
  }
  // Appends instead of assigning, so both the number and the order of deliveries can be read from
  // one string.
  void open(const std::string& who) { openedBy += who; }
  std::string openedBy;
};

class UiComponentsTest : public ::testing::Test {
 protected:
  UiComponentsTest() : context(engine) { registerUiComponents(engine.registry()); }

  // Attaches the new component before binding its fields. The cast to T is unchecked, so T must be
  // the class registered under `type`.
  template <class T>
  T* attach(GameObject* o, const char* type, const json& fields) {
    const ComponentType* t = engine.registry().find(type);
    EXPECT_NE(t, nullptr) << type;
    auto* c = static_cast<T*>(o->attachComponent(t->create()));
    bound = engine.registry().bindFields(*t, *c, fields, context);
    return c;
  }

  // Declared before the context, which holds a reference to it and is built from it.
  Engine engine;
  TestContext context;
  // Result of the latest attach only; the next attach overwrites it, so check it straight after
  // the call.
  bool bound = false;
};

TEST_F(UiComponentsTest, RegistersEveryInterfaceComponent) {
  for (const char* name : {"Image", "Label", "Button", "AlphaGroup", "Slider", "ScrollList", "RectMask"}) {
    EXPECT_TRUE(engine.registry().has(name)) << name;
  }
}

TEST_F(UiComponentsTest, TemplatesSetFieldsByNameWithEnumerationNames) {
  GameObject* o = engine.createObject("Pic");
  // The hex colour carries alpha last: 80 is 128. Enumerations are given by value name, while
  // fillOrigin is a plain number, 2 being the same as kRadialTop.
  auto* image = attach<Image>(o, "Image",
                              {{"color", "#FF000080"}, {"imageType", "Filled"}, {"fillMethod", "Radial360"},
                               {"fillAmount", 0.5}, {"fillOrigin", 2}, {"raycastTarget", false}});
  EXPECT_TRUE(bound);
  EXPECT_EQ(image->color(), Color::rgba8(255, 0, 0, 128));
  EXPECT_EQ(image->type, Image::Type::Filled);
  EXPECT_EQ(image->fillMethod, Image::FillMethod::Radial360);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
  EXPECT_EQ(image->fillOrigin, Image::kRadialTop);
  EXPECT_FALSE(image->raycastTarget());

  auto* label = attach<Label>(engine.createObject("Text"), "Label",
                              {{"text", "hi"}, {"alignment", "MiddleCenter"}, {"bestFit", true}, {"maxSize", 30}});
  EXPECT_TRUE(bound);
  EXPECT_EQ(label->text(), "hi");
  EXPECT_EQ(label->alignment, TextAnchor::MiddleCenter);
  EXPECT_EQ(label->maxSize, 30);

  size_t mark = Log::historyMark();
  Log::setQuiet(true);
  // "Sideways" is no direction, so binding reports failure and logs the field's location.
  attach<Slider>(engine.createObject("S"), "Slider", {{"direction", "Sideways"}});
  Log::setQuiet(false);
  EXPECT_FALSE(bound);
  EXPECT_TRUE(Log::containsSince(mark, "test.json at /direction"));
}

TEST_F(UiComponentsTest, ClickBindingsSendTheirMessagesOnClick) {
  GameObject* door = engine.createObject("Door");
  auto* d = door->addComponent<Door>();
  GameObject* o = engine.createObject("Open");
  o->addComponent<Image>();
  // Two bindings to one target with different arguments; "AB" below proves that both ran, in array
  // order.
  auto* button = attach<Button>(o, "Button",
                                {{"onClick", json::array({{{"target", "/Door"}, {"message", "open"}, {"arg", {{"string", "A"}}}},
                                                          {{"target", "/Door"}, {"message", "open"}, {"arg", {{"string", "B"}}}}})}});
  EXPECT_TRUE(bound);
  ASSERT_EQ(button->clickBindings.size(), 2u);
  int coded = 0;
  button->onClick.add([&] { ++coded; });

  button->click();
  EXPECT_EQ(d->openedBy, "AB");
  EXPECT_EQ(coded, 1);

  // A target that is gone logs and the rest of the click goes on.
  door->destroy();
  size_t mark = Log::historyMark();
  Log::setQuiet(true);
  // Both bindings now point at a destroyed object, yet the handler added in code still runs and
  // brings its count to 2.
  button->click();
  Log::setQuiet(false);
  EXPECT_TRUE(Log::containsSince(mark, "no longer exists"));
  EXPECT_EQ(coded, 2);
}

TEST_F(UiComponentsTest, BadClickBindingIsLoggedAtItsLocation) {
  GameObject* o = engine.createObject("Open");
  size_t mark = Log::historyMark();
  Log::setQuiet(true);
  // The target path is resolved while binding, so an unknown object drops the binding at once
  // instead of failing at the click.
  auto* button = attach<Button>(o, "Button", {{"onClick", json::array({{{"target", "/Nowhere"}, {"message", "open"}}})}});
  Log::setQuiet(false);
  EXPECT_TRUE(button->clickBindings.empty());
  EXPECT_TRUE(Log::containsSince(mark, "test.json at /onClick"));
}

}  // namespace
