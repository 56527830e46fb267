#include "ui/LifetimeView.h"

#include "common/pools/ObjectPoolService.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"

BB_REFLECT(Corvane::UI::LifetimeView) { t.Field("lifetime", &Corvane::UI::LifetimeView::lifetime); }

namespace Corvane::UI {

void LifetimeView::InjectFields(Engine::Injector& in) { in.Get(_objectPoolService); }

void LifetimeView::OnEnable() {
    if (lifetime <= 0.0f) {
        DestroyMe();
        return;
    }
    Invoke("DestroyMe", lifetime, [this] { DestroyMe(); });
}

// A pooled copy reused before its timer ran out must not be released early by the old timer.
void LifetimeView::OnDisable() { CancelInvoke("DestroyMe"); }

void LifetimeView::DestroyMe() {
    if (_objectPoolService)
        _objectPoolService->Destroy(GetGameObject());
    else
        GetWorld().Destroy(GetGameObject());
}

}  // namespace Corvane::UI
