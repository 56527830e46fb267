/*
 * Turns balance changes into a running count on a label. Inject shows the current balance at once
 * and builds one paused tween; each later change gives that tween a new range and restarts it, and
 * its setter writes both the label and the displayed value.
 */
#include "progression/CurrencyView.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/di/Injector.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Label.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "progression/CurrencyManager.h"
#include "progression/Price.h"

BB_REFLECT(Corvane::CurrencyView) { t.Field("stringFormat", &Corvane::CurrencyView::stringFormat); }

namespace Corvane {

void CurrencyView::InjectFields(Engine::Injector& in) {
    in.Get(_currencyManager);
    in.Get(_abManager);
}

void CurrencyView::Inject() {
    const std::shared_ptr<GameConfig>& config = _abManager->GetCurrentConfig();
    if (!config || !config->boostersConfig) {
        GetGameObject().SetActive(false);
        return;
    }
    _label = GetComponentInChildren<Engine::Label>(true);
    _subscription = _currencyManager->OnCurrencyChanged.Subscribe([this](int value) { OnCurrencyChanged(value); });
    SetCurrentValue(_currencyManager->currencyValue());
    // Built after the balance is shown, so both ends start equal. Auto-kill is off because the
    // same tween is reused for each change.
    _tween = Engine::TweenManager::Of(GetWorld())
                 .To([this] { return _displayedValue; }, [this](int value) { SetCurrentValue(value); },
                     _displayedValue, kCountSeconds)
                 .SetEase(Engine::Ease::OutSine)
                 .SetAutoKill(false)
                 .SetLink(*this)
                 .Pause();
}

void CurrencyView::SetCurrentValue(int value) {
    _displayedValue = value;
    if (_label) _label->SetText(FormatCoinText(stringFormat, value));
}

// Counts from the number on screen: a count from 100 to 200 interrupted at 150 by a balance of 300
// goes on from 150.
void CurrencyView::OnCurrencyChanged(int value) { _tween.ChangeValues(_displayedValue, value).Restart(false); }

void CurrencyView::OnDestroy() {
    _subscription.Reset();
    _tween.Kill();
}

}  // namespace Corvane
