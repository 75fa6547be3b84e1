#pragma once
namespace engine {
class ComponentRegistry;
}

namespace game {

// The interface widgets for templates: progress bars, the paged carousel,
// the scroll view controller, the size fitter, the safe-area panel, the
// drag helpers and the picture group.
void registerWidgetComponents(engine::ComponentRegistry& registry);

}  // namespace game
