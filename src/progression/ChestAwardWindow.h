// The chest window: opens a star or menu chest, grants its reward, and offers to double it for a video.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "progression/ChestManager.h"
#include "ui/Window.h"

namespace Engine {
class Animator;
class Button;
class Label;
class RawImage;
class RenderTexture;
}  // namespace Engine

namespace Corvane {

class ItemsManager;
class LevelManager;
class ModelRenderTextureMaker;
class RewardChest3DViewBehaviour;
class OmbrixAdsManager;
class SaveManager;

/// A window. Open(type, onClosed) draws the reward at once; the chest opens, the reward is granted
/// `claimDelay` seconds later, and the continue button then completes the window.
class ChestAwardWindow : public UI::Window, public Engine::Injectable {
public:
    /// Seconds from the opening to the grant.
    static constexpr float claimDelay = 2.0f;
    /// Seconds from a watched doubling video to the replayed opening.
    static constexpr float doubleReplayDelay = 1.0f;

    /// Authored: shows the chest model's texture.
    Engine::RawImage* raw = nullptr;
    /// Authored: the reward line ("+{amount}" and the sprite of its type).
    Engine::Label* coinText = nullptr;
    /// Authored: the tap-to-continue hint, shown once the reward is granted.
    Engine::GameObject* tapToContinue = nullptr;
    /// Authored: watch a video to get the reward again.
    Engine::Button* doubleButton = nullptr;
    /// Authored: the continue button covering the window.
    Engine::Button* continueButton = nullptr;

    /// Opens a chest of `type`; `onClosed` runs when the window completes. A star chest opens only when
    /// ChestManager.ConsumeChest spends its stars; otherwise (and for a chest kind the configuration lacks)
    /// `onClosed` runs at once, nothing is granted and the result is false.
    bool Open(ECHESTTYPE type, std::function<void()> onClosed);
    /// Grants the reward, shows its line and the continue hint, offers the doubling video.
    void ClaimReward();
    /// Shuts the lid, fades the window out (the chest's texture and model go back when it is closed) and runs
    /// the close callback.
    void Complete();
    /// The doubling button: a watched video replays the opening, which grants the same reward again.
    void OnDoubleClick();
    /// The chest model's animator during an opening, or null.
    Engine::Animator* ChestAnimator() const { return _chestAnimator; }
    /// The texture the chest model renders into during an opening; null between openings.
    const std::shared_ptr<Engine::RenderTexture>& ChestTexture() const { return _rt; }
    /// The reward of the current opening.
    const RewardData& Reward() const { return _reward; }
    /// True from the opening until the grant (the continue button waits).
    bool IsClaiming() const { return _claimIn >= 0.0f; }

    /// The reward line for `reward`: "+{amount}<sprite name="Coin">" for coins, "+{amount}<sprite name="{type}New">"
    /// for boosters.
    static std::string RewardText(const RewardData& reward);

    void InjectFields(Engine::Injector& in) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Show();
    void SetDoubleOffer(bool offered);
    /// Renders the chest model of `type` into a new texture shown by `raw`.
    void CreateCorrectChest(ECHESTTYPE type);
    /// Gives the chest's texture and model back to the maker.
    void ReleaseChest();

    ChestManager* _chestManager = nullptr;
    ItemsManager* _itemsManager = nullptr;
    SaveManager* _saveManager = nullptr;
    LevelManager* _levelManager = nullptr;
    OmbrixAdsManager* _ombrixAds = nullptr;
    ModelRenderTextureMaker* _renderMaker = nullptr;
    std::shared_ptr<Engine::RenderTexture> _rt;
    /// The reward views of the chest model shown, or null.
    RewardChest3DViewBehaviour* _rewardChestView = nullptr;
    /// The chest model's animator (lid and bounce), or null.
    Engine::Animator* _chestAnimator = nullptr;
    std::function<void()> _closeCallback;
    RewardData _reward;
    bool _isDoubled = false;
    /// Seconds left to the grant; negative when none is pending.
    float _claimIn = -1.0f;
    /// Seconds left to the replay after a watched doubling video; negative when none is pending.
    float _replayIn = -1.0f;
    Engine::Subscription _continueClick, _doubleClick, _closed;
};

}  // namespace Corvane
