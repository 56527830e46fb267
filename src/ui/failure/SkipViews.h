// The overlay of a paid dynamite skip, and the decline control that turns visible after a delay.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "ui/Window.h"

namespace Engine {
class Button;
class CanvasGroup;
}  // namespace Engine

namespace Corvane {
class DynamiteBehaviour;
class GameManager;
}  // namespace Corvane

namespace Corvane::UI {

/// Open while the menu state is `SkipVideo`; closes at every level end. Its plunger presses the dynamite.
class SkipView : public Window, public Engine::Injectable {
public:
    /// Authored, optional: the plunger the player presses to blow the castle up.
    Engine::Button* plunger = nullptr;
    /// Authored, optional: the dynamite the plunger sets off.
    DynamiteBehaviour* dynamite = nullptr;

    void InjectFields(Engine::Injector& in) override;
    void Awake() override;
    void OnDestroy() override;

private:
    GameManager* m_GameManager = nullptr;
    Engine::SubscriptionSet _subscriptions;
};

/// Transparent for `m_ActivationDelay` seconds after each LaunchDelayActivation, then opaque again.
class NoThanksButton : public Engine::Component {
public:
    /// Authored: seconds before it shows.
    float m_ActivationDelay = 1.5f;

    /// Hides it now and shows it `m_ActivationDelay` seconds later (nothing without a canvas group).
    void LaunchDelayActivation();

    void Awake() override;

private:
    Engine::CanvasGroup* m_CanvasGroup = nullptr;
};

}  // namespace Corvane::UI
