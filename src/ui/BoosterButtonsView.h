// The older booster interface: a row of in-game booster buttons shown while the player aims.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Label;
}  // namespace Engine

namespace Corvane {
class BoostersManager;
class GameManager;
class ItemsManager;
class OmbrixABManager;
struct BoosterItem;
enum class ItemType;
}  // namespace Corvane

namespace Corvane::UI {

class Window;

/// One booster of the row: its picture, "x" and the owned count, grey and untappable with none owned. A tap
/// picks it for the next shot (spending one); while another booster is picked it dims to half opacity.
class UseBoosterButton : public Engine::Component, public Engine::Injectable {
public:
    /// Seconds of the dim and undim fade.
    static constexpr float kFadeTime = 0.3f;

    /// Authored: the booster this button picks.
    std::shared_ptr<BoosterItem> booster;
    /// Authored: shows `booster.image`.
    Engine::Image* image = nullptr;
    /// Authored: "x" and the owned count.
    Engine::Label* countLabel = nullptr;

    /// The tap: picks the booster when none is active and one is owned.
    void OnClicked();
    /// Shows `count` and greys the button out at zero.
    void Refresh(int count);
    /// Full opacity when nothing or this booster is picked, half otherwise.
    void OnBoosterPicked(const std::shared_ptr<BoosterItem>& picked);

    void InjectFields(Engine::Injector& in) override;
    void Awake() override;
    void OnDestroy() override;

private:
    ItemsManager* _itemsManager = nullptr;
    BoostersManager* _boostersManager = nullptr;
    Engine::CanvasGroup* _canvasGroup = nullptr;
    Engine::Button* _button = nullptr;
    Engine::Tween _fadeTween;
    Engine::SubscriptionSet _subscriptions;
};

/// The row's panel: only with a booster catalogue in the older layout. It fades in to 0.8 whenever the round
/// returns to aiming and closes as soon as the player stops the first timing bar, or when play ends.
class BoosterButtonsView : public Engine::Component, public Engine::Injectable {
public:
    /// Opacity of the open row.
    static constexpr float kOpenAlpha = 0.8f;

    void InjectFields(Engine::Injector& in) override;
    /// Init: decides whether the view exists and follows the round.
    void Inject() override;
    void OnDestroy() override;

private:
    GameManager* _gameManager = nullptr;
    OmbrixABManager* _abManager = nullptr;
    Window* _window = nullptr;
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Corvane::UI
