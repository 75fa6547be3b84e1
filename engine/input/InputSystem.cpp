#include "engine/input/InputSystem.h"

namespace engine {
InputSystem::InputSystem(Engine& engine) : engine_(engine) {}
InputSystem::~InputSystem() = default;
void InputSystem::processFrame() { (void)engine_; }
}  // namespace engine
