#pragma once
// Registers the tween components that templates declare by name:
// "TweenAnimation" (TweenAnimation.h) and "Timeline" (Timeline.h).
namespace engine {

class ComponentRegistry;

void registerTweenComponents(ComponentRegistry& registry);

}  // namespace engine
