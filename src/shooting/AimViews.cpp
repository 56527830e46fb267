/*
 * Each view is dressed once, in Inject, from the configuration that OmbrixABManager gives at that
 * moment. InjectFields must have filled _abManager by then, since it is used without a check.
 */
#include "shooting/AimViews.h"

#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "engine/di/Injector.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"

BB_REFLECT(Corvane::AimCursorView) {}
BB_REFLECT(Corvane::AimLinesView) {}
BB_REFLECT(Corvane::TapToShootTextView) {}

namespace Corvane {

void AimCursorView::InjectFields(Engine::Injector& in) { in.Get(_abManager); }

void AimCursorView::Inject() {
    const GameConfig* config = _abManager->GetCurrentConfig().get();
    // An empty name leaves the sprite the image already has.
    if (!config || config->cursorSprite.empty()) return;
    if (auto* image = GetComponent<Engine::Image>()) image->SetSprite(config->cursorSprite);
}

void AimLinesView::InjectFields(Engine::Injector& in) { in.Get(_abManager); }

void AimLinesView::Inject() {
    _canvasGroup = GetComponent<Engine::CanvasGroup>();
    const GameConfig* config = _abManager->GetCurrentConfig().get();
    // Alpha is touched only when no sprite is named, not when the Image component is absent.
    if (config && !config->aimSprite.empty()) {
        if (auto* image = GetComponent<Engine::Image>()) image->SetSprite(config->aimSprite);
    } else if (_canvasGroup) {
        _canvasGroup->alpha = 0.0f;
    }
}

void TapToShootTextView::InjectFields(Engine::Injector& in) { in.Get(_abManager); }

void TapToShootTextView::Inject() {
    const GameConfig* config = _abManager->GetCurrentConfig().get();
    // A missing configuration counts as no tap input, so the hint is switched off.
    GetGameObject().SetActive(config && config->tapInput);
}

}  // namespace Corvane
