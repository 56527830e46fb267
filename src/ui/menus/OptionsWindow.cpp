/*
 * Links the settings switches to the save, and each row's button to its switch. A click on a row
 * toggles the switch, the switch raises OnValueChanged, and the window's handler stores the new
 * value. Rows decide in Inject whether they are shown at all.
 */
#include "ui/menus/OptionsWindow.h"

#include "common/vibration/VibrationManager.h"
#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Button.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "progression/SaveManager.h"
#include "ui/TransitionToggle.h"

BB_REFLECT(Corvane::UI::OptionsWindow) {
    t.Base<Corvane::UI::Window>();
    t.Field("vibrationToggle", &Corvane::UI::OptionsWindow::vibrationToggle);
    t.Field("soundsToggle", &Corvane::UI::OptionsWindow::soundsToggle);
}
BB_REFLECT(Corvane::UI::SoundsToggle) {}
BB_REFLECT(Corvane::UI::VibrationsToggle) {}

namespace Corvane::UI {

namespace {
/// Wires the row's button to slide the switch found below the row.
Engine::Subscription FlipOnClick(Engine::Component& row, TransitionToggle*& toggle) {
    // The lambda below captures this reference, which names the row's own _toggle member and not a
    // local, so it stays valid for as long as the row lives. A row without a button gets an empty
    // subscription.
    toggle = row.GetComponentInChildren<TransitionToggle>(true);
    auto* button = row.GetComponent<Engine::Button>();
    if (!button) return {};
    return button->onClick.Subscribe([&toggle] {
        if (toggle) toggle->Toggle();
    });
}
}  // namespace

void OptionsWindow::InjectFields(Engine::Injector& in) { in.Get(saveManager); }

void OptionsWindow::Start() {
    // A second Start would subscribe again and save each flip twice.
    if (_started) return;
    _started = true;
    if (vibrationToggle) vibrationToggle->SetEnabled(saveManager->VibrationsEnabled(), true);
    if (soundsToggle) soundsToggle->SetEnabled(saveManager->SoundsEnabled(), true);
    if (vibrationToggle)
        _subscriptions += vibrationToggle->OnValueChanged.Subscribe([this](bool on) { saveManager->SetVibrationsEnabled(on); });
    if (soundsToggle)
        _subscriptions += soundsToggle->OnValueChanged.Subscribe([this](bool on) { saveManager->SetSoundsEnabled(on); });
}

void OptionsWindow::OnDestroy() {
    _subscriptions.Clear();
    Window::OnDestroy();
}

void SoundsToggle::InjectFields(Engine::Injector& in) { in.Get(_abManager); }

void SoundsToggle::Inject() {
    const std::shared_ptr<GameConfig>& config = _abManager->GetCurrentConfig();
    // A missing configuration hides the row just as one without sounds does.
    if (!config || !config->soundsConfig) GetGameObject().SetActive(false);
}

void SoundsToggle::Awake() { _click = FlipOnClick(*this, _toggle); }

// The manager may be absent, so Inject tests the pointer before asking about haptics.
void VibrationsToggle::InjectFields(Engine::Injector& in) { in.Optional(_vibrationManager); }

void VibrationsToggle::Inject() {
    if (!_vibrationManager || !_vibrationManager->hapticsSupported()) GetGameObject().SetActive(false);
}

void VibrationsToggle::Awake() { _click = FlipOnClick(*this, _toggle); }

}  // namespace Corvane::UI
