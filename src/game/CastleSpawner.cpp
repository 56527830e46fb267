/*
 * Switches the marker's game object off in Awake; LevelManager still reads its transform
 * afterwards.
 */
#include "game/CastleSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"

BB_REFLECT(Corvane::CastleSpawner) {}

namespace Corvane {

void CastleSpawner::Awake() { GetGameObject().SetActive(false); }

}  // namespace Corvane
