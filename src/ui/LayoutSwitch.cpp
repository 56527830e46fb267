/*
 * Compares the configuration's layout flag with the object's own `newUI` and deactivates the
 * object when they differ.
 */
#include "ui/LayoutSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"

BB_REFLECT(Corvane::UI::LayoutSwitch) { t.Field("newUI", &Corvane::UI::LayoutSwitch::newUI); }

namespace Corvane::UI {

void LayoutSwitch::InjectFields(Engine::Injector& in) { in.Get(_abManager); }

void LayoutSwitch::Inject() {
    const std::shared_ptr<GameConfig>& config = _abManager->GetCurrentConfig();
    // A missing configuration counts as the classic layout, so objects with `newUI` set are
    // switched off.
    const bool newLayout = config && config->shouldUseNewUI;
    if (newLayout != newUI) GetGameObject().SetActive(false);
}

}  // namespace Corvane::UI
