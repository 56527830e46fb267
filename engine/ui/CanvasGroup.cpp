#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"

BB_REFLECT(Engine::CanvasGroup) {
    t.Field("alpha", &Engine::CanvasGroup::alpha);
    t.Field("interactable", &Engine::CanvasGroup::interactable);
    t.Field("blocksRaycasts", &Engine::CanvasGroup::blocksRaycasts);
    t.Field("ignoreParentGroups", &Engine::CanvasGroup::ignoreParentGroups);
}

namespace Engine {
namespace {
// Visits the enabled groups from `object` upwards, stopping after one that ignores its parents.
template <class F>
void ForEachGroup(const GameObject& object, F&& f) {
    for (const GameObject* o = &object; o; o = o->GetParent()) {
        bool stop = false;
        std::vector<CanvasGroup*> groups;
        o->GetComponents(groups);
        for (CanvasGroup* g : groups) {
            if (!g->IsEnabled()) continue;
            f(*g);
            stop |= g->ignoreParentGroups;
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float a = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool ok = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { ok &= g.interactable; });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool ok = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { ok &= g.blocksRaycasts; });
    return ok;
}

}  // namespace Engine
