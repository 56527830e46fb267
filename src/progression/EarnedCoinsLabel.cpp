/*
 * Writes the coins of an ended level on a label and switches the row around it on or off. Inject
 * subscribes to the level end; OnCurrencyChanged later replaces the amount, with particles.
 */
#include "progression/EarnedCoinsLabel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "engine/di/Injector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "game/GameManager.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"

BB_REFLECT(Corvane::EarnedCoinsLabel) { t.Field("particles", &Corvane::EarnedCoinsLabel::particles); }

namespace Corvane {

void EarnedCoinsLabel::InjectFields(Engine::Injector& in) {
    in.Get(_gameManager);
    in.Get(_abManager);
}

Engine::GameObject* EarnedCoinsLabel::Row() {
    Engine::Transform* parent = GetTransform().GetParent();
    // A label without a parent serves as its own row, so callers need no null check.
    return parent ? &parent->GetGameObject() : &GetGameObject();
}

void EarnedCoinsLabel::Inject() {
    const std::shared_ptr<GameConfig>& config = _abManager->GetCurrentConfig();
    if (!config || !config->boostersConfig) {
        // Returning before the subscription keeps the row hidden: no later win switches it back
        // on.
        Row()->SetActive(false);
        return;
    }
    _label = GetComponentInChildren<Engine::Label>(true);
    _subscription = _gameManager->OnLevelEnded.Subscribe(
        [this](int level, int coins, bool succeeded) { OnLevelEnded(level, coins, succeeded); });
}

void EarnedCoinsLabel::OnLevelEnded(int, int coins, bool succeeded) {
    Row()->SetActive(succeeded);
    ShowCoins(coins);
}

void EarnedCoinsLabel::OnCurrencyChanged(int value) {
    if (particles) particles->Play();
    // The value is the whole new amount, not an addition: "+50" followed by 150 reads "+150".
    ShowCoins(value);
}

void EarnedCoinsLabel::ShowCoins(int coins) {
    if (_label) _label->SetText("+" + std::to_string(coins) + "<sprite name=\"Coin\">");
}

void EarnedCoinsLabel::OnDestroy() { _subscription.Reset(); }

}  // namespace Corvane
