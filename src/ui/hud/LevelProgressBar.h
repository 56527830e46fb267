// The in-game bar of the castle's destruction towards its threshold, between the current and the next level
// number, with a marker at the best result of earlier failed attempts.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/tween/Tween.h"
#include "game/GameState.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class Image;
class Label;
class RectTransform;
}  // namespace Engine

namespace Corvane {
class GameConfig;
class GameManager;
class LevelManager;
class OmbrixABManager;
class SaveManager;
}  // namespace Corvane

namespace Corvane::UI {

/// The best-attempt marker on the bar: at `value` percent of its parent's width, hidden at 0.
class HighscoreIndicator : public Engine::Component, public Engine::Injectable {
public:
    /// Authored: the marker of ordinary castles.
    Engine::GameObject* normalIndicator = nullptr;
    /// Authored: the marker shown instead when the boss castles carry a king.
    Engine::GameObject* kingIndicator = nullptr;

    /// Runs once: picks the marker and measures the parent.
    void Initialize();
    /// Places the marker at `val` percent (opaque), or hides it for 0 and below.
    void SetValue(int val);

    void InjectFields(Engine::Injector& in) override;
    void Awake() override { Initialize(); }

private:
    OmbrixABManager* _abManager = nullptr;
    Engine::CanvasGroup* _canvasGroup = nullptr;
    Engine::RectTransform* _rectTransform = nullptr;
    Engine::RectTransform* _parentRectTransform = nullptr;
    float _barLength = 0.0f;
    bool _initialized = false;
};

/// The bar fills with 1 - the castle's health (1 when the castle reaches its threshold) and celebrates once
/// each time it fills. The ends show the loaded level and the next one, or boss icons for boss levels.
class LevelProgressBar : public Engine::Component, public Engine::Injectable {
public:
    /// Authored: the filled image.
    Engine::Image* fillImage = nullptr;
    /// Authored, optional: the best-attempt marker.
    HighscoreIndicator* highscoreIndicator = nullptr;
    /// Authored: the level numbers at both ends.
    Engine::Label* currentLevelLabel = nullptr;
    Engine::Label* nextLevelLabel = nullptr;
    /// Authored, optional: boss icons shown instead of the numbers.
    Engine::GameObject* currentBoss = nullptr;
    Engine::GameObject* nextBoss = nullptr;

    /// The share of the way to the threshold (0 to 1); setting it marks the bar for redrawing.
    float currentFill() const { return _currentFill; }
    void SetCurrentFill(float value);
    /// The celebration of a filled bar (kept, paused).
    virtual Engine::Sequence CreateFillAnimation();
    /// The labels and icons of `level` and the next level.
    virtual void SetCurrentLevel(int level);
    /// A new level: its numbers, and the celebration rewound.
    void OnLevelLoaded(int level);
    void OnCurrentHighscoreChanged(int value);
    void OnTargetObjectHealthChanged(float health);
    void OnGameStateChanged(GameState previous, GameState next);
    /// True once the bar is full (until it drops below).
    bool IsFull() const { return _isFull; }

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    SaveManager* saveManager = nullptr;
    GameManager* gameManager = nullptr;
    LevelManager* levelManager = nullptr;
    OmbrixABManager* abManager = nullptr;
    std::shared_ptr<GameConfig> m_GameConfig;
    Engine::Sequence _fillAnimation;
    float _currentFill = 0.0f;
    bool _isFull = false;
    bool _isFillDirty = true;
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Corvane::UI
