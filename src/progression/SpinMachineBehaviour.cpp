/*
 * Runs a slot machine from the pull of the lever to the reward particles. PullLever plays the
 * lever tween, whose end calls OnLeverPulled; that call settles symbols and rewards, and the reels
 * only animate towards them. Each reel spins to a slightly offset angle and then snaps onto its
 * symbol. The round ends by a timer of endSpinDelay, not by a signal from the reels, so the delay
 * has to cover the longest reel time plus snapTime if the reels are to rest before OnSpinEnded.
 * Inject must run before PullLever, and a reel's Awake before its first spin.
 */
#include "progression/SpinMachineBehaviour.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "boosters/BoostersConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/di/Injector.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "progression/RewardParticles.h"
#include "progression/SpinMachineConfig.h"

using namespace Corvane;

BB_REFLECT(WheelField) {
    t.Field("itemType", &WheelField::type).Field("angle", &WheelField::angle);
}
BB_REFLECT(SpinMachineWheelBehaviour) {
    t.Field("fields", &SpinMachineWheelBehaviour::fields);
    t.Field("symbolRadius", &SpinMachineWheelBehaviour::symbolRadius);
    t.Field("symbolSize", &SpinMachineWheelBehaviour::symbolSize);
}
BB_REFLECT(SpinMachineBehaviour) {
    t.Field("lever", &SpinMachineBehaviour::lever).Field("wheels", &SpinMachineBehaviour::wheels);
}

namespace Corvane {

// Scratch list shared by all reels. GetFieldPosition clears it before each use, so nothing carries
// over, but two calls must not run at the same time.
std::vector<float> SpinMachineWheelBehaviour::_possiblePositionsCache;

// ---------------------------------------------------------------- reel

void SpinMachineWheelBehaviour::Awake() {
    BuildSymbols();
    // Has to be read before the first SetAngle, which overwrites the local rotation and starts
    // from this base each time.
    _baseRotation = GetTransform().GetLocalRotation();
    SetAngle(0.0f);
    auto& tweens = Engine::TweenManager::Of(GetWorld());
    // SpinToField sets the start, end and duration anew through ChangeValues before each run. Auto
    // kill is off so that the same tween can be restarted for every spin.
    _spinTweener = tweens.To([this] { return _angle; }, [this](float a) { SetAngle(a); }, 360.0f, 3.0f)
                       .SetEase(Engine::Ease::OutQuad)
                       .SetAutoKill(false)
                       .SetUpdate(true)
                       .SetTarget(this)
                       .SetLink(*this)
                       .OnComplete([this] { SnapPosition(); })
                       .Pause();
    _snapTweener = tweens.To([this] { return _angle; }, [this](float a) { SetAngle(a); }, 0.0f, snapTime)
                       .SetEase(Engine::Ease::OutBounce)
                       .SetAutoKill(false)
                       .SetUpdate(true)
                       .SetTarget(this)
                       .SetLink(*this)
                       .Pause();
}

void SpinMachineWheelBehaviour::OnDestroy() {
    Engine::TweenManager::Of(GetWorld()).Kill(this);
}

void SpinMachineWheelBehaviour::BuildSymbols() {
    // Each symbol sits on the rim where turning the reel by its angle brings it in front (the reel's -x side,
    // towards the player), upright, its picture facing outwards.
    const std::shared_ptr<Engine::SpriteAtlas> atlas = Engine::SpriteAtlas::Default();
    for (size_t i = 0; i < fields.size(); ++i) {
        const WheelField& field = fields[i];
        Engine::GameObject& symbol =
            GetWorld().CreateGameObject("Symbol" + std::to_string(i), &GetGameObject());
        // SetAngle turns the reel by +angle, so the symbol is placed at -angle and the two cancel:
        // a field at 90 sits at -90 and comes to (-symbolRadius, 0, 0) when the reel stands at 90.
        const glm::quat spin = glm::angleAxis(glm::radians(-field.angle), glm::vec3(0, 0, 1));
        symbol.GetTransform().SetLocalPosition(spin * glm::vec3(-symbolRadius, 0.0f, 0.0f));
        symbol.GetTransform().SetLocalRotation(spin *
                                               glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 1, 0)));
        auto& sprite = symbol.AddComponent<Engine::SpriteRenderer>();
        sprite.billboard = false;
        sprite.size = glm::vec2(symbolSize);
        // Without an atlas the symbol keeps its place on the rim but gets no picture.
        if (!atlas) continue;
        const Engine::Sprite& picture = atlas->Resolve(SymbolSprite(field.type));
        sprite.texture = picture.texture;
        sprite.uvRect = {picture.uvMin.x, picture.uvMin.y, picture.uvMax.x - picture.uvMin.x,
                         picture.uvMax.y - picture.uvMin.y};
    }
}

std::string SpinMachineWheelBehaviour::SymbolSprite(ItemType type) {
    return RewardSpriteName(type);
}

void SpinMachineWheelBehaviour::SetAngle(float angle) {
    _angle = angle;
    GetTransform().SetLocalRotation(_baseRotation * glm::angleAxis(glm::radians(angle), glm::vec3(0, 0, 1)));
}

bool SpinMachineWheelBehaviour::IsTurning() const {
    return _spinTweener.IsPlaying() || _snapTweener.IsPlaying();
}

ItemType SpinMachineWheelBehaviour::GetRandomField() const {
    if (fields.empty()) return ItemType::Coin;
    // Draws a field, not a type, so a type placed on two fields has two chances.
    return fields[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(fields.size())))].type;
}

// A type found on several fields gets one of their angles at random; a type that is not on the
// reel gives 0.
float SpinMachineWheelBehaviour::GetFieldPosition(ItemType type) const {
    _possiblePositionsCache.clear();
    for (const WheelField& field : fields)
        if (field.type == type) _possiblePositionsCache.push_back(field.angle);
    if (_possiblePositionsCache.empty()) return 0.0f;
    return _possiblePositionsCache[static_cast<size_t>(
        Engine::Random::Range(0, static_cast<int>(_possiblePositionsCache.size())))];
}

// At most 0.4 of a field's width to either side: 8 fields are 45 degrees wide each, which allows
// up to 18 degrees. Being less than half a width, it leaves the chosen symbol the nearest one when
// fields are evenly spaced.
float SpinMachineWheelBehaviour::GetRandomOffset() const {
    if (fields.empty()) return 0.0f;
    return Engine::Random::Range(-0.4f, 0.4f) * 360.0f / static_cast<float>(fields.size());
}

void SpinMachineWheelBehaviour::SpinToField(ItemType type, float time) {
    _endPosition = GetFieldPosition(type);
    // The number of whole turns grows with the time: 2.5 seconds give floor(2.5) + 1 = 3 turns, so
    // a field at 90 with offset 10 has the target 1080 + 90 + 10 = 1180.
    const float target = (std::floor(time) + 1.0f) * 360.0f + _endPosition + GetRandomOffset();
    // Both tweens write _angle, so a snap still running must stop before the spin starts.
    _snapTweener.Pause();
    SetAngle(std::fmod(_angle, 360.0f));  // whole turns already made count for nothing
    _spinTweener.ChangeValues(_angle, target, time);
    _spinTweener.Restart();
}

ItemType SpinMachineWheelBehaviour::Spin(float time) {
    const ItemType type = GetRandomField();
    SpinToField(type, time);
    return type;
}

void SpinMachineWheelBehaviour::SnapPosition() {
    // The shortest way from where the spin stopped to the symbol's own angle.
    const float from = _angle;
    // Adds the whole turns already made to the symbol's angle: from 1180 with _endPosition 90,
    // round(1090 / 360) is 3, so the snap goes back 10 degrees to 1170 instead of unwinding to 90.
    const float to = _endPosition + 360.0f * std::round((from - _endPosition) / 360.0f);
    _snapTweener.ChangeValues(from, to, snapTime);
    _snapTweener.Restart();
}

ItemType SpinMachineWheelBehaviour::FacingField() const {
    ItemType best = ItemType::Coin;
    float bestDistance = 1e9f;
    for (const WheelField& field : fields) {
        // The remainder lies within -180..180, so the distance is measured the short way round:
        // angle 350 and a field at 10 are 20 apart, not 340.
        const float d = std::fabs(std::remainder(_angle - field.angle, 360.0f));
        if (d < bestDistance) {
            bestDistance = d;
            best = field.type;
        }
    }
    return best;
}

// ---------------------------------------------------------------- machine

void SpinMachineBehaviour::InjectFields(Engine::Injector& in) {
    in.Get(_abManager);
}

void SpinMachineBehaviour::Inject() {
    const std::shared_ptr<GameConfig>& gameConfig = _abManager->GetCurrentConfig();
    _config = gameConfig && gameConfig->boostersConfig ? gameConfig->boostersConfig->spinMachineConfig.get()
                                                       : nullptr;
    if (!_config) return;
    _rewardParticles.clear();
    GetGameObject().GetComponentsInChildren(_rewardParticles, true);
    // Without a lever both tweens stay empty, which PullLever and OnLeverPulled test for.
    if (!lever) return;
    auto& tweens = Engine::TweenManager::Of(GetWorld());
    Engine::Transform& leverTransform = lever->GetTransform();
    _pullLeverTween = Engine::Tweens::LocalRotate(tweens, leverTransform, glm::vec3(0, 0, 90), pullTime)
                          .SetEase(Engine::Ease::InSine)
                          .SetAutoKill(false)
                          .SetUpdate(true)
                          .OnComplete([this] { OnLeverPulled(); })
                          .Pause();
    _returnLeverTween = Engine::Tweens::LocalRotate(tweens, leverTransform, glm::vec3(0.0f), 2.0f)
                            .SetEase(Engine::Ease::InOutSine)
                            .SetAutoKill(false)
                            .SetUpdate(true)
                            .Pause();
}

void SpinMachineBehaviour::OnDestroy() {
    Engine::TweenManager::Of(GetWorld()).Kill(this);
}

void SpinMachineBehaviour::PullLever() {
    if (!_config) return;
    if (!_pullLeverTween) {
        OnLeverPulled();  // a machine without a lever spins at once
        return;
    }
    // Both lever tweens turn the same transform, so the return must stop before the pull restarts.
    _returnLeverTween.Pause();
    _pullLeverTween.Restart();
}

void SpinMachineBehaviour::OnLeverPulled() {
    if (_config->isFake())
        FakeSpinWheels();
    else
        SpinWheels();
    auto& tweens = Engine::TweenManager::Of(GetWorld());
    // If a new spin starts while the end of the last one is pending, that end is dropped, and
    // OnSpinEnded is raised once with the newer rewards.
    tweens.KillById(this, "EndSpin");
    tweens.DelayedCall(endSpinDelay, [this] { EndSpin(); })
        .SetUpdate(true)
        .SetTarget(this)
        .SetId("EndSpin")
        .SetLink(*this);
    if (_returnLeverTween) _returnLeverTween.Restart();
}

void SpinMachineBehaviour::SpinWheels() {
    _currentFieldsCache.clear();
    for (size_t i = 0; i < 3; ++i) {
        SpinMachineWheelBehaviour* wheel = i < wheels.size() ? wheels[i] : nullptr;
        // A missing reel counts as Coin, so GetRewards is given three symbols here whatever the
        // size of `wheels`.
        const ItemType type = wheel ? wheel->GetRandomField() : ItemType::Coin;
        if (wheel) wheel->SpinToField(type, reelTimes[i]);
        _currentFieldsCache.push_back(type);
    }
    _currentRewards = _config->GetRewards(_currentFieldsCache);
}

void SpinMachineBehaviour::FakeSpinWheels() {
    std::vector<ItemType> remaining = _config->GetRandomSpinResult();
    // Worked out before the loop, because the loop takes the symbols out of `remaining` one by
    // one. It draws three times, so the result must hold at least three symbols.
    _currentRewards = _config->GetRewards(remaining);
    _currentFieldsCache.clear();
    for (size_t i = 0; i < 3; ++i) {
        // The outcome's symbols land on the reels in random order.
        const size_t pick = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(remaining.size())));
        const ItemType type = remaining[pick];
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(pick));
        if (i < wheels.size() && wheels[i]) wheels[i]->SpinToField(type, reelTimes[i]);
        _currentFieldsCache.push_back(type);
    }
}

void SpinMachineBehaviour::EndSpin() {
    OnSpinEnded(_currentRewards);
    _currentRewardId = 0;
    PlayRewardParticle();
}

void SpinMachineBehaviour::PlayRewardParticle() {
    // A spin without rewards ends here, before the list is indexed.
    if (_currentRewardId >= _currentRewards.size()) return;
    PlayRewardParticles(_rewardParticles, _currentRewards[_currentRewardId]);
    // The next particle is scheduled only while rewards remain: three rewards play at 0, 0.5 and 1
    // second after the end of the spin.
    if (++_currentRewardId < _currentRewards.size())
        Engine::TweenManager::Of(GetWorld())
            .DelayedCall(0.5f, [this] { PlayRewardParticle(); })
            .SetUpdate(true)
            .SetTarget(this)
            .SetId("PlayRewardParticle")
            .SetLink(*this);
}

}  // namespace Corvane
