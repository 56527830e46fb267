// The dynamite plunger of a level skip: shown after the skip is paid, pressed to blow the castle up and skip.
#pragma once

#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Animator;
}

namespace Corvane {

class GameManager;
class LevelManager;

/// Scene component. Pressing the shown plunger raises the castle blow (every barrel explodes), announces the
/// skip and, two seconds of real time later, hides the plunger and skips the level. A second press during
/// those two seconds does nothing.
class DynamiteBehaviour : public Engine::Component, public Engine::Injectable {
public:
    /// Real seconds between the press and the skip.
    static constexpr float kActivateDelay = 2.0f;

    /// Shows the dynamite; called after a successful skip payment.
    void LaunchDynamiteBehaviour();
    /// The player's press on the shown dynamite.
    void LaunchDynamiteActivationBehaviour();
    /// Shows or hides the dynamite object.
    void ActivateDynamite(bool active);
    /// The end of the sequence: the animator back to its start, the dynamite hidden, the level skipped.
    void OnDynamiteActivateDelay();
    /// True between a press and the skip.
    bool IsSkipping() const { return m_IsSkipping; }

    void InjectFields(Engine::Injector& in) override;
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Animator* m_DynamiteAnimator = nullptr;
    GameManager* m_GameManager = nullptr;
    LevelManager* m_LevelManager = nullptr;
    bool m_IsSkipping = false;
    Engine::Tween _delay;
};

}  // namespace Corvane
