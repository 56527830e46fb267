/*
 * Switches reward effects on and off, mostly at the call of animation clips. The constructors bind
 * event names to methods, and those methods start or stop particle systems or toggle whole
 * objects. On the chest model, SetReward has to come before the PlayRewardParticle event, because
 * the event carries no reward and the stored one starts as zero coins. Each reward particle then
 * decides by item type whether it reacts.
 */
#include "progression/RewardParticles.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "engine/render/ParticleSystem.h"
#include "ui/BoosterPurchaseButton.h"

BB_REFLECT(Corvane::RewardParticle) {
    t.Field("itemType", &Corvane::RewardParticle::type);
}
BB_REFLECT(Corvane::RewardChest3DViewBehaviour) {
    using B = Corvane::RewardChest3DViewBehaviour;
    t.Field("smokeParticles", &B::smokeParticles).Field("m_CoinParticles", &B::m_CoinParticles);
    t.Field("m_BoosterPicked", &B::m_BoosterPicked);
}
BB_REFLECT(Corvane::PlayChestParticlesAnimationEvent) {
    using P = Corvane::PlayChestParticlesAnimationEvent;
    t.Field("coinParticles", &P::coinParticles).Field("smokeParticles", &P::smokeParticles);
}

namespace Corvane {

void RewardParticle::Awake() {
    _particles = GetComponent<Engine::ParticleSystem>();
    _audioSource = GetComponent<Engine::AudioSource>();
}

void RewardParticle::Play(const RewardData& reward) {
    // Filtering here lets callers offer a reward to the whole list without sorting it by type.
    if (reward.type != type) return;
    // One particle per item for boosters; coins keep their authored burst.
    if (_particles && reward.type != ItemType::Coin && !_particles->bursts.empty())
        _particles->bursts.front().count = reward.amount;
    // The burst count is set before this point so that it applies to the play that follows: a
    // reward of 3 boosters sets the first burst to 3, and later bursts keep their authored counts.
    if (_audioSource) _audioSource->Play();
    if (_particles) _particles->Play();
}

void RewardParticle::Stop() {
    if (_particles) _particles->Stop(true, Engine::ParticleStopBehavior::StopEmittingAndClear);
}

// Null entries are skipped, so a list may have unfilled slots.
void PlayRewardParticles(const std::vector<RewardParticle*>& particles, const RewardData& reward) {
    for (RewardParticle* particle : particles)
        if (particle) particle->Play(reward);
}

namespace {
void RewardSmokeStop(const std::vector<Engine::ParticleSystem*>& smoke) {
    for (Engine::ParticleSystem* particles : smoke)
        if (particles) particles->Stop(true, Engine::ParticleStopBehavior::StopEmittingAndClear);
}
void RewardSmokePlay(const std::vector<Engine::ParticleSystem*>& smoke) {
    for (Engine::ParticleSystem* particles : smoke)
        if (particles) particles->Play();
}
}  // namespace

RewardChest3DViewBehaviour::RewardChest3DViewBehaviour() {
    // These strings are the link to the clips: an event reaches its method only under the same
    // name, so renaming one side means renaming the other.
    AddAnimationEvent("PlayRewardParticle", [this] { PlayRewardParticle(); });
    AddAnimationEvent("PlaySmokeParticle", [this] { PlaySmokeParticle(); });
    AddAnimationEvent("PlayCoinParticle", [this] { PlayCoinParticle(); });
    AddAnimationEvent("StopParticles", [this] { StopParticles(); });
}

void RewardChest3DViewBehaviour::Awake() {
    // Emptied first, so the list holds just what this search finds.
    _rewardParticles.clear();
    GetGameObject().GetComponentsInChildren(_rewardParticles, true);
}

void RewardChest3DViewBehaviour::PlayRewardParticle() {
    PlayRewardParticles(_rewardParticles, _reward);
}

void RewardChest3DViewBehaviour::StopParticles() {
    // No null test, unlike for the authored smoke list: these pointers come from the component
    // search in Awake.
    for (RewardParticle* particle : _rewardParticles) particle->Stop();
    RewardSmokeStop(smokeParticles);
    // The coin burst is an object, not a particle system, so it is switched off as a whole;
    // PlayCoinParticle switches it on again.
    if (m_CoinParticles) m_CoinParticles->SetActive(false);
    if (m_BoosterPicked) m_BoosterPicked->GetGameObject().SetActive(false);
}

void RewardChest3DViewBehaviour::PlaySmokeParticle() {
    RewardSmokePlay(smokeParticles);
}

void RewardChest3DViewBehaviour::PlayCoinParticle() {
    if (m_CoinParticles) m_CoinParticles->SetActive(true);
}

void RewardChest3DViewBehaviour::PlayBoosterAnimation(const std::string& sprite) {
    if (!m_BoosterPicked) return;
    // The picture is activated before its sprite changes; StopParticles is what hides it again.
    m_BoosterPicked->GetGameObject().SetActive(true);
    m_BoosterPicked->ChangeBoosterSprite(sprite);
}

PlayChestParticlesAnimationEvent::PlayChestParticlesAnimationEvent() {
    AddAnimationEvent("PlayCoinParticle", [this] { PlayCoinParticle(); });
    AddAnimationEvent("PlaySmokeParticle", [this] { PlaySmokeParticle(); });
    AddAnimationEvent("StopParticles", [this] { StopParticles(); });
}

void PlayChestParticlesAnimationEvent::PlayCoinParticle() {
    for (Engine::GameObject* object : coinParticles)
        if (object) object->SetActive(true);
}

void PlayChestParticlesAnimationEvent::PlaySmokeParticle() {
    RewardSmokePlay(smokeParticles);
}

// Undoes both Play methods, so a clip can start the effects afresh after it.
void PlayChestParticlesAnimationEvent::StopParticles() {
    RewardSmokeStop(smokeParticles);
    for (Engine::GameObject* object : coinParticles)
        if (object) object->SetActive(false);
}

}  // namespace Corvane
