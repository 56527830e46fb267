#include "progression/LevelChest.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/data/Template.h"
#include "engine/di/Injector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GameManager.h"
#include "game/LevelManager.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "progression/ChestConfigs.h"
#include "progression/ChestManager.h"
#include "progression/SaveManager.h"
#include "ui/Window.h"

BB_REFLECT(Corvane::ChestSpawner) {}
BB_REFLECT(Corvane::ChestView) {
    t.Field("imageRect", &Corvane::ChestView::imageRect).Field("image", &Corvane::ChestView::image);
}

namespace Corvane {

// ---------------------------------------------------------------- level chest

void ChestSpawner::InjectFields(Engine::Injector& in) {
    in.Get(_abManager);
    in.Get(_chestManager);
    in.Get(_gameManager);
    in.Get(_levelManager);
    in.Get(_saveManager);
}

void ChestSpawner::Inject() {
    const std::shared_ptr<GameConfig>& config = _abManager->GetCurrentConfig();
    if (!config || !config->chestConfig || _saveManager->GetLevelChest(_levelManager->loadedLevel)) return;
    _live = true;
    _stateChanged = _gameManager->OnGameStateChanged.Subscribe(
        [this](GameState, GameState next) { OnGameStateChanged(next); });
    _unloading = _levelManager->OnLevelUnloading.Subscribe([this] { Unsubscribe(); });
    const auto spawn = [this](const std::shared_ptr<Engine::Template>& tmpl) -> Engine::ParticleSystem* {
        if (!tmpl) return nullptr;
        Engine::InstantiateParams params;
        params.parent = &GetGameObject();
        params.position = GetTransform().GetPosition();
        Engine::GameObject* object = Engine::Instantiate(GetWorld(), *tmpl, params);
        return object ? object->GetComponent<Engine::ParticleSystem>() : nullptr;
    };
    hitParticle = spawn(config->chestConfig->hitParticle);
    shineParticle = spawn(config->chestConfig->shineParticle);
}

void ChestSpawner::Unsubscribe() {
    _stateChanged = {};
    _unloading = {};
    _live = false;
}

void ChestSpawner::OnDestroy() {
    Unsubscribe();
}

void ChestSpawner::OnGameStateChanged(GameState next) {
    if (next != GameState::Gameplay) return;
    if (shineParticle) shineParticle->Play();
    _chestAcquired = false;
}

void ChestSpawner::AcquireChest() {
    if (!_live || _chestAcquired || _saveManager->GetLevelChest(_levelManager->loadedLevel)) return;
    _chestAcquired = true;
    if (hitParticle) hitParticle->Play();
    if (shineParticle) shineParticle->Stop(true);
    _chestManager->ChestAquired();
}

// ---------------------------------------------------------------- chest icon

void ChestView::InjectFields(Engine::Injector& in) {
    in.Get(_chestManager);
    in.Get(_abManager);
}

void ChestView::Start() {
    _window = GetComponent<UI::Window>();
    if (_window) _window->Close(true);
    const std::shared_ptr<GameConfig>& config = _abManager->GetCurrentConfig();
    if (!config || !config->chestConfig || !imageRect || !image) return;
    _acquired = _chestManager->ChestAquired.Subscribe([this] { ChestAquired(); });
    auto& tweens = Engine::TweenManager::Of(GetWorld());
    Engine::RectTransform* rect = imageRect;
    Engine::Image* picture = image;
    const auto scale = [&](float to, float time) {
        return tweens
            .To([rect] { return rect->GetTransform().GetLocalScale().x; },
                [rect](float s) { rect->GetTransform().SetLocalScale(glm::vec3(s)); }, to, time)
            .SetEase(Engine::Ease::OutBack);
    };
    const auto axis = [&](int i, float to, float time, Engine::Ease ease) {
        return tweens
            .To([rect, i] { return rect->anchoredPosition[i]; },
                [rect, i](float v) { rect->anchoredPosition[i] = v; }, to, time)
            .SetEase(ease);
    };
    _showSequence = tweens.NewSequence();
    _showSequence.Insert(0.0f, scale(1.2f, 0.7f))
        .Insert(0.7f, scale(1.0f, 0.3f))
        .Insert(0.0f, tweens.To([picture] { return picture->color.a; },
                                [picture](float a) { picture->color.a = a; }, 1.0f, 0.1f))
        .Insert(0.0f, axis(1, -500.0f, 1.5f, Engine::Ease::OutSine))
        .Insert(0.0f, axis(0, 230.0f, 0.5f, Engine::Ease::InSine))
        .SetAutoKill(false)
        .SetLink(*this)
        .Pause();
}

void ChestView::OnDestroy() {
    _acquired = {};
}

void ChestView::ChestAquired() {
    if (_window) _window->Open();
    _showSequence.Restart();
}

void ChestView::Reset() {
    if (_window) _window->Close();
    if (_showSequence) _showSequence.Pause();
    if (image) image->color = glm::vec4(1.0f, 1.0f, 1.0f, 0.0f);
    if (imageRect) imageRect->anchoredPosition = glm::vec2(0.0f);
}

}  // namespace Corvane
