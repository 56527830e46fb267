/*
 * Copies the scene's root pointers into a fresh vector; ownership stays with the scene.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace Engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(_roots.size());
    for (const auto& r : _roots) out.push_back(r.get());
    return out;
}

}  // namespace Engine
