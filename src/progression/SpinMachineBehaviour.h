// The spin machine model: three reels that turn to their symbols, the lever, and the reward particles.
#pragma once

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "boosters/ItemType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/tween/Tween.h"
#include "progression/RewardData.h"

namespace Corvane {

class OmbrixABManager;
class RewardParticle;
struct SpinMachineConfig;

/// One symbol of a reel: its item and the reel angle (degrees about the reel's z axis) at which it faces the
/// player.
struct WheelField {
    ItemType type = ItemType::Coin;
    float angle = 0.0f;
};

/// One reel. Its symbol pictures are built from `fields` when it wakes, each on the rim at its angle.
class SpinMachineWheelBehaviour : public Engine::Component {
public:
    /// Seconds of the settle onto the symbol after a spin.
    static constexpr float snapTime = 0.5f;

    /// Authored: the reel's symbols.
    std::vector<WheelField> fields;
    /// Authored: distance of the symbol pictures from the axle.
    float symbolRadius = 0.6f;
    /// Authored: width and height of a symbol picture.
    float symbolSize = 0.45f;

    /// Turns whole turns plus a little off `type`'s angle in `time` seconds, then settles on it.
    void SpinToField(ItemType type, float time);
    /// Spins to a random symbol of this reel and returns it.
    ItemType Spin(float time);
    /// A uniformly chosen symbol of this reel.
    ItemType GetRandomField() const;
    /// The angle of one of `type`'s symbols on this reel, chosen uniformly; 0 when the reel has none.
    float GetFieldPosition(ItemType type) const;
    /// A random miss of up to 40 % of one symbol's width either way, in degrees.
    float GetRandomOffset() const;
    /// Settles the reel onto the angle of the symbol it spun to.
    void SnapPosition();

    /// The reel's current angle (degrees, may exceed 360 while it turns).
    float Angle() const { return _angle; }
    /// The angle the reel settles on.
    float EndPosition() const { return _endPosition; }
    /// True while the reel turns or settles.
    bool IsTurning() const;
    /// The symbol whose angle is nearest the reel's current angle.
    ItemType FacingField() const;
    /// The interface sprite drawn for `type` on the reels ("Coin", "Booster1New"...).
    static std::string SymbolSprite(ItemType type);

    void Awake() override;
    void OnDestroy() override;

private:
    void SetAngle(float angle);
    void BuildSymbols();

    float _angle = 0.0f;
    float _endPosition = 0.0f;
    /// The reel's authored rotation; the spin turns about its z axis.
    glm::quat _baseRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Engine::Tween _spinTweener, _snapTweener;
    static std::vector<float> _possiblePositionsCache;
};

/// On the machine model: pulls the lever, spins the reels and raises the rewards of the pull.
class SpinMachineBehaviour : public Engine::Component, public Engine::Injectable {
public:
    /// Seconds of the lever's pull.
    static constexpr float pullTime = 0.3f;
    /// Seconds from the lever's end to the rewards.
    static constexpr float endSpinDelay = 3.5f;
    /// Spin time of each reel, left to right.
    static constexpr float reelTimes[3] = {2.0f, 2.5f, 3.0f};

    /// Raised 3.5 s after the lever reached its end, with the pull's rewards.
    Engine::Event<const std::vector<RewardData>&> OnSpinEnded;
    /// Authored: the lever, turned to (0, 0, 90) by a pull.
    Engine::GameObject* lever = nullptr;
    /// Authored: the three reels, left to right.
    std::vector<SpinMachineWheelBehaviour*> wheels;

    /// Starts a pull: the lever goes down, then the reels turn.
    void PullLever();
    /// The lever is down: spin the reels, schedule the rewards, bring the lever back.
    void OnLeverPulled();
    /// Each reel spins to a random symbol of its own.
    void SpinWheels();
    /// The reels spin to a predetermined outcome, its symbols in random order.
    void FakeSpinWheels();
    /// Raises OnSpinEnded and starts the reward particles.
    void EndSpin();
    /// Plays the particles of the current reward and moves on to the next one 0.5 s later.
    void PlayRewardParticle();

    /// The configuration, or null (then the machine does nothing).
    SpinMachineConfig* config() const { return _config; }
    /// The symbols of the latest pull, left to right.
    const std::vector<ItemType>& CurrentFields() const { return _currentFieldsCache; }
    /// The rewards of the latest pull.
    const std::vector<RewardData>& CurrentRewards() const { return _currentRewards; }

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void OnDestroy() override;

private:
    OmbrixABManager* _abManager = nullptr;
    SpinMachineConfig* _config = nullptr;
    std::vector<RewardParticle*> _rewardParticles;
    Engine::Tween _pullLeverTween, _returnLeverTween;
    std::vector<ItemType> _currentFieldsCache;
    std::vector<RewardData> _currentRewards;
    size_t _currentRewardId = 0;
};

}  // namespace Corvane
