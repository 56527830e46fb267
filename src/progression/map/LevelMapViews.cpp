/*
 * Connects the level map to the interface through four components: the window that shows the map's
 * picture, the menu button, the level-end button and the news popup. The window drives the map
 * itself, opening and closing it with its own events and supplying the texture its camera draws
 * into. The menu button and the popup follow the controller's relayed events, so their hints and
 * messages clear once the map has opened, whichever control led there. Both buttons and the popup
 * switch themselves off when no biome configuration is present.
 */
#include "progression/map/LevelMapViews.h"

#include <algorithm>

#include "common/localization/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "engine/di/Injector.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "environment/LightController.h"
#include "game/GameManager.h"
#include "game/LevelManager.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "progression/SaveManager.h"
#include "progression/map/LevelMapBehaviour.h"
#include "progression/map/LevelMapController.h"
#include "ui/HandPointer.h"
#include "ui/Window.h"

BB_REFLECT(Corvane::LevelMapWindow) { t.Field("image", &Corvane::LevelMapWindow::image).Required(); }
BB_REFLECT(Corvane::LevelMapButton) {
    t.Field("btnGo", &Corvane::LevelMapButton::btnGo)
        .Field("m_HandPointer", &Corvane::LevelMapButton::m_HandPointer)
        .Field("m_Highlight", &Corvane::LevelMapButton::m_Highlight);
}
BB_REFLECT(Corvane::LevelMapCompleteButton) {}
BB_REFLECT(Corvane::MapPopup) {
    t.Field("header", &Corvane::MapPopup::header).Field("content", &Corvane::MapPopup::content);
}

namespace Corvane {

namespace {
// Shared test of the buttons and the popup for whether there is a map to offer. A missing
// configuration counts as no map.
bool MapConfigured(OmbrixABManager& ab) {
    const auto& config = ab.GetCurrentConfig();
    return config && config->biomeConfig;
}
}  // namespace

// ---------------------------------------------------------------- window

void LevelMapWindow::InjectFields(Engine::Injector& in) {
    in.Get(_lightController);
    in.Get(_levelMapController);
    in.Get(_levelManager);
}

// Ties the map to the window's events and creates the texture for the picture. Without a window
// component neither is done.
void LevelMapWindow::Start() {
    _window = GetComponent<UI::Window>();
    if (!_window) return;
    _subscriptions += _window->OnOpening.Subscribe([this] {
        // Whichever control opened the window, the map is lit by its own light.
        _lightController->EnableDefaultLight(false);
        // Comes before Open, which works out the current castle from the level manager's
        // `loadedLevel`.
        _levelManager->LoadCurrentLevel();
        if (LevelMapBehaviour* map = _levelMapController->view) map->Open();
    });
    // Once the window is fully shown the play scene is hidden behind it; it comes back as soon as the window
    // starts to fade out.
    _subscriptions += _window->OnOpened.Subscribe([this] { HidePlayCameras(); });
    _subscriptions += _window->OnClosing.Subscribe([this] {
        // The play cameras return before the map camera is switched off by Close, and the default
        // light comes back last.
        ShowPlayCameras();
        if (LevelMapBehaviour* map = _levelMapController->view) map->Close();
        _lightController->EnableDefaultLight(true);
    });
    // The texture matches the picture's size on screen, in whole pixels.
    float scale = 1.0f;
    // Without a canvas the scale stays 1. A picture of 400 by 300 units at a scale factor of 1.5
    // gets a texture of 600 by 450 pixels.
    if (const Engine::Canvas* canvas = image->GetCanvas()) scale = canvas->scaleFactor;
    const glm::vec2 size = image->GetRectTransform().Size() * scale;
    // The cast drops the fraction, so 450.75 becomes 450, and the lower limit of 1 keeps a picture
    // with no size yet from asking for an empty texture.
    const int width = std::max(1, static_cast<int>(size.x));
    const int height = std::max(1, static_cast<int>(size.y));
    _texture = std::make_shared<Engine::RenderTexture>(width, height, 24);
    image->SetTexture(_texture);
    if (LevelMapBehaviour* map = _levelMapController->view) map->InitRenderTexture(_texture);
}

void LevelMapWindow::HidePlayCameras() {
    // A filled list means the cameras are already hidden. It is kept as it is, because
    // ShowPlayCameras needs it to know which ones to bring back.
    if (!_hiddenCameras.empty()) return;
    // Cameras that draw into a texture, as the map's does, are left running. Those already
    // disabled aren't recorded, so ShowPlayCameras won't switch them on by mistake.
    for (Engine::Camera* camera : Engine::Camera::AllCameras(GetWorld()))
        if (!camera->targetTexture && camera->IsEnabled()) _hiddenCameras.emplace_back(camera);
    for (const Engine::Ref<Engine::Camera>& camera : _hiddenCameras) camera->SetEnabled(false);
}

void LevelMapWindow::ShowPlayCameras() {
    // A camera may have been destroyed while the window was open, so each reference is tested
    // before use.
    for (const Engine::Ref<Engine::Camera>& camera : _hiddenCameras)
        if (camera) camera->SetEnabled(true);
    _hiddenCameras.clear();
}

// If the window goes away while open, the play cameras still come back. The map camera lets go of
// the texture before it is released; the controller is tested because it is null until injection
// has run.
void LevelMapWindow::OnDestroy() {
    ShowPlayCameras();
    _subscriptions.Clear();
    if (LevelMapBehaviour* map = _levelMapController ? _levelMapController->view : nullptr) map->InitRenderTexture(nullptr);
    if (_texture) _texture->Release();
}

// ---------------------------------------------------------------- menu button

void LevelMapButton::InjectFields(Engine::Injector& in) {
    in.Get(_gameManager);
    in.Get(_saveManager);
    in.Get(_lightController);
    in.Get(_ombrixAbManager);
    in.Get(_levelManager);
    in.Get(_controller);
}

// Decides whether the button shows and which news it listens to. Without a map the whole object is
// switched off and nothing is subscribed.
void LevelMapButton::Inject() {
    if (!MapConfigured(*_ombrixAbManager)) {
        GetGameObject().SetActive(false);
        return;
    }
    const int level = _levelManager->loadedLevel;
    // At loaded level 5 the button stays hidden unless the save says the map was opened; from
    // level 6 on it shows either way.
    if (btnGo) btnGo->SetActive(_saveManager->LevelMapOpened() || level > LevelMapBehaviour::kUnlockLevel);
    // The clickable part may be a child object; otherwise the button is looked for on this object.
    _button = btnGo ? btnGo->GetComponent<Engine::Button>() : GetComponent<Engine::Button>();
    if (_button) _subscriptions += _button->onClick.Subscribe([this] { OpenWindow(); });
    _subscriptions += _controller->BiomeUnlocked.Subscribe([this] { BiomeUnlocked(); });
    // The unlock is listened for only while it can still be news: the save doesn't have it yet and
    // the loaded level is at most 6.
    if (!_saveManager->LevelMapOpened() && level <= LevelMapBehaviour::kUnlockLevel + 1)
        _subscriptions += _controller->MapUnlocked.Subscribe([this] { MapUnlocked(); });
    // Clears the hint also when the map was opened by another control than this button.
    _subscriptions += _controller->Opened.Subscribe([this] { Opened(); });
    GetGameObject().SetAsLastSibling();
    if (m_Highlight) m_Highlight->color.a = 0.0f;
    if (m_HandPointer) m_HandPointer->StopPointing();  // only news on the map brings the hand
}

void LevelMapButton::OnDestroy() {
    _subscriptions.Clear();
    _tint.Kill();
}

// Saves the unlock, so the button shows from the next start on whatever the loaded level, then
// points the player to it.
void LevelMapButton::MapUnlocked() {
    _saveManager->SetLevelMapOpened(true);
    if (btnGo) btnGo->SetActive(true);
    if (m_HandPointer) m_HandPointer->StartPointing();
    FadeTint(0.7f);
}

void LevelMapButton::BiomeUnlocked() {
    if (m_HandPointer) m_HandPointer->StartPointing();
    FadeTint(0.7f);
}

// Handles the click: the light changes and the hint goes at once, without waiting for the camera
// to arrive. The map itself is opened by the window's OnOpening handler.
void LevelMapButton::OpenWindow() {
    _lightController->EnableDefaultLight(false);
    Opened();
}

void LevelMapButton::Opened() {
    if (m_HandPointer) m_HandPointer->StopPointing();
    FadeTint(0.0f);
}

// Fades the highlight to `endVal` in half a second: 0.7 for news, 0 to clear it. With the new
// interface the highlight is left alone.
void LevelMapButton::FadeTint(float endVal) {
    const auto& config = _ombrixAbManager->GetCurrentConfig();
    if (!m_Highlight || (config && config->shouldUseNewUI)) return;
    Engine::Image* glow = m_Highlight;
    // A fade still running would write the same alpha, so it is stopped and the new one goes on
    // from the value reached.
    _tint.Kill();
    _tint = Engine::TweenManager::Of(GetWorld())
                .To([glow] { return glow->color.a; }, [glow](float a) { glow->color.a = a; }, endVal, 0.5f)
                .SetLink(GetGameObject());
    // Takes effect at once rather than at the end of the fade, so a highlight on its way out no
    // longer catches clicks.
    glow->raycastTarget = endVal > 0.0f;
}

// ---------------------------------------------------------------- level-end button

void LevelMapCompleteButton::InjectFields(Engine::Injector& in) {
    in.Get(_gameManager);
    in.Get(_lightController);
    in.Get(_ombrixAbManager);
    in.Get(_levelManager);
}

void LevelMapCompleteButton::Inject() {
    if (!MapConfigured(*_ombrixAbManager)) {
        GetGameObject().SetActive(false);
        return;
    }
    _image = GetComponent<Engine::Image>();
    _button = GetComponent<Engine::Button>();
    if (_button) _subscriptions += _button->onClick.Subscribe([this] { OpenWindow(); });
    // The outcome is ignored: a lost level refreshes the button just like a won one.
    _subscriptions += _gameManager->OnLevelEnded.Subscribe([this](int level, int, bool) { SetState(level); });
    // Sets the look for the loaded level now, since the event comes only when a level ends.
    SetState(_levelManager->loadedLevel);
}

void LevelMapCompleteButton::OnDestroy() { _subscriptions.Clear(); }

void LevelMapCompleteButton::OpenWindow() { _lightController->EnableDefaultLight(false); }

// Below `kFirstLevel` the button is grey and can't be pressed; from that level on a null material
// takes the grey away.
void LevelMapCompleteButton::SetState(int level) {
    const bool open = level >= kFirstLevel;
    if (_image) _image->SetMaterial(open ? nullptr : Engine::Graphic::GrayscaleMaterial());
    if (_button) _button->interactable = open;
}

// ---------------------------------------------------------------- popup

void MapPopup::InjectFields(Engine::Injector& in) {
    in.Get(_saveManager);
    in.Get(_localization);
    in.Get(_gameManager);
    in.Get(_ombrixAbManager);
    in.Get(_levelMapController);
}

// The map events only set flags here. The message waits for the change to the menu state, so it
// doesn't appear over a level that has just ended.
void MapPopup::Inject() {
    if (!MapConfigured(*_ombrixAbManager)) {
        GetGameObject().SetActive(false);
        return;
    }
    _window = GetComponent<UI::Window>();
    _subscriptions += _gameManager->OnGameStateChanged.Subscribe([this](GameState, GameState next) { OnGameStateChanged(next); });
    // Once the save says the map was opened, its unlocking is no longer news and isn't listened
    // for.
    if (!_saveManager->LevelMapOpened())
        _subscriptions += _levelMapController->MapUnlocked.Subscribe([this] { _mapUnlocked = true; });
    _subscriptions += _levelMapController->BiomeUnlocked.Subscribe([this] { _biomeUnlocked = true; });
    _subscriptions += _levelMapController->Opened.Subscribe([this] {
        // The player has now seen the map, so waiting messages are dropped and a popup still
        // showing is closed.
        _mapUnlocked = _biomeUnlocked = false;
        if (_window) _window->Close(false);
    });
}

void MapPopup::OnDestroy() { _subscriptions.Clear(); }

void MapPopup::OnGameStateChanged(GameState next) {
    if (next != GameState::Menu) return;
    // OpenWindow clears both flags, so one return to the menu shows one message and the new map
    // goes first. With five castles per biome, winning level 5 sets both flags and only the
    // new-map text appears.
    if (_mapUnlocked) OpenWindow(_localization->GetLocalizedText("LOC_NEW"), _localization->GetLocalizedText("LOC_NEW_MAP"));
    if (_biomeUnlocked)
        OpenWindow(_localization->GetLocalizedText("LOC_GRATZ"), _localization->GetLocalizedText("LOC_NEW_KINGDOM"));
}

void MapPopup::OpenWindow(const std::string& headerText, const std::string& contentText) {
    // Cleared as the message is shown, so the next return to the menu doesn't repeat it.
    _mapUnlocked = _biomeUnlocked = false;
    if (header) header->text = headerText;
    if (content) content->text = contentText;
    if (_window) _window->Open(false, 1.0f);
}

}  // namespace Corvane
