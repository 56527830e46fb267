// The coin balance label: counts up or down to each new balance.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Label;
}

namespace Corvane {

class CurrencyManager;
class OmbrixABManager;

/// On a label (its own or the first below it). Hidden when the configuration has no boosters, since coins
/// then buy nothing.
class CurrencyView : public Engine::Component, public Engine::Injectable {
public:
    /// Seconds the number takes to reach a new balance.
    static constexpr float kCountSeconds = 0.3f;
    /// Authored: the text, with {0} for the balance.
    std::string stringFormat = "{0}<sprite name=Coin>";

    /// Shows `value` now.
    void SetCurrentValue(int value);
    /// Counts from the shown value to `value`.
    void OnCurrencyChanged(int value);
    /// The number shown now.
    int DisplayedValue() const { return _displayedValue; }

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void OnDestroy() override;

private:
    CurrencyManager* _currencyManager = nullptr;
    OmbrixABManager* _abManager = nullptr;
    Engine::Label* _label = nullptr;
    int _displayedValue = 0;
    Engine::Tween _tween;
    Engine::Subscription _subscription;
};

}  // namespace Corvane
