#include "engine/platform/InputSystem.h"

#include "engine/platform/Input.h"

namespace Engine {

void InputSystem::BeginFrame(World&) { Input::Update(); }

}  // namespace Engine
