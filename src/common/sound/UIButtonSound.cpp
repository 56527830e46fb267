/*
 * Plays a click when a button or toggle reports a tap. Inject fetches the sounds configuration,
 * Awake finds the controls and subscribes to them, OnClicked decides whether the tap counts, and
 * Play checks the configuration, the switch and the player.
 */
#include "common/sound/UIButtonSound.h"

#include "common/sound/SoundPlayer.h"
#include "engine/audio/AudioClipAsset.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "progression/SaveManager.h"

BB_REFLECT(Corvane::UI::UIButtonSound) { t.Field("clip", &Corvane::UI::UIButtonSound::clip); }

namespace Corvane::UI {

void UIButtonSound::InjectFields(Engine::Injector& in) {
    in.Get(_saveManager);
    in.Get(_abManager);
    // May be null where no "UI" player is bound; Play then stays silent.
    in.Optional(_soundPlayer, "UI");
}

void UIButtonSound::Inject() { _soundsConfig = _abManager->GetCurrentConfig()->soundsConfig; }

void UIButtonSound::Awake() {
    _button = GetComponent<Engine::Button>();
    _toggle = GetComponent<Engine::Toggle>();
    _canvasGroup = GetComponentInParent<Engine::CanvasGroup>(true);
    if (_button) _clicks += _button->onClick.Subscribe([this] { OnClicked(); });
    if (_toggle) _clicks += _toggle->onValueChanged.Subscribe([this](bool) { OnClicked(); });
}

void UIButtonSound::OnDestroy() { _clicks.Clear(); }

void UIButtonSound::OnClicked() {
    // A control without a parent group counts as free to take taps.
    const bool groupTakesTaps = !_canvasGroup || _canvasGroup->interactable;
    // The group flag is consulted for toggles only; a button answers through IsInteractable alone.
    if ((_button && _button->IsInteractable()) || (_toggle && _toggle->IsInteractable() && groupTakesTaps)) Play();
}

void UIButtonSound::Play() {
    if (!_soundsConfig || !_saveManager->SoundsEnabled() || !_soundPlayer) return;
    _soundPlayer->PlayClip(clip, true, false);
}

}  // namespace Corvane::UI
