// An animated ON/OFF switch: the cursor slides, the label fades out half way and back in with the new text.
#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Label;
class RectTransform;
}  // namespace Engine

namespace Corvane::Common {
class LocalizationManager;
}

namespace Corvane::UI {

/// A settings switch. The tween runs a value from 0 (off) to 1 (on); everything shown follows that value.
class TransitionToggle : public Engine::Component, public Engine::Injectable {
public:
    /// Seconds of a slide.
    static constexpr float kSlideTime = 0.3f;

    /// Authored: the sliding cursor.
    Engine::RectTransform* cursor = nullptr;
    /// Authored: the ON/OFF label.
    Engine::Label* label = nullptr;
    /// Authored: localization key of the on text.
    std::string onText = "ON";
    /// Authored: localization key of the off text.
    std::string offText = "OFF";
    /// Authored: label colour when on.
    glm::vec4 onColor{0.0f, 1.0f, 0.0f, 1.0f};
    /// Authored: label colour when off.
    glm::vec4 offColor{1.0f, 0.0f, 0.0f, 1.0f};

    /// Raised on every SetEnabled, also when the value did not change.
    Engine::Event<bool> OnValueChanged;
    /// The switch's state.
    bool IsEnabled() const { return _isEnabled; }

    /// Slides (or jumps, when `instant`) to on or off.
    void SetEnabled(bool isEnabled, bool instant);
    /// Slides to the other state.
    void Toggle() { SetEnabled(!_isEnabled, false); }
    /// Shows the switch at `val` (0 off .. 1 on).
    void UpdateTweenValue(float val);
    /// Same; `forced` has no effect.
    void UpdateTweenValue(float val, bool forced);
    /// The value shown.
    float TweenValue() const { return _tweenValue; }

    void InjectFields(Engine::Injector& in) override;
    void Awake() override;
    void OnDestroy() override;

private:
    std::string Localized(const std::string& key) const;

    Common::LocalizationManager* localization = nullptr;
    Engine::Tween _tweener;
    Engine::Subscription _languageChange;
    float _tweenValue = 0.0f;
    float _positionOffset = 0.0f;
    bool _isEnabled = false;
};

}  // namespace Corvane::UI
