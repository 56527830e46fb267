/*
 * Defines the one press event that all TestInput instances share.
 */
#include "shooting/TestInput.h"

#include "engine/data/Reflection.h"

BB_REFLECT(Corvane::TestInput) {}

namespace Corvane {

Engine::Event<> TestInput::onInput;

}  // namespace Corvane
