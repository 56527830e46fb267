// The coins a won level paid, on the level-end screen.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"

namespace Engine {
class Label;
class ParticleSystem;
}  // namespace Engine

namespace Corvane {

class GameManager;
class OmbrixABManager;

/// On a label (its own or the first below it) whose parent is the coins row. The row shows after a win only,
/// and not at all when the configuration has no boosters.
class EarnedCoinsLabel : public Engine::Component, public Engine::Injectable {
public:
    /// Authored, optional: played when the coins are multiplied.
    Engine::ParticleSystem* particles = nullptr;

    /// A level ended: shows the row after a win, with "+coins".
    void OnLevelEnded(int level, int coins, bool succeeded);
    /// The coin multiplier paid more: plays the particles and shows the multiplied amount.
    void OnCurrencyChanged(int value);

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void OnDestroy() override;

private:
    void ShowCoins(int coins);
    Engine::GameObject* Row();

    GameManager* _gameManager = nullptr;
    OmbrixABManager* _abManager = nullptr;
    Engine::Label* _label = nullptr;
    Engine::Subscription _subscription;
};

}  // namespace Corvane
