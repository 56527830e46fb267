// Reward effects on 3D models: particles that answer one item type, the chest model's reward pictures and
// particles, and the relay its animation clips call.
#pragma once

#include <string>
#include <vector>

#include "boosters/ItemType.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/core/Component.h"
#include "progression/RewardData.h"

namespace Engine {
class AudioSource;
class ParticleSystem;
}  // namespace Engine

namespace Corvane {

namespace UI {
class BoosterSprite;
}

/// Particles (and an optional sound) on its object that play for rewards of one item type.
class RewardParticle : public Engine::Component {
public:
    /// Authored: the item this effect answers.
    ItemType type = ItemType::Coin;

    /// Plays for `reward` when it is of this effect's type; a booster reward emits one particle per item.
    void Play(const RewardData& reward);
    /// Stops emitting and clears the live particles.
    void Stop();
    /// The particle system on the object, or null.
    Engine::ParticleSystem* Particles() const { return _particles; }

    void Awake() override;

private:
    Engine::ParticleSystem* _particles = nullptr;
    Engine::AudioSource* _audioSource = nullptr;
};

/// Plays each of `particles` for `reward` (only those of its type react).
void PlayRewardParticles(const std::vector<RewardParticle*>& particles, const RewardData& reward);

/// On a chest model: the reward it holds, its reward particles, smoke, coin burst and booster picture.
class RewardChest3DViewBehaviour : public Engine::Component, public Engine::AnimationEventReceiver {
public:
    RewardChest3DViewBehaviour();
    /// Authored: smoke of the opening.
    std::vector<Engine::ParticleSystem*> smokeParticles;
    /// Authored: shown for coin rewards.
    Engine::GameObject* m_CoinParticles = nullptr;
    /// Authored: the booster picture shown for booster rewards.
    UI::BoosterSprite* m_BoosterPicked = nullptr;

    /// The reward the chest gives.
    void SetReward(const RewardData& reward) { _reward = reward; }
    /// The reward the chest gives.
    const RewardData& Reward() const { return _reward; }
    /// Plays every reward particle with the reward.
    void PlayRewardParticle();
    /// Stops the reward and smoke particles and clears them; hides the coin burst and the booster picture.
    void StopParticles();
    /// Plays the smoke.
    void PlaySmokeParticle();
    /// Shows the coin burst.
    void PlayCoinParticle();
    /// Shows the booster picture with the interface sprite `sprite`.
    void PlayBoosterAnimation(const std::string& sprite);

    void Awake() override;

private:
    std::vector<RewardParticle*> _rewardParticles;
    RewardData _reward;
};

/// Relay of a chest clip's events to its particle objects.
class PlayChestParticlesAnimationEvent : public Engine::Component, public Engine::AnimationEventReceiver {
public:
    PlayChestParticlesAnimationEvent();
    /// Authored.
    std::vector<Engine::GameObject*> coinParticles;
    /// Authored.
    std::vector<Engine::ParticleSystem*> smokeParticles;

    /// Shows the coin particle objects.
    void PlayCoinParticle();
    /// Plays the smoke.
    void PlaySmokeParticle();
    /// Stops and clears the smoke and hides the coin particle objects.
    void StopParticles();
};

}  // namespace Corvane
