// The onboarding hand: a pointing hand that bobs toward the control it teaches.
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace Corvane::UI {

/// Shown and bobbing while pointing; hidden when stopped. Pausing keeps it visible but still.
class HandPointer : public Engine::Component {
public:
    /// Authored: canvas units of one bob.
    float distance = 30.0f;
    /// Authored: seconds of one bob.
    float period = 0.5f;

    /// Shows the hand and starts bobbing.
    void StartPointing();
    /// Hides the hand.
    void StopPointing();
    /// Stops the bobbing where it is.
    void Pause();
    /// True while shown and bobbing.
    bool IsPointing() const { return _pointing; }

    void OnDestroy() override;

private:
    Engine::Tween _bob;
    bool _pointing = false;
};

}  // namespace Corvane::UI
