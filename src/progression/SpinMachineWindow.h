// The spin machine window shown after a won boss level: one free pull on the three-reel machine, its rewards,
// and a second pull offered for a rewarded video.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEvents.h"
#include "progression/RewardData.h"

namespace Engine {
class AudioSource;
class Button;
class Label;
class RawImage;
class RenderTexture;
class Template;
}  // namespace Engine

namespace Corvane {

namespace UI {
class Window;
}
class ItemsManager;
class ModelRenderTextureMaker;
class OmbrixAdsManager;
class RewardedVideoOffer;
class SpinMachineBehaviour;

/// Scene component of the game canvas. The machine model renders into a texture shown by the raw image among
/// its children; a tap anywhere on the window pulls the lever or, once the rewards are shown, closes it.
class SpinMachineWindow : public Engine::Component,
                          public Engine::Injectable,
                          public Engine::IPointerDownHandler {
public:
    /// Seconds of the reward line's fade in and out.
    static constexpr float earnFadeTime = 0.2f;

    /// Authored: "tap to spin", shown while a pull is available.
    Engine::GameObject* tapToSpinText = nullptr;
    /// Authored: "tap to close", shown once the rewards are in.
    Engine::GameObject* tapToCloseText = nullptr;
    /// Authored: the lines of the rewards granted by the latest pull.
    Engine::Label* earnText = nullptr;
    /// Authored: the machine model.
    std::shared_ptr<Engine::Template> spinMachineTemplate;

    /// Raised after every pull with the rewards it granted.
    Engine::Event<const std::vector<RewardData>&> OnRewardsGranted;

    /// Opens the window ready for one free pull; `closeCallback` runs when it closes.
    void Open(std::function<void()> closeCallback);
    /// Pulls the lever: the reels turn and the rewards follow.
    void Spin();
    /// Closes the window and runs the close callback.
    void Close();
    /// The second-pull button: a watched video makes one more pull available.
    void OnDoubleClick();
    /// After a pull: the close hint and, once per opening, the second-pull offer.
    void SetupNextSpin();
    /// Hides the second-pull button.
    void DisableDoubleButton();
    /// Grants `rewards` and shows one line per reward.
    void OnSpinEnded(const std::vector<RewardData>& rewards);
    /// A tap on the window: pull when available, close when the rewards are in; ignored while spinning.
    void OnPointerDown(Engine::PointerEventData& e) override;

    /// A pull is available (shows the spin hint).
    bool isSpinAvailable() const { return _isSpinAvailable; }
    /// The reels are turning.
    bool IsSpinning() const { return _isSpinning; }
    /// The window is open.
    bool IsOpen() const;
    /// The machine's texture (made once, when the window is created).
    const std::shared_ptr<Engine::RenderTexture>& MachineTexture() const { return _renderTexture; }
    /// The machine model's behaviour, or null without a machine.
    SpinMachineBehaviour* Machine() const { return _spinMachine; }
    /// The second-pull button.
    Engine::Button* DoubleButton() const { return _doubleButton; }
    /// The second pull is on offer (its button clickable).
    bool IsDoubleOffered() const;
    /// The reward line of one reward: "+{amount}" and the reward's sprite (RewardSpriteName), then a line
    /// break.
    static std::string RewardLine(const RewardData& reward);

    void InjectFields(Engine::Injector& in) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void SetSpinAvailable(bool available);
    void FadeEarnText(float alpha);

    ModelRenderTextureMaker* _renderMaker = nullptr;
    OmbrixAdsManager* _ombrixAds = nullptr;
    ItemsManager* _itemsManager = nullptr;
    /// The video offers' analytics funnel ("spin").
    RewardedVideoOffer* _rewardedOffer = nullptr;

    SpinMachineBehaviour* _spinMachine = nullptr;
    Engine::RawImage* _renderTextureImage = nullptr;
    std::shared_ptr<Engine::RenderTexture> _renderTexture;
    UI::Window* _window = nullptr;
    std::function<void()> _closeCallback;
    Engine::AudioSource* _audioSource = nullptr;
    bool _isSpinAvailable = false;
    bool _isSpinning = false;
    Engine::Button* _doubleButton = nullptr;
    bool _doubleSpinedUsed = false;
    Engine::Tween _earnFade, _doubleScale;
    Engine::Subscription _spinEnded, _doubleClick;
};

}  // namespace Corvane
