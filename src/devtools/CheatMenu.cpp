/*
 * Connects the widgets of a hidden developer menu to the running game. Components that need a
 * service receive it through InjectFields, then bring widget and game into step where there is a
 * value to show, and subscribe to the widget's event. After that, control runs from the widget's
 * event into a handler that writes the shared marketing configuration or calls a manager.
 * CheatMenuView handles the window itself and opens it when the console raises its event.
 */
#include "devtools/CheatMenu.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "destruction/BricksMaterialService.h"
#include "devtools/ConsoleCommands.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "game/LevelManager.h"
#include "game/OmbrixABManager.h"
#include "game/OmbrixMarketingConfig.h"
#include "game/config/GameConfig.h"
#include "progression/SkinManager.h"
#include "publisher/OmbrixAdsManager.h"
#include "shooting/CannonBall.h"
#include "ui/Window.h"

using namespace Corvane;

BB_REFLECT(Corvane::CheatMenuView) {}
// The switch components list no fields because CheatMenuSwitchToggle::Inject finds the toggle on
// the component's own object.
BB_REFLECT(Corvane::CheatMenuAimingLinesVisibility) {}
BB_REFLECT(Corvane::CheatMenuCastleVisibility) {}
BB_REFLECT(Corvane::CheatMenuTerrainVisibility) {}
BB_REFLECT(Corvane::CheatMenuParticlesToggle) {}
BB_REFLECT(Corvane::CheatMenuMachinegunToggle) {}
BB_REFLECT(Corvane::CheatMenuFollowCannonballToggle) {}
BB_REFLECT(Corvane::CheatMenuCannonballCounterToggle) {}
BB_REFLECT(Corvane::CheatMenuTapInput) { t.Field("toggle", &CheatMenuTapInput::toggle).Required(); }
BB_REFLECT(Corvane::CheatMenuCameraPosition) {
    t.Field("depthSlider", &CheatMenuCameraPosition::depthSlider).Required();
    t.Field("heightSlider", &CheatMenuCameraPosition::heightSlider).Required();
    t.Field("sideSlider", &CheatMenuCameraPosition::sideSlider).Required();
}
BB_REFLECT(Corvane::CheatMenuSkyboxColor) {
    t.Field("toggle", &CheatMenuSkyboxColor::toggle).Required();
    t.Field("colorHash", &CheatMenuSkyboxColor::colorHash).Required();
    t.Field("content", &CheatMenuSkyboxColor::content).Required();
    t.Field("colorR", &CheatMenuSkyboxColor::colorR).Required();
    t.Field("colorG", &CheatMenuSkyboxColor::colorG).Required();
    t.Field("colorB", &CheatMenuSkyboxColor::colorB).Required();
    t.Field("colorPreview", &CheatMenuSkyboxColor::colorPreview).Required();
}
BB_REFLECT(Corvane::CheatMenuForceConfig) {
    t.Field("configName", &CheatMenuForceConfig::configName).Required();
    t.Field("toggle", &CheatMenuForceConfig::toggle).Required();
}
BB_REFLECT(Corvane::CheatMenuForcePerfect) { t.Field("toggle", &CheatMenuForcePerfect::toggle).Required(); }
BB_REFLECT(Corvane::CheatMenuHideCanvasGroup) {
    // Neither the group nor the name is Required: Group() can search by name, and its caller
    // accepts a null result.
    t.Field("gameCanvasGroup", &CheatMenuHideCanvasGroup::gameCanvasGroup);
    t.Field("gameCanvasName", &CheatMenuHideCanvasGroup::gameCanvasName);
    t.Field("toggle", &CheatMenuHideCanvasGroup::toggle).Required();
}
BB_REFLECT(Corvane::CheatMenuLoadLevelField) {}
BB_REFLECT(Corvane::CheatMenuCannonSkins) {
    t.Field("label", &CheatMenuCannonSkins::label).Required();
    t.Field("button", &CheatMenuCannonSkins::button);
}
BB_REFLECT(Corvane::CheatMenuChangeCastleColor) {
    t.Field("label", &CheatMenuChangeCastleColor::label).Required();
    t.Field("button", &CheatMenuChangeCastleColor::button);
}

namespace Corvane {

// ---------------------------------------------------------------- the window

void CheatMenuView::InjectFields(Engine::Injector& in) { in.Optional(_ombrixAds); }

// Follows two sources: the closing of the window on this object, if there is one, and the static
// console event, which belongs to no scene.
void CheatMenuView::Awake() {
    _window = GetComponent<UI::Window>();
    if (_window) _subscriptions += _window->OnClosing.Subscribe([this] { OnClosing(); });
    _subscriptions += ConsoleCommands::OnCheatMenuCommandInput.Subscribe([this] { OnCheatMenuCommandInput(); });
}

// The console event is static and its handler captures this component, so the subscription must
// not outlive it.
void CheatMenuView::OnDestroy() { _subscriptions.Clear(); }

void CheatMenuView::OnCheatMenuCommandInput() {
    if (_window) _window->Open(false, 1.0f);
    if (_ombrixAds) _ombrixAds->HideBanner();
}

// Brings back the banner that OnCheatMenuCommandInput hid. The ads manager is injected as
// optional, hence the test in both places.
void CheatMenuView::OnClosing() {
    if (_ombrixAds) _ombrixAds->ShowBanner();
}

// ---------------------------------------------------------------- plain switches

void CheatMenuSwitchToggle::InjectFields(Engine::Injector& in) { in.Get(marketingConfig); }

// Shows the flag that the subclass's Read returns. The toggle is set silently and before the
// subscription, so displaying the current value does not write it back. InjectFields must have run
// first, because marketingConfig is dereferenced here.
void CheatMenuSwitchToggle::Inject() {
    Engine::Toggle* toggle = GetComponent<Engine::Toggle>();
    if (!toggle) return;
    toggle->SetIsOnWithoutNotify(Read(*marketingConfig));
    _changed = toggle->onValueChanged.Subscribe([this](bool value) { OnToggleValueChanged(value); });
}

void CheatMenuSwitchToggle::OnToggleValueChanged(bool value) { Write(*marketingConfig, value); }

// Defines Read and Write for one switch class. Getter is pasted after "c.", so it can be a call or
// a plain field. Setter is pasted as a whole statement and has to use the parameter names c and
// value. For the machine gun switch this yields "return c.machinegunMode" and "c.machinegunMode =
// value".
#define BB_CHEAT_SWITCH_IMPL(Name, Getter, Setter)                                                   \
    bool Name::Read(const OmbrixMarketingConfig& c) const { return c.Getter; }                      \
    void Name::Write(OmbrixMarketingConfig& c, bool value) const { Setter; }
// The Visibility classes are bound to Disabled flags, so their toggle being on means the thing is
// disabled, not visible.
BB_CHEAT_SWITCH_IMPL(CheatMenuAimingLinesVisibility, AimingLinesDisabled(), c.SetAimingLinesDisabled(value))
BB_CHEAT_SWITCH_IMPL(CheatMenuCastleVisibility, CastleDisabled(), c.SetCastleDisabled(value))
BB_CHEAT_SWITCH_IMPL(CheatMenuTerrainVisibility, EnviromentDisabled(), c.SetEnviromentDisabled(value))
BB_CHEAT_SWITCH_IMPL(CheatMenuParticlesToggle, ParticlesDisabled(), c.SetParticlesDisabled(value))
BB_CHEAT_SWITCH_IMPL(CheatMenuMachinegunToggle, machinegunMode, c.machinegunMode = value)
BB_CHEAT_SWITCH_IMPL(CheatMenuFollowCannonballToggle, CameraStaysAfterShot(), c.SetCameraStaysAfterShot(value))
BB_CHEAT_SWITCH_IMPL(CheatMenuCannonballCounterToggle, CannonballsCounterDisabled(), c.SetCannonballsCounterDisabled(value))
#undef BB_CHEAT_SWITCH_IMPL

// ---------------------------------------------------------------- tap input

void CheatMenuTapInput::InjectFields(Engine::Injector& in) { in.Get(marketingConfig); }

// Works in the opposite direction to CheatMenuSwitchToggle: the authored toggle state overwrites
// the configuration at start, instead of the toggle taking on the configured value.
void CheatMenuTapInput::Start() {
    if (!toggle) return;
    marketingConfig->tapInput = toggle->isOn;
    _changed = toggle->onValueChanged.Subscribe([this](bool value) { ValueChanged(value); });
}

void CheatMenuTapInput::ValueChanged(bool value) { marketingConfig->tapInput = value; }

// ---------------------------------------------------------------- camera position

void CheatMenuCameraPosition::InjectFields(Engine::Injector& in) { in.Get(marketingConfig); }

// The sliders are used without a null test, which relies on the fields being marked Required. They
// are placed silently and before the subscriptions, so filling them in does not write the camera
// placement back.
void CheatMenuCameraPosition::Inject() {
    // The sliders open at the camera's current placement; each change re-places the aim camera.
    depthSlider->SetValueWithoutNotify(marketingConfig->CameraDepthPosition());
    heightSlider->SetValueWithoutNotify(marketingConfig->CameraHeightPosition());
    sideSlider->SetValueWithoutNotify(marketingConfig->CameraSidePosition());
    _subscriptions += depthSlider->onValueChanged.Subscribe([this](float v) { OnDepthSliderValueChanged(v); });
    _subscriptions += heightSlider->onValueChanged.Subscribe([this](float v) { OnHeightSliderValueChanged(v); });
    _subscriptions += sideSlider->onValueChanged.Subscribe([this](float v) { OnSideSliderValueChanged(v); });
}

void CheatMenuCameraPosition::OnDepthSliderValueChanged(float value) { marketingConfig->SetCameraDepthPosition(value); }
void CheatMenuCameraPosition::OnHeightSliderValueChanged(float value) { marketingConfig->SetCameraHeightPosition(value); }
void CheatMenuCameraPosition::OnSideSliderValueChanged(float value) { marketingConfig->SetCameraSidePosition(value); }

// ---------------------------------------------------------------- skybox colour

void CheatMenuSkyboxColor::InjectFields(Engine::Injector& in) { in.Get(marketingConfig); }

// The widgets are subscribed here and filled in Inject, which is why the code that fills them has
// to mute the slider and text handlers.
void CheatMenuSkyboxColor::Awake() {
    _subscriptions += toggle->onValueChanged.Subscribe([this](bool v) { OnToggleValueChanged(v); });
    // One handler serves all three sliders because it reads every channel again, whichever slider
    // moved.
    for (Engine::Slider* slider : {colorR, colorG, colorB})
        _subscriptions += slider->onValueChanged.Subscribe([this](float v) { OnAnySliderValueChanged(v); });
    _subscriptions += colorHash->onValueChanged.Subscribe([this](const std::string& text) { OnInputFieldValueChanged(text); });
    Dim(false);
}

// Fills the controls from the configuration without writing to it: the toggle is set silently, and
// PlaceSliders and ShowColor mute the handlers they could trigger. The colour panel is usable only
// while the skybox is disabled.
void CheatMenuSkyboxColor::Inject() {
    toggle->SetIsOnWithoutNotify(marketingConfig->SkyboxDisabled());
    Dim(marketingConfig->SkyboxDisabled());
    const glm::vec4 color = marketingConfig->BackgroundColor();
    PlaceSliders(color);
    ShowColor(color, true);
}

// The three properties change together, so a panel that looks dim also takes no input.
void CheatMenuSkyboxColor::Dim(bool active) {
    content->alpha = active ? 1.0f : 0.5f;
    content->interactable = active;
    content->blocksRaycasts = active;
}

void CheatMenuSkyboxColor::OnToggleValueChanged(bool value) {
    Dim(value);
    marketingConfig->SetSkyboxDisabled(value);
}

// Ignored while PlaceSliders moves the sliders from code. Otherwise the colour is rebuilt from all
// three sliders with alpha 1, stored, and passed to ShowColor, which rewrites the text too.
void CheatMenuSkyboxColor::OnAnySliderValueChanged(float) {
    if (_slidersEventDisabled) return;
    const glm::vec4 color(colorR->value, colorG->value, colorB->value, 1.0f);
    marketingConfig->SetBackgroundColor(color);
    ShowColor(color, true);
}

// Runs as the text is edited, so unfinished input is normal: "FF80" fails ParseHex and leaves the
// configuration, sliders and preview as they were until six digits are present.
void CheatMenuSkyboxColor::OnInputFieldValueChanged(const std::string& text) {
    if (_textEventDisabled) return;
    glm::vec4 color;
    if (!ParseHex(text, color)) return;
    marketingConfig->SetBackgroundColor(color);
    PlaceSliders(color);
    ShowColor(color, false);  // the text is the player's own: left as typed
}

void CheatMenuSkyboxColor::PlaceSliders(const glm::vec4& color) {
    // Without this flag, setting red could run OnAnySliderValueChanged while green and blue still
    // hold their old values. That would store a mixed colour and rewrite the text the player is
    // typing.
    _slidersEventDisabled = true;
    colorR->SetValue(color.r);
    colorG->SetValue(color.g);
    colorB->SetValue(color.b);
    _slidersEventDisabled = false;
}

// Updates the preview, always opaque, and the text only on request. A caller whose colour came
// from the text passes false; otherwise a typed "ff8000" would turn into "FF8000" during the edit.
void CheatMenuSkyboxColor::ShowColor(const glm::vec4& color, bool text) {
    colorPreview->color = glm::vec4(glm::vec3(color), 1.0f);
    if (!text) return;
    _textEventDisabled = true;  // the text follows the colour; it must not set the colour again
    colorHash->SetText(HexOf(color));
    _textEventDisabled = false;
}

// Clamping keeps each channel within 0 to 255, so each needs exactly two digits and the six digits
// with their terminator fit the buffer. Channels round to the nearest step: (1, 0.5, 0) becomes
// 255, 128, 0 and so "FF8000". Alpha is dropped.
std::string CheatMenuSkyboxColor::HexOf(const glm::vec4& color) {
    auto byte = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
    return buffer;
}

// Writes color only on success, so a caller must not read it after false.
bool CheatMenuSkyboxColor::ParseHex(const std::string& text, glm::vec4& color) {
    const std::string& digits = text;
    if (digits.size() != 6) return false;
    unsigned value = 0;
    const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // from_chars accepts no "0x" prefix, and no sign for an unsigned value. It also stops quietly
    // at the first character that is not a digit, so the end pointer has to be checked: "12G456"
    // would otherwise pass as 0x12.
    if (r.ec != std::errc() || r.ptr != digits.data() + digits.size()) return false;
    // "FF8000" splits into 255, 128 and 0, which gives 1, about 0.502 and 0.
    color = glm::vec4(((value >> 16) & 255) / 255.0f, ((value >> 8) & 255) / 255.0f, (value & 255) / 255.0f, 1.0f);
    return true;
}

// ---------------------------------------------------------------- forced configuration

void CheatMenuForceConfig::InjectFields(Engine::Injector& in) { in.Get(_abManager); }

// The toggle is on only if this component's configuration is the forced one. It is set silently,
// before the subscription, so showing that state does not force the configuration again.
void CheatMenuForceConfig::Start() {
    if (!toggle) return;
    toggle->SetIsOnWithoutNotify(_abManager->GetForcedConfigName() == configName);
    _changed = toggle->onValueChanged.Subscribe([this](bool value) { OnValueChanged(value); });
}

void CheatMenuForceConfig::OnValueChanged(bool value) {
    // Switching off clears the forced configuration only if it is still this one, so a toggle for
    // another name cannot cancel a choice it did not make.
    if (value)
        _abManager->ForceConfig(configName);
    else if (_abManager->GetForcedConfigName() == configName)
        _abManager->ClearForcedConfig();
}

// ---------------------------------------------------------------- perfect shots, hidden interface

void CheatMenuForcePerfect::Start() {
    if (!toggle) return;
    // The authored toggle decides the forced state at start. That state is set on the CannonBall
    // class, not on one ball or on this component.
    CannonBall::SetForcedPerfect(toggle->isOn);
    _changed = toggle->onValueChanged.Subscribe([this](bool value) { OnToggleValueChanged(value); });
}

void CheatMenuForcePerfect::OnToggleValueChanged(bool value) { CannonBall::SetForcedPerfect(value); }

void CheatMenuHideCanvasGroup::Start() {
    if (!toggle) return;
    // Applied by hand once, since the subscription reports only later changes.
    OnToggleValueChanged(toggle->isOn);
    _changed = toggle->onValueChanged.Subscribe([this](bool value) { OnToggleValueChanged(value); });
}

// Asks Group() on every change, so a canvas that was not loaded earlier can still be found by a
// later one.
void CheatMenuHideCanvasGroup::OnToggleValueChanged(bool value) {
    if (Engine::CanvasGroup* group = Group()) group->alpha = value ? 0.0f : 1.0f;
}

// Returns the authored or previously found group at once, and null if there is neither a group nor
// a name. Otherwise it compares the name with root objects only, and the first match ends the
// search.
Engine::CanvasGroup* CheatMenuHideCanvasGroup::Group() {
    if (gameCanvasGroup || gameCanvasName.empty()) return gameCanvasGroup;
    // The interface lives in another scene: found by name once it is loaded.
    for (Engine::Scene* scene : GetWorld().GetScenes())
        for (Engine::GameObject* root : scene->GetRootGameObjects())
            if (root->GetName() == gameCanvasName) {
                // Stored in the public field, so later calls skip the search. A root without a
                // CanvasGroup is given one, because the toggle works through its alpha.
                gameCanvasGroup = root->GetComponent<Engine::CanvasGroup>();
                if (!gameCanvasGroup) gameCanvasGroup = &root->AddComponent<Engine::CanvasGroup>();
                return gameCanvasGroup;
            }
    return nullptr;
}

// ---------------------------------------------------------------- level field

void CheatMenuLoadLevelField::InjectFields(Engine::Injector& in) { in.Get(_levelManager); }

// Both widgets are looked up among the children, so the component has no authored fields. Without
// a button nothing is subscribed.
void CheatMenuLoadLevelField::Awake() {
    _inputField = GetComponentInChildren<Engine::TextInput>(true);
    _button = GetComponentInChildren<Engine::Button>(true);
    if (_button) _click = _button->onClick.Subscribe([this] { OnButtonClicked(); });
}

void CheatMenuLoadLevelField::OnButtonClicked() {
    if (!_inputField || _inputField->text.empty()) return;
    const std::string& text = _inputField->text;
    int level = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), level);
    // The whole text must be a number from 1 up. "12a" stops early, "+3" is not accepted by
    // from_chars, "0" and "-5" are too small, and a value too large for int sets an error; each is
    // ignored without a message.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || level < 1) return;
    _levelManager->LoadLevel(level);
}

// ---------------------------------------------------------------- skins, brick looks

void CheatMenuCannonSkins::InjectFields(Engine::Injector& in) { in.Optional(_skinManager); }

// Shows "none" if no skin manager was injected; a click then reaches Next(), which returns without
// doing anything.
void CheatMenuCannonSkins::Start() {
    if (label) label->SetText(_skinManager ? _skinManager->GetEquipped().name : "none");
    if (button) _click = button->onClick.Subscribe([this] { Next(); });
}

void CheatMenuCannonSkins::Next() {
    if (!_skinManager) return;
    _skinManager->PickNext();
    // Read back from the manager after the step, so the label shows what is really equipped.
    if (label) label->SetText(_skinManager->GetEquipped().name);
}

void CheatMenuChangeCastleColor::InjectFields(Engine::Injector& in) {
    in.Optional(_bricksService);
    in.Get(_abManager);
}

// The label says "unset" because the look in use before the first click is not read; the index of
// -1 stands for the same state.
void CheatMenuChangeCastleColor::Start() {
    if (label) label->SetText("unset");
    if (button) _click = button->onClick.Subscribe([this] { NextMaterial(); });
}

// Fetches the configuration on every click, so a changed one is followed. With no configuration,
// no materials or no brick service it returns before touching the index, which also keeps the
// modulo below from dividing by zero.
void CheatMenuChangeCastleColor::NextMaterial() {
    const std::shared_ptr<GameConfig>& config = _abManager->GetCurrentConfig();
    const CastleMaterialsConfig* looks = config ? config->castleMaterialsConfig.get() : nullptr;
    if (!looks || looks->materials.empty() || !_bricksService) return;
    // Starting from -1, three materials give 0, 1, 2 and then 0 again. The modulo also brings the
    // index back into range if the list has become shorter: 4 with three entries gives 5 % 3 = 2.
    _currentMaterialIdx = (_currentMaterialIdx + 1) % static_cast<int>(looks->materials.size());
    const Engine::Material* material = looks->materials[static_cast<size_t>(_currentMaterialIdx)].get();
    _bricksService->SetMaterial(material);
    // An entry may be null; it is still passed to the service, and the label then reads "none".
    if (label) label->SetText(material ? material->Name() : "none");
}

}  // namespace Corvane
