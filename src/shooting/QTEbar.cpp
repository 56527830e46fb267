/*
 * Swings a cursor back and forth along a bar and reports its position in -1..1. Init restarts the
 * swing, Update advances a scaled clock and passes the shaped sine to SetPosition, and Pause
 * freezes it where it is.
 */
#include "shooting/QTEbar.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/OmbrixABManager.h"
#include "game/OmbrixMarketingConfig.h"
#include "game/config/GameConfig.h"

BB_REFLECT(Corvane::QTEbar) {
    t.Field("cursor", &Corvane::QTEbar::cursor).Field("aimImages", &Corvane::QTEbar::aimImages);
}

namespace Corvane {

float QTEbar::PositionAt(float time, float power) {
    const float s = std::sin(time);
    const float sign = s < 0.0f ? -1.0f : 1.0f;
    // Shaping the magnitude and restoring the sign keeps both halves symmetric and the base of the
    // power non-negative. With power 2, a sine of 0.5 gives 0.75 and -0.5 gives -0.75.
    return sign * (1.0f - std::pow(1.0f - std::fabs(s), power));
}

void QTEbar::InjectFields(Engine::Injector& in) {
    in.Get(_abManager);
    in.Get(_marketingConfig);
}

void QTEbar::Inject() { _gameConfig = _abManager->GetCurrentConfig(); }

void QTEbar::Awake() {
    if (auto* rect = GetComponent<Engine::RectTransform>()) _width = rect->Size().x;
}

float QTEbar::GetPosition(float time) const {
    // Without a config, the default from a fresh GameConfig applies.
    return PositionAt(time, _gameConfig ? _gameConfig->QTEbarPowerFactor : GameConfig{}.QTEbarPowerFactor);
}

void QTEbar::Init() {
    // Time zero puts the cursor at the centre, since the sine of 0 is 0.
    _time = 0.0f;
    _isRunning = true;
    const bool showLines = !(_marketingConfig && _marketingConfig->AimingLinesDisabled());
    for (Engine::Image* image : aimImages)
        if (image) image->GetGameObject().SetActive(showLines);
}

void QTEbar::Pause() { _isRunning = false; }

void QTEbar::SetPosition(float position) {
    _currentPosition = position;
    if (cursor) {
        glm::vec2 p = cursor->anchoredPosition;
        // Half the width spans one side: at width 400, position 0.5 lands at x = 100.
        p.x = _width * 0.5f * position;
        cursor->SetAnchoredPosition(p);
    }
    OnPositionChanged.Raise(position);
}

void QTEbar::Update() {
    if (!_isRunning) return;
    const float speed = _gameConfig ? _gameConfig->QTEInputSpeed : GameConfig{}.QTEInputSpeed;
    // Speed scales the phase, so a full swing takes 2π / speed seconds.
    _time += GetWorld().GetTime().deltaTime * speed;
    SetPosition(GetPosition(_time));
}

}  // namespace Corvane
