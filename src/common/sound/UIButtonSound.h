// The click sound of an interface button or toggle.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"

namespace Engine {
class AudioClip;
class Button;
class CanvasGroup;
class Toggle;
}  // namespace Engine

namespace Corvane {
class OmbrixABManager;
class SaveManager;
struct SoundsConfig;
namespace Common {
class SoundPlayer;
}
}  // namespace Corvane

namespace Corvane::UI {

/// On a button or toggle: a tap that the control takes plays `clip` on the interface player ("UI") while the
/// sounds switch is on and the configuration has sounds.
class UIButtonSound : public Engine::Component, public Engine::Injectable {
public:
    /// Authored: the click sound.
    std::shared_ptr<Engine::AudioClip> clip;

    /// Plays the click when the control and its canvas group take taps.
    void OnClicked();

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void Awake() override;
    void OnDestroy() override;

private:
    void Play();

    SaveManager* _saveManager = nullptr;
    OmbrixABManager* _abManager = nullptr;
    Common::SoundPlayer* _soundPlayer = nullptr;
    std::shared_ptr<SoundsConfig> _soundsConfig;
    Engine::Button* _button = nullptr;
    Engine::Toggle* _toggle = nullptr;
    Engine::CanvasGroup* _canvasGroup = nullptr;
    Engine::SubscriptionSet _clicks;
};

}  // namespace Corvane::UI
