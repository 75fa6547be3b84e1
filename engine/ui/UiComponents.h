#pragma once
// Registers the interface components with the component registry so that
// templates can declare them by name with their fields:
//   "Image", "Label", "Button", "AlphaGroup", "Slider", "ScrollList",
//   "RectMask".
// Enumerations take their value names (e.g. "imageType": "Filled",
// "alignment": "MiddleCenter"; an Image's type is "imageType" because
// "type" names the component). A Button's "onClick" is a list of
// bindings: [{"target": path, "message": name, "arg": <message arg>}]
// (target defaults to the button's own object).
namespace engine {

class ComponentRegistry;

void registerUiComponents(ComponentRegistry& registry);

}  // namespace engine
