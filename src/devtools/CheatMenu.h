// The hidden cheat menu for testers and marketing footage: one small component per control, each reading and
// writing one run-time switch of OmbrixMarketingConfig or calling one developer operation.
#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Label;
class Slider;
class TextInput;
class Toggle;
}  // namespace Engine

namespace Corvane {

class BricksMaterialService;
class LevelManager;
class OmbrixABManager;
class OmbrixAdsManager;
class OmbrixMarketingConfig;
class SkinManager;
namespace UI {
class Window;
}

/// On the cheat menu's window: the console's cheat-menu command opens it (and hides the banner ad);
/// closing it shows the banner again.
class CheatMenuView : public Engine::Component, public Engine::Injectable {
public:
    void InjectFields(Engine::Injector& in) override;
    void Awake() override;
    void OnDestroy() override;
    /// The console's cheat-menu command: opens the window.
    void OnCheatMenuCommandInput();
    /// The window started closing.
    void OnClosing();

private:
    UI::Window* _window = nullptr;
    OmbrixAdsManager* _ombrixAds = nullptr;
    Engine::SubscriptionSet _subscriptions;
};

/// A toggle on its own object bound to one flag of OmbrixMarketingConfig: it opens showing the flag and
/// every change writes it (through the setter, so its side effects run).
class CheatMenuSwitchToggle : public Engine::Component, public Engine::Injectable {
public:
    void InjectFields(Engine::Injector& in) final;
    void Inject() final;
    /// Writes the toggle's new value into the switch.
    void OnToggleValueChanged(bool value);

protected:
    /// The switch's value.
    virtual bool Read(const OmbrixMarketingConfig& config) const = 0;
    /// Writes the switch.
    virtual void Write(OmbrixMarketingConfig& config, bool value) const = 0;
    OmbrixMarketingConfig* marketingConfig = nullptr;

private:
    Engine::Subscription _changed;
};

#define BB_CHEAT_SWITCH(Name)                                                         \
    class Name final : public CheatMenuSwitchToggle {                                 \
    protected:                                                                        \
        bool Read(const OmbrixMarketingConfig& config) const override;                \
        void Write(OmbrixMarketingConfig& config, bool value) const override;         \
    };
/// AimingLinesDisabled.
BB_CHEAT_SWITCH(CheatMenuAimingLinesVisibility)
/// CastleDisabled.
BB_CHEAT_SWITCH(CheatMenuCastleVisibility)
/// EnviromentDisabled.
BB_CHEAT_SWITCH(CheatMenuTerrainVisibility)
/// ParticlesDisabled.
BB_CHEAT_SWITCH(CheatMenuParticlesToggle)
/// machinegunMode.
BB_CHEAT_SWITCH(CheatMenuMachinegunToggle)
/// CameraStaysAfterShot.
BB_CHEAT_SWITCH(CheatMenuFollowCannonballToggle)
/// CannonballsCounterDisabled.
BB_CHEAT_SWITCH(CheatMenuCannonballCounterToggle)
#undef BB_CHEAT_SWITCH

/// tapInput follows the authored toggle from the start, then every change.
class CheatMenuTapInput : public Engine::Component, public Engine::Injectable {
public:
    Engine::Toggle* toggle = nullptr;
    void InjectFields(Engine::Injector& in) override;
    void Start() override;
    void ValueChanged(bool value);

private:
    OmbrixMarketingConfig* marketingConfig = nullptr;
    Engine::Subscription _changed;
};

/// Three sliders placing the aim camera: depth behind the cannon, height, side offset.
class CheatMenuCameraPosition : public Engine::Component, public Engine::Injectable {
public:
    Engine::Slider* depthSlider = nullptr;
    Engine::Slider* heightSlider = nullptr;
    Engine::Slider* sideSlider = nullptr;
    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void OnDepthSliderValueChanged(float value);
    void OnHeightSliderValueChanged(float value);
    void OnSideSliderValueChanged(float value);

private:
    OmbrixMarketingConfig* marketingConfig = nullptr;
    Engine::SubscriptionSet _subscriptions;
};

/// The skybox switch and the solid background colour: three sliders, a hexadecimal text and a preview.
class CheatMenuSkyboxColor : public Engine::Component, public Engine::Injectable {
public:
    Engine::Toggle* toggle = nullptr;
    Engine::TextInput* colorHash = nullptr;
    Engine::CanvasGroup* content = nullptr;
    Engine::Slider* colorR = nullptr;
    Engine::Slider* colorG = nullptr;
    Engine::Slider* colorB = nullptr;
    Engine::Image* colorPreview = nullptr;

    void InjectFields(Engine::Injector& in) override;
    void Awake() override;
    void Inject() override;
    void OnToggleValueChanged(bool value);
    void OnAnySliderValueChanged(float value);
    void OnInputFieldValueChanged(const std::string& text);
    /// "RRGGBB" of a colour.
    static std::string HexOf(const glm::vec4& color);
    /// Reads "RRGGBB" (exactly six hexadecimal digits, no sign or prefix); false for anything else.
    static bool ParseHex(const std::string& text, glm::vec4& color);

private:
    void PlaceSliders(const glm::vec4& color);
    void ShowColor(const glm::vec4& color, bool text);
    void Dim(bool active);

    OmbrixMarketingConfig* marketingConfig = nullptr;
    bool _slidersEventDisabled = false;
    bool _textEventDisabled = false;
    Engine::SubscriptionSet _subscriptions;
};

/// Forces one named A/B configuration (wipes the save and quits), or clears the forced one.
class CheatMenuForceConfig : public Engine::Component, public Engine::Injectable {
public:
    std::string configName;
    Engine::Toggle* toggle = nullptr;
    void InjectFields(Engine::Injector& in) override;
    void Start() override;
    void OnValueChanged(bool value);

private:
    OmbrixABManager* _abManager = nullptr;
    Engine::Subscription _changed;
};

/// Every shot counts as perfect while on.
class CheatMenuForcePerfect : public Engine::Component {
public:
    Engine::Toggle* toggle = nullptr;
    void Start() override;
    void OnToggleValueChanged(bool value);

private:
    Engine::Subscription _changed;
};

/// Hides the game's interface (alpha 0) while on, for recording. Without an authored group it takes the one
/// of the object named `gameCanvasName` in any scene (adding one when it has none).
class CheatMenuHideCanvasGroup : public Engine::Component {
public:
    Engine::CanvasGroup* gameCanvasGroup = nullptr;
    std::string gameCanvasName = "GameCanvas";
    Engine::Toggle* toggle = nullptr;
    void Start() override;
    void OnToggleValueChanged(bool value);

private:
    Engine::CanvasGroup* Group();
    Engine::Subscription _changed;
};

/// A text field and the button below it: a whole number typed and confirmed loads that level.
class CheatMenuLoadLevelField : public Engine::Component, public Engine::Injectable {
public:
    void InjectFields(Engine::Injector& in) override;
    void Awake() override;
    void OnButtonClicked();

private:
    LevelManager* _levelManager = nullptr;
    Engine::TextInput* _inputField = nullptr;
    Engine::Button* _button = nullptr;
    Engine::Subscription _click;
};

/// Shows the equipped cannon skin; Next() equips the next one.
class CheatMenuCannonSkins : public Engine::Component, public Engine::Injectable {
public:
    Engine::Label* label = nullptr;
    Engine::Button* button = nullptr;
    void InjectFields(Engine::Injector& in) override;
    void Start() override;
    void Next();

private:
    SkinManager* _skinManager = nullptr;
    Engine::Subscription _click;
};

/// Steps the castle's bricks through the configuration's brick materials.
class CheatMenuChangeCastleColor : public Engine::Component, public Engine::Injectable {
public:
    Engine::Label* label = nullptr;
    Engine::Button* button = nullptr;
    void InjectFields(Engine::Injector& in) override;
    void Start() override;
    void NextMaterial();
    /// Entry applied last (-1 before the first).
    int CurrentMaterialIndex() const { return _currentMaterialIdx; }

private:
    BricksMaterialService* _bricksService = nullptr;
    OmbrixABManager* _abManager = nullptr;
    int _currentMaterialIdx = -1;
    Engine::Subscription _click;
};

}  // namespace Corvane
