/*
 * Binds template fields to the members of the interface components. registerUiComponents hands the
 * registry a component name and, for every type but RectMask, a describe function that fills a
 * Fields table. A field there is a plain member pointer, an enumeration with its list of names, or
 * a custom reader; setterField builds the custom readers that go through a setter, and
 * readClickBindings is the one that parses a list of objects.
 */
#include "engine/ui/UiComponents.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"

namespace engine {

namespace {

using nlohmann::json;

// A field written through a setter (members of a base class, values that
// need checking).
template <class T, class V, class Set>
void setterField(Fields<T>& f, std::string name, Set set) {
  // The value is converted into a temporary first, so a failed conversion returns false before the
  // setter runs and leaves the component as it was. V appears only inside the body, which is why
  // callers spell out both T and V.
  f.custom(std::move(name), [set](T& self, const json& value, BindContext& context) {
    V converted{};
    if (!convertField(value, converted, context)) return false;
    set(self, converted);
    return true;
  });
}

// Shared by Image and Label. T is the concrete component, so the same three fields land in the
// table of whichever type is being described.
template <class T>
void graphicFields(Fields<T>& f) {
  setterField<T, Color>(f, "color", [](T& g, const Color& c) { g.setColor(c); });
  setterField<T, bool>(f, "raycastTarget", [](T& g, bool on) { g.setRaycastTarget(on); });
  setterField<T, std::string>(f, "material", [](T& g, const std::string& shader) {
    // Each read builds a new Material from the shader name, so two components that name the same
    // shader do not share an instance through this field.
    g.material.setOwn(std::make_shared<Material>(shader));
  });
}

// Keep this in the order of the TextAnchor enumerators, UpperLeft first and LowerRight ninth:
// enumField is given names without values, so position is what ties a name to its enumerator. The
// inline lists below depend on order in the same way.
const std::vector<std::string> kAnchorNames{"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                            "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};

void describeImage(Fields<Image>& f) {
  graphicFields(f);
  // Both keys write the one spritePath member under the same naming rule, so a template may use
  // either.
  f.field("sprite", &Image::spritePath, Image::kSpriteNaming);
  f.field("spritePath", &Image::spritePath, Image::kSpriteNaming);
  // "type" names the component itself in templates.
  f.enumField("imageType", &Image::type, {"Simple", "Filled"});
  f.enumField("fillMethod", &Image::fillMethod, {"Horizontal", "Vertical", "Radial360"});
  f.field("fillOrigin", &Image::fillOrigin);
  f.field("fillClockwise", &Image::fillClockwise);
  setterField<Image, float>(f, "fillAmount", [](Image& i, float v) { i.setFillAmount(v); });
  f.field("preserveAspect", &Image::preserveAspect);
}

void describeLabel(Fields<Label>& f) {
  graphicFields(f);
  setterField<Label, std::string>(f, "text", [](Label& l, const std::string& t) { l.setText(t); });
  f.field("fontSize", &Label::fontSize);
  f.field("bold", &Label::bold);
  f.field("italic", &Label::italic);
  f.field("bestFit", &Label::bestFit);
  f.field("minSize", &Label::minSize);
  f.field("maxSize", &Label::maxSize);
  f.enumField("alignment", &Label::alignment, kAnchorNames);
  f.field("lineSpacing", &Label::lineSpacing);
  f.field("wordWrap", &Label::wordWrap);
  f.field("richText", &Label::richTextEnabled);
  f.field("verticalOverflow", &Label::verticalOverflow);
  f.field("outlineColor", &Label::outlineColor);
  f.field("outlineDistance", &Label::outlineDistance);
}

// "onClick": [{"target": path, "message": name, "arg": value}, ...]
bool readClickBindings(Button& button, const json& value, BindContext& context) {
  // Only a value that is not an array fails the whole field. A bad entry is reported and skipped
  // while the rest are kept: with three entries whose second lacks "message", the report reads
  // "binding 1: ..." and the first and third are stored.
  if (!value.is_array()) return false;
  std::vector<Button::Binding> bindings;
  for (size_t i = 0; i < value.size(); ++i) {
    const json& entry = value[i];
    // Counts from zero by position in the JSON list, which can differ from the position in
    // bindings once an entry has been skipped.
    std::string where = "binding " + std::to_string(i) + ": ";
    if (!entry.is_object() || !entry.contains("message") || !entry["message"].is_string()) {
      context.fail("onClick", where + "needs a \"message\" text");
      continue;
    }
    Button::Binding b;
    b.message = entry["message"].get<std::string>();
    // Set before the optional key is looked at, so the default stands unless "target" is present
    // and converts.
    b.target = &button.gameObject();
    // A target that is given but cannot be resolved drops the binding; it does not fall back to
    // the button's own object.
    if (entry.contains("target") && !convertField(entry["target"], b.target, context)) {
      context.fail("onClick", where + "no object at target " + entry["target"].dump());
      continue;
    }
    if (entry.contains("arg") && !convertField(entry["arg"], b.arg, context)) {
      context.fail("onClick", where + "argument " + entry["arg"].dump() + " is not a message argument");
      continue;
    }
    bindings.push_back(std::move(b));
  }
  // Replaces the whole list rather than appending, so reading the field again does not double the
  // bindings and an empty array clears them.
  button.clickBindings = std::move(bindings);
  // True even when entries were dropped, since each of those has already been reported through the
  // context.
  return true;
}

void describeButton(Fields<Button>& f) {
  setterField<Button, bool>(f, "interactable", [](Button& b, bool on) { b.setInteractable(on); });
  f.custom("onClick", readClickBindings);
  f.enumField("transition", &Button::transition, {"None", "ColorTint"});
  f.field("targetGraphic", &Button::targetGraphic);
  f.field("normalColor", &Button::normalColor);
  f.field("pressedColor", &Button::pressedColor);
  f.field("disabledColor", &Button::disabledColor);
  f.field("fadeDuration", &Button::fadeDuration);
}

void describeAlphaGroup(Fields<AlphaGroup>& f) {
  setterField<AlphaGroup, float>(f, "alpha", [](AlphaGroup& g, float a) { g.setAlpha(a); });
  f.field("interactable", &AlphaGroup::interactable);
  f.field("blocksRaycasts", &AlphaGroup::blocksRaycasts);
  f.field("ignoreParentGroups", &AlphaGroup::ignoreParentGroups);
}

void describeSlider(Fields<Slider>& f) {
  // Suppose maxValue were still 1 when a value of 50 is read and 100 is to follow: a clamping
  // setter would store 1 and the 50 would be lost, hence the unclamped one below.
  f.field("minValue", &Slider::minValue);
  f.field("maxValue", &Slider::maxValue);
  // Kept as given: the range may be set after it, and value() clamps.
  setterField<Slider, float>(f, "value", [](Slider& s, float v) { s.setValueUnclamped(v); });
  f.field("wholeNumbers", &Slider::wholeNumbers);
  f.field("fillRect", &Slider::fillRect);
  f.field("handleRect", &Slider::handleRect);
  f.enumField("direction", &Slider::direction, {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"});
  f.field("interactable", &Slider::interactable);
}

void describeScrollList(Fields<ScrollList>& f) {
  f.field("content", &ScrollList::content);
  f.field("viewport", &ScrollList::viewport);
  f.field("horizontal", &ScrollList::horizontal);
  f.field("vertical", &ScrollList::vertical);
  f.enumField("movementType", &ScrollList::movementType, {"Unrestricted", "Elastic", "Clamped"});
  f.field("elasticity", &ScrollList::elasticity);
  f.field("inertia", &ScrollList::inertia);
  f.field("decelerationRate", &ScrollList::decelerationRate);
}

}  // namespace

// The strings are the names templates use, so changing one breaks the templates that mention it.
void registerUiComponents(ComponentRegistry& registry) {
  registry.add<Image>("Image", describeImage);
  registry.add<Label>("Label", describeLabel);
  registry.add<Button>("Button", describeButton);
  registry.add<AlphaGroup>("AlphaGroup", describeAlphaGroup);
  registry.add<Slider>("Slider", describeSlider);
  registry.add<ScrollList>("ScrollList", describeScrollList);
  // Registered without a describe function, so no fields are bound for it here.
  registry.add<RectMask>("RectMask");
}

}  // namespace engine
