/*
 * Connects small menu controls to their labels, images and the current configuration. Radio
 * buttons report their text to the group, which stores it, announces it and then recolours all its
 * buttons by comparing texts. The version and slider labels compose their text in Awake, and the
 * restart and shop buttons hide themselves in Inject when the configuration lacks their entry. The
 * injected manager must be set before either step.
 */
#include "ui/menus/MenuControls.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"

#ifndef BB_APP_VERSION
// Used only when the build defines no version; configuration 3 then shows as "0.0.3".
#define BB_APP_VERSION "0.0"
#endif

BB_REFLECT(Corvane::UI::RadioButton) {
    t.Field("activeColor", &Corvane::UI::RadioButton::activeColor);
    t.Field("inactiveColor", &Corvane::UI::RadioButton::inactiveColor);
}
BB_REFLECT(Corvane::UI::RadioButtonGroup) {}
BB_REFLECT(Corvane::UI::VersionLabel) {}
BB_REFLECT(Corvane::UI::SliderValue) { t.Field("TEXT", &Corvane::UI::SliderValue::TEXT); }
BB_REFLECT(Corvane::UI::RestartButton) {}
BB_REFLECT(Corvane::UI::ShopButtonBehaviour) {}
BB_REFLECT(Corvane::UI::StartButton) {}
BB_REFLECT(Corvane::UI::ShopWindowBehaviour) {}

namespace Corvane::UI {

// ---------------------------------------------------------------- radio buttons

void RadioButton::Awake() {
    _image = GetComponentInChildren<Engine::Image>(true);
    _text = GetComponentInChildren<Engine::Label>(true);
    if (auto* button = GetComponentInChildren<Engine::Button>(true))
        _click = button->onClick.Subscribe([this] { OnClicked(); });
}

std::string RadioButton::value() const { return _text ? _text->text : std::string(); }

void RadioButton::OnClicked() { OnSelected.Raise(value()); }

void RadioButton::SetActive(bool isActive) {
    if (_image) _image->color = isActive ? activeColor : inactiveColor;
}

// Selection goes by text, so buttons with equal texts light up together.
void RadioButton::SetActive(const std::string& v) { SetActive(value() == v); }

void RadioButtonGroup::Awake() {
    GetGameObject().GetComponentsInChildren(_radioButtons, true);
    for (RadioButton* button : _radioButtons)
        _subscriptions += button->OnSelected.Subscribe([this](const std::string& v) { RadioButtonSelected(v); });
}

// A button's value is empty until its own Awake has found its label, so the first choice is made
// here and not in Awake.
void RadioButtonGroup::Start() {
    if (!_radioButtons.empty()) RadioButtonSelected(_radioButtons.front()->value());
}

void RadioButtonGroup::RadioButtonSelected(const std::string& v) {
    // Stored before the event, so a listener that reads value() gets the new choice.
    _value = v;
    OnSelectionChanged.Raise(v);
    for (RadioButton* button : _radioButtons) button->SetActive(v);
}

// ---------------------------------------------------------------- labels

std::string VersionLabel::Text(int configId) { return std::string(BB_APP_VERSION) + "." + std::to_string(configId); }

void VersionLabel::InjectFields(Engine::Injector& in) { in.Get(ombrixABmanager); }

void VersionLabel::Awake() {
    if (auto* label = GetComponent<Engine::Label>()) label->SetText(Text(ombrixABmanager->GetCurrentConfigId()));
}

void SliderValue::Awake() {
    _text = GetComponent<Engine::Label>();
    if (auto* slider = GetComponentInParent<Engine::Slider>(true)) {
        _changed = slider->onValueChanged.Subscribe([this](float v) { SetTextValue(v); });
        // Shows the starting value, which would otherwise wait for the first change.
        SetTextValue(slider->value);
    }
}

void SliderValue::SetTextValue(float value) {
    if (!_text) return;
    char number[32];
    // "%g" keeps up to six significant digits and drops trailing zeros: 2.0 becomes "2", 0.25
    // stays "0.25".
    std::snprintf(number, sizeof number, "%g", static_cast<double>(value));
    std::string text = TEXT;
    // The search resumes one character on, because the number may be that short: "{0}{0}" with 5
    // becomes "5{0}", and the next match is at 1.
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + 1)) text.replace(at, 3, number);
    _text->SetText(text);
}

// ---------------------------------------------------------------- buttons shown by the configuration

void RestartButton::InjectFields(Engine::Injector& in) { in.Get(_abManager); }

void RestartButton::Inject() {
    const std::shared_ptr<GameConfig>& config = _abManager->GetCurrentConfig();
    if (!config || !config->restartButton) GetGameObject().SetActive(false);
}

void ShopButtonBehaviour::InjectFields(Engine::Injector& in) { in.Get(_abManager); }

void ShopButtonBehaviour::Inject() {
    const std::shared_ptr<GameConfig>& config = _abManager->GetCurrentConfig();
    if (!config || !config->boostersConfig) GetGameObject().SetActive(false);
}

}  // namespace Corvane::UI
