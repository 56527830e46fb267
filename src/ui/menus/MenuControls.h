// Small controls of the menu screens: a radio-button group, the version label, a slider's value label, and
// buttons that show only when the configuration offers what they lead to.
#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Corvane {
class OmbrixABManager;
}

namespace Corvane::UI {

/// One choice of a RadioButtonGroup; its value is its text.
class RadioButton : public Engine::Component {
public:
    /// Raised with the button's text when it is tapped.
    Engine::Event<const std::string&> OnSelected;
    /// Authored: image colour while selected.
    glm::vec4 activeColor{1.0f, 1.0f, 1.0f, 1.0f};
    /// Authored: image colour otherwise.
    glm::vec4 inactiveColor{0.5f, 0.5f, 0.5f, 1.0f};

    /// The button's text ("" without a label).
    std::string value() const;
    /// Raises OnSelected with the button's text.
    void OnClicked();
    /// Colours the image as selected or not.
    void SetActive(bool isActive);
    /// Selected exactly when the button's text is `value`.
    void SetActive(const std::string& value);

    void Awake() override;

private:
    Engine::Image* _image = nullptr;
    Engine::Label* _text = nullptr;
    Engine::Subscription _click;
};

/// The radio buttons below it: exactly one is selected; the first one at start.
class RadioButtonGroup : public Engine::Component {
public:
    /// Raised with the selected text on every selection.
    Engine::Event<const std::string&> OnSelectionChanged;
    /// The selected text.
    const std::string& value() const { return _value; }
    /// Selects the button whose text is `v`.
    void RadioButtonSelected(const std::string& v);

    void Awake() override;
    void Start() override;

private:
    std::vector<RadioButton*> _radioButtons;
    std::string _value;
    Engine::SubscriptionSet _subscriptions;
};

/// Shows the application's version followed by "." and the index of the configuration in use.
class VersionLabel : public Engine::Component, public Engine::Injectable {
public:
    /// The version as shown, e.g. "0.1.0".
    static std::string Text(int configId);
    void InjectFields(Engine::Injector& in) override;
    void Awake() override;

private:
    OmbrixABManager* ombrixABmanager = nullptr;
};

/// Shows the value of the slider above it through TEXT ("{0}" is replaced by the value).
class SliderValue : public Engine::Component {
public:
    /// Authored: the format; "{0}" stands for the value.
    std::string TEXT = "{0}";
    /// Shows `value` through TEXT.
    void SetTextValue(float value);
    void Awake() override;

private:
    Engine::Label* _text = nullptr;
    Engine::Subscription _changed;
};

/// A restart control, shown only when the configuration asks for one (GameConfig.restartButton).
class RestartButton : public Engine::Component, public Engine::Injectable {
public:
    void InjectFields(Engine::Injector& in) override;
    /// Hides the object unless the configuration has restartButton set.
    void Inject() override;

private:
    OmbrixABManager* _abManager = nullptr;
};

/// The shop's entry, shown only when the configuration sells boosters.
class ShopButtonBehaviour : public Engine::Component, public Engine::Injectable {
public:
    void InjectFields(Engine::Injector& in) override;
    /// Hides the object when the configuration has no boostersConfig.
    void Inject() override;

private:
    OmbrixABManager* _abManager = nullptr;
};

/// Marks the menu's play control (no behaviour of its own).
class StartButton : public Engine::Component {};
/// Marks the shop's window (no behaviour of its own).
class ShopWindowBehaviour : public Engine::Component {};

}  // namespace Corvane::UI
