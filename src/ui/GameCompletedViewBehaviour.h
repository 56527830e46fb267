// The completion panel: level number and stars, and a continue that covers the screen and loads the next level.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "ui/GameCompletedViewManager.h"
#include "ui/Window.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace Corvane {
class ChestAwardWindow;
class ChestManager;
class LevelManager;
class SaveManager;
namespace Common {
class LocalizationManager;
}
}  // namespace Corvane

namespace Corvane::UI {

class FadeManager;

/// Registers as the completion view. Opening completes the level at once (no rewarded video is offered);
/// the continue button fades the screen out, loads the next level and closes the panel.
class GameCompletedViewBehaviour : public Window, public Engine::Injectable, public IGameCompletedView {
public:
    /// Authored: shows the level number.
    Engine::Label* levelText = nullptr;
    /// Authored: text code of the level label ("{0}" becomes the level number); used as written when no
    /// localization service is bound.
    std::string levelFormat = "LOC_COMPLTED_LABEL";
    /// Authored: one label per star, shown when earned.
    std::vector<Engine::GameObject*> stars;
    /// Authored: the continue button.
    Engine::Button* continueButton = nullptr;
    /// Authored: the star chest window, opened while the saved stars reach a chest (one after another).
    ChestAwardWindow* chestAwardWindow = nullptr;

    void Open(std::function<void(bool)> callback, int level, bool revive, int stars) override;
    void Closed() override;
    /// Continue: cover fade, then the next level.
    void OnContinue();
    /// The level that continue loads.
    int UnlockedLevel() const { return _unlockedLevel; }

    void InjectFields(Engine::Injector& in) override;
    void Awake() override;

private:
    void OnScreenFaded();
    /// Opens the next star chest while the saved stars pay for one.
    void OpenStarChests();

    GameCompletedViewManager* _completedViews = nullptr;
    Common::LocalizationManager* _localization = nullptr;
    FadeManager* _fadeManager = nullptr;
    LevelManager* _levelManager = nullptr;
    ChestManager* _chestManager = nullptr;
    SaveManager* _saveManager = nullptr;
    int _unlockedLevel = 0;
    bool _continuing = false;
    Engine::Subscription _click;
};

}  // namespace Corvane::UI
