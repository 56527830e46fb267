// The level map's interface: the window that shows the map's texture, the menu and level-end buttons that
// open it, and the popup announcing a new map or a new kingdom.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/tween/Tween.h"
#include "game/GameState.h"

namespace Engine {
class Button;
class Camera;
class GameObject;
class Image;
class Label;
class RawImage;
class RenderTexture;
}  // namespace Engine

namespace Corvane {

class GameManager;
class LevelManager;
class LevelMapController;
class LightController;
class OmbrixABManager;
class SaveManager;

namespace Common {
class LocalizationManager;
}
namespace UI {
class HandPointer;
class Window;
}  // namespace UI

/// The map window: shows the map camera's texture; opening it loads the current level and opens the map,
/// closing it closes the map and gives the play light back. While the window covers the screen the cameras
/// that draw the play scene to the screen are off (nothing of it would be seen).
class LevelMapWindow : public Engine::Component, public Engine::Injectable {
public:
    /// Authored: the picture the map is drawn into.
    Engine::RawImage* image = nullptr;

    void InjectFields(Engine::Injector& in) override;
    /// Makes the texture (the picture's size in pixels) and hooks the window's phases.
    void Start() override;
    void OnDestroy() override;

    /// The texture the map camera draws into (nullptr before Start).
    const std::shared_ptr<Engine::RenderTexture>& Texture() const { return _texture; }
    /// True while the window covers the screen and the play cameras are off.
    bool HidesPlayScene() const { return !_hiddenCameras.empty(); }

private:
    void HidePlayCameras();
    void ShowPlayCameras();

    LightController* _lightController = nullptr;
    LevelMapController* _levelMapController = nullptr;
    LevelManager* _levelManager = nullptr;
    UI::Window* _window = nullptr;
    std::shared_ptr<Engine::RenderTexture> _texture;
    std::vector<Engine::Ref<Engine::Camera>> _hiddenCameras;
    Engine::SubscriptionSet _subscriptions;
};

/// The menu's map button: shown once the map is unlocked; points at itself when there is news on the map.
class LevelMapButton : public Engine::Component, public Engine::Injectable {
public:
    /// Authored: the button object shown once the map is unlocked.
    Engine::GameObject* btnGo = nullptr;
    /// Authored: the pointing hand.
    UI::HandPointer* m_HandPointer = nullptr;
    /// Authored, optional: the glow that draws attention to the button (fades with the news).
    Engine::Image* m_Highlight = nullptr;

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void OnDestroy() override;

    /// The map was unlocked: remembered, the button shows and points at itself.
    void MapUnlocked();
    /// A kingdom was completed: the button points at itself.
    void BiomeUnlocked();
    /// Tapped: the map light takes over and the attention goes.
    void OpenWindow();
    /// The map arrived at the current castle.
    void Opened();

private:
    void FadeTint(float endVal);

    GameManager* _gameManager = nullptr;
    SaveManager* _saveManager = nullptr;
    LightController* _lightController = nullptr;
    OmbrixABManager* _ombrixAbManager = nullptr;
    LevelManager* _levelManager = nullptr;
    LevelMapController* _controller = nullptr;
    Engine::Button* _button = nullptr;
    Engine::Tween _tint;
    Engine::SubscriptionSet _subscriptions;
};

/// The level-end screen's map button: grey and inert before level 6.
class LevelMapCompleteButton : public Engine::Component, public Engine::Injectable {
public:
    /// The first level from which the button opens the map.
    static constexpr int kFirstLevel = 6;

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void OnDestroy() override;
    /// The map light takes over (the window itself is opened by the button's OpenWindowButton).
    void OpenWindow();
    /// Grey and not clickable below kFirstLevel, normal from it on.
    void SetState(int level);

private:
    GameManager* _gameManager = nullptr;
    LightController* _lightController = nullptr;
    OmbrixABManager* _ombrixAbManager = nullptr;
    LevelManager* _levelManager = nullptr;
    Engine::Image* _image = nullptr;
    Engine::Button* _button = nullptr;
    Engine::SubscriptionSet _subscriptions;
};

/// Announces the new map and each new kingdom when the player is back in the menu.
class MapPopup : public Engine::Component, public Engine::Injectable {
public:
    /// Authored: the title label.
    Engine::Label* header = nullptr;
    /// Authored: the message label.
    Engine::Label* content = nullptr;

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void OnDestroy() override;
    /// Clears both pending messages, sets the texts and opens the popup.
    void OpenWindow(const std::string& headerText, const std::string& contentText);

private:
    void OnGameStateChanged(GameState next);

    SaveManager* _saveManager = nullptr;
    Common::LocalizationManager* _localization = nullptr;
    GameManager* _gameManager = nullptr;
    OmbrixABManager* _ombrixAbManager = nullptr;
    LevelMapController* _levelMapController = nullptr;
    UI::Window* _window = nullptr;
    bool _mapUnlocked = false;
    bool _biomeUnlocked = false;
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Corvane
