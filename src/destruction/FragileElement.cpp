/*
 * Spawns a pooled particle where a fragile brick breaks, by subscribing at start to the break
 * event of the element beside it. Without a config, element or particle it stays idle.
 */
#include "destruction/FragileElement.h"

#include "common/pools/ObjectPoolService.h"
#include "destruction/DestructibleObjectElement.h"
#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"

BB_REFLECT(Corvane::FragileElement) {}

namespace Corvane {

void FragileElement::InjectFields(Engine::Injector& in) {
    in.Optional(_ombrixAb);
    in.Optional(_objectPoolService);
}

void FragileElement::Start() {
    if (!_ombrixAb) return;
    const auto& config = _ombrixAb->GetCurrentConfig();
    if (!config || !config->fragileBricksHealthConfig) return;
    auto* element = GetComponent<DestructibleObjectElement>();
    std::shared_ptr<Engine::Template> particle = config->fragileBricksHealthConfig->destroPatricle;
    // An existing connection is kept, since a second one would spawn two bursts per break.
    if (!element || !particle || _broken.Connected()) return;
    // The captured shared pointer keeps the template alive as long as the subscription.
    _broken = element->OnElementBroken.Subscribe([this, particle](DestructibleObjectElement*) {
        if (_objectPoolService)
            _objectPoolService->Create(*particle, GetTransform().GetPosition(), glm::quat(1, 0, 0, 0));
    });
}

}  // namespace Corvane
