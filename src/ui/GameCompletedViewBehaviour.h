// The classic completion screen of configurations without stars: the level number on a card over turning
// rays, and a continue that covers the screen and loads the next level.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/tween/Tween.h"
#include "ui/GameCompletedViewManager.h"
#include "ui/Window.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Label;
class ParticleSystem;
class RectTransform;
}  // namespace Engine

namespace Corvane {
class LevelManager;
class OmbrixABManager;
class SpinMachineWindow;
namespace Common {
class LocalizationManager;
}
}  // namespace Corvane

namespace Corvane::UI {

class FadeManager;

/// Registers as the completion view when the configuration has no stars (the star view serves otherwise).
/// Opening completes the level at once (no rewarded continue is offered); continue fades the screen out,
/// loads the next level and closes the panel.
class GameCompletedViewBehaviour : public Window, public Engine::Injectable, public IGameCompletedView {
public:
    /// Authored: shows the level number.
    Engine::Label* levelText = nullptr;
    /// Authored: text code of the level label ("{0}" becomes the level number).
    std::string levelFormat = "LOC_COMPLTED_LABEL";
    /// Authored: the card that springs in.
    Engine::RectTransform* card = nullptr;
    /// Authored: the continue button.
    Engine::Button* continueButton = nullptr;
    /// Authored, optional: replays the level from the menu.
    Engine::Button* reapeatButton = nullptr;
    /// Authored, optional: the buttons' group, shown last.
    Engine::CanvasGroup* buttomGroup = nullptr;
    /// Authored, optional: the rays behind the card.
    Engine::CanvasGroup* rayGroup = nullptr;
    Engine::RectTransform* ray1 = nullptr;
    Engine::RectTransform* ray2 = nullptr;
    /// Authored, optional: the black cover of the fade-out.
    Engine::Image* fade = nullptr;
    /// Authored, optional: played as the card lands.
    std::vector<Engine::ParticleSystem*> particleSystem;
    /// Authored, optional: windows the screen hides while it shows (the menu's top bar) and the main menu.
    Window* topBar = nullptr;
    Window* mainMenu = nullptr;
    /// Authored, optional: the spin machine (found in the scene when unset).
    SpinMachineWindow* spinMachineWindow = nullptr;

    void Open(std::function<void(bool)> callback, int level, bool revive, int stars) override;
    void Closed() override;
    bool IsShown() override { return isOpen(); }
    Engine::Button* ContinueButton() override { return continueButton; }
    /// Shows the screen for `level` (continue loads `level` + 1).
    void Show(int level);
    /// Continue: cover fade, then the next level.
    void OnContinue();
    /// The level that continue loads.
    int UnlockedLevel() const { return _unlockedLevel; }

    void InjectFields(Engine::Injector& in) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void BuildAnimations();
    void OnScreenFaded();

    GameCompletedViewManager* _completedViews = nullptr;
    Common::LocalizationManager* _localization = nullptr;
    FadeManager* _fadeManager = nullptr;
    LevelManager* _levelManager = nullptr;
    OmbrixABManager* _abManager = nullptr;
    int _unlockedLevel = 0;
    bool _continuing = false;
    bool _registered = false;
    Engine::Sequence _openAnimation;
    Engine::Tween _ray1Spin, _ray2Spin;
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Corvane::UI
