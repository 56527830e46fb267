/*
 * Gives the game's layer numbers the names that masks are looked up by.
 */
#include "destruction/GameLayers.h"

#include "engine/core/Layers.h"

namespace Corvane {

void GameLayers::Register() {
    Engine::Layers::SetName(Ground, "Ground");
    Engine::Layers::SetName(Destructible, "Destructible");
    Engine::Layers::SetName(Objects, "Objects");
    Engine::Layers::SetName(Chest, "Chest");
}

namespace {
// The comma expression runs `Register` during static initialisation.
const bool registered [[maybe_unused]] = (GameLayers::Register(), true);
}  // namespace

}  // namespace Corvane
