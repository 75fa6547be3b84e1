#pragma once
// Registers the audio components for templates: the audio manager and the
// button and interface sounds.
namespace engine {
class ComponentRegistry;
}

namespace game {

void registerAudioComponents(engine::ComponentRegistry& registry);

}  // namespace game
