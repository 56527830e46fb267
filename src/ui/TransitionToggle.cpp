/*
 * Drives a switch from one number between 0 and 1. SetEnabled either jumps to the end value or
 * runs the reusable tween towards it, and both ways pass through UpdateTweenValue, which derives
 * text, colour, transparency and cursor position from the number.
 */
#include "ui/TransitionToggle.h"

#include <algorithm>
#include <cmath>

#include "common/localization/LocalizationManager.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

BB_REFLECT(Corvane::UI::TransitionToggle) {
    using T = Corvane::UI::TransitionToggle;
    t.Field("cursor", &T::cursor).Field("label", &T::label).Field("onText", &T::onText).Field("offText", &T::offText);
    t.Field("onColor", &T::onColor).Field("offColor", &T::offColor);
}

namespace Corvane::UI {

void TransitionToggle::InjectFields(Engine::Injector& in) { in.Optional(localization); }

void TransitionToggle::Awake() {
    _tweener = Engine::TweenManager::Of(GetWorld())
                   .To([this] { return _tweenValue; }, [this](float v) { UpdateTweenValue(v); }, 1.0f, kSlideTime)
                   .SetAutoKill(false)
                   .SetTarget(this)
                   .SetLink(*this)
                   .Pause();
    // The cursor's authored distance from the centre becomes the travel to either side; the
    // absolute value lets it be authored on the left or the right.
    if (cursor) _positionOffset = std::fabs(cursor->anchoredPosition.x);
    _languageChange = Common::LocalizationManager::OnLanguageChange.Subscribe([this] {
        if (label) label->SetText(Localized(_isEnabled ? onText : offText));
    });
}

void TransitionToggle::OnDestroy() {
    _tweener.Kill();
    _languageChange.Reset();
}

std::string TransitionToggle::Localized(const std::string& key) const {
    return localization ? localization->GetLocalizedText(key) : key;
}

void TransitionToggle::SetEnabled(bool isEnabled, bool instant) {
    const float target = isEnabled ? 1.0f : 0.0f;
    if (instant) {
        _tweener.Pause();
        UpdateTweenValue(target);
    } else {
        // Starts from the value now shown, so reversing in mid-slide doesn't jump. The slide takes
        // the full time even over a shorter distance.
        _tweener.ChangeValues(_tweenValue, target, kSlideTime).Restart(false);
    }
    _isEnabled = isEnabled;
    // Raised after the state is stored, so handlers reading IsEnabled see the new value, though
    // the slide may still be running.
    OnValueChanged.Raise(isEnabled);
}

void TransitionToggle::UpdateTweenValue(float val, bool) { UpdateTweenValue(val); }

void TransitionToggle::UpdateTweenValue(float val) {
    if (label) {
        // Compares the new value with the previous one, so it must run before _tweenValue is
        // overwritten. The text changes only on reaching the middle, where the label is
        // transparent.
        if (val >= 0.5f && _tweenValue < 0.5f) label->SetText(Localized(onText));
        if (val <= 0.5f && _tweenValue > 0.5f) label->SetText(Localized(offText));
    }
    _tweenValue = val;
    const float t = std::clamp(val, 0.0f, 1.0f);
    if (label) {
        const glm::vec4 c = offColor + (onColor - offColor) * t;
        // At 0.25 the alpha is 0.5 and, with an offset of 40, the cursor stands at -20.
        label->color = {c.r, c.g, c.b, std::fabs(2.0f * val - 1.0f)};
    }
    if (cursor) {
        glm::vec2 p = cursor->anchoredPosition;
        p.x = (2.0f * t - 1.0f) * _positionOffset;
        cursor->SetAnchoredPosition(p);
    }
}

}  // namespace Corvane::UI
