// The completion screen of configurations with stars: the stars fly in, the star-chest bar fills (and opens
// chests), the coins can be multiplied for a video, and continue fades to the next level.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "ui/GameCompletedViewManager.h"

namespace Engine {
class AudioClip;
class Button;
class GameObject;
class ParticleSystem;
class RectTransform;
}  // namespace Engine

namespace Corvane {
class ChestAwardWindow;
class GameManager;
class LevelManager;
class OmbrixABManager;
class SaveManager;
class SpinMachineWindow;
struct StarsConfig;
namespace Common {
class SoundPlayer;
}
}  // namespace Corvane

namespace Corvane::UI {

class FadeManager;
class FillBarBehaviour;
class MultiplyLevelCoinsButton;
class NoThanksButton;
class Window;

/// On the completion window (it drives the `Window` of its object). Registers as the completion view when the
/// configuration has stars; otherwise stays inert. Continue is accepted once the stars and the bar are done.
class NewStarLevelCompleteView : public Engine::Component, public Engine::Injectable, public IGameCompletedView {
public:
    /// Seconds of one star's flight.
    static constexpr float kStarFlight = 0.25f;
    /// Seconds of the bar's fill.
    static constexpr float kChestFill = 0.5f;

    /// Authored: the three stars (left, middle, right) at their resting places.
    std::vector<Engine::RectTransform*> fullStars;
    /// Authored, optional: played as each star lands.
    std::vector<Engine::ParticleSystem*> starHitParticles;
    /// Authored, optional: the first `stars` of them play after the last star.
    std::vector<Engine::ParticleSystem*> confettiParticles;
    /// Authored, optional: one sound per star.
    std::vector<std::shared_ptr<Engine::AudioClip>> starSounds;
    /// Authored: the star chest window.
    ChestAwardWindow* chestAwardWindow = nullptr;
    /// Authored, optional: the spin machine shown first after a boss level (found in the scene when unset).
    SpinMachineWindow* spinMachineWindow = nullptr;
    /// Authored, optional: the decline control that shows after its delay.
    NoThanksButton* m_NoThanksButton = nullptr;

    void Open(std::function<void(bool)> adWatched, int level, bool reviveUsed, int stars) override;
    void Closed() override;
    bool IsShown() override;
    Engine::Button* ContinueButton() override { return _continueButton; }
    /// Continue: ignored until ready; then the screen fades to black and the next level loads.
    void OnButtonClicked();
    /// The bar is full for now: continue is allowed, and a chest opens when the stars pay for one.
    void OnChestFillTweenEnded();
    /// True once the stars and the bar are done (continue and the multiplier are accepted).
    bool IsReadyToClose() const { return _isReadyToClose; }
    /// The bar's fill and label.
    FillBarBehaviour* ChestBar() const { return _fillBarBehaviour; }
    /// The coin multiplier among its children.
    MultiplyLevelCoinsButton* MultiplyButton() const { return _doubleLevelCoinsButton; }

    void InjectFields(Engine::Injector& in) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void OpenInternal(std::function<void(bool)> adWatched, int level, int stars);
    void OnWindowOpening();
    void OnWindowOpened();
    void StartStarTween(int i);
    void OnStarTweenComplete(int i);
    void RunChestFill(float from, float to);
    void OnChestWindowClosed();
    void OnScreenFaded();
    void SetBarLabel(int stars);

    SaveManager* _saveManager = nullptr;
    OmbrixABManager* _abManager = nullptr;
    GameCompletedViewManager* _gameOverView = nullptr;
    FadeManager* _fadeManager = nullptr;
    LevelManager* _levelManager = nullptr;
    GameManager* _gameManager = nullptr;
    Common::SoundPlayer* _soundPlayer = nullptr;

    MultiplyLevelCoinsButton* _doubleLevelCoinsButton = nullptr;
    Window* _window = nullptr;
    FillBarBehaviour* _fillBarBehaviour = nullptr;
    Engine::Button* _continueButton = nullptr;
    Engine::Tween _chestFillTweener;
    std::vector<Engine::Tween> _starTweeners;
    std::vector<glm::vec2> _starPlaces;
    std::shared_ptr<StarsConfig> _starsConfig;
    int _collectedStars = 0;
    int _totalStars = 0;
    int _currentLevel = 0;
    bool _isReadyToClose = false;
    bool _continuing = false;
    float _oldChestFill = 0.0f;
    float _newChestFill = 0.0f;
    float _fillFrom = 0.0f;
    float _fillTo = 0.0f;
    std::function<void(bool)> _callback;
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Corvane::UI
