/*
 * Keeps enabled lights in a registry shared by all worlds, from which Active picks the first one,
 * in registry order, that belongs to the given world.
 */
#include "engine/render/Light.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Registry.h"

namespace Engine {

glm::vec3 Light::Direction() const { return glm::normalize(GetTransform().Forward()); }

Light* Light::Active(const World& world) {
    for (Light* l : Registry<Light>::Items())
        if (&l->GetWorld() == &world) return l;
    return nullptr;
}

void Light::OnEnable() { Registry<Light>::Add(this, _slot); }
void Light::OnDisable() { Registry<Light>::Remove(_slot); }

}  // namespace Engine
