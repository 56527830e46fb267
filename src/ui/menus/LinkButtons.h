// Controls of the menu that lead outside the game: a label whose links open as web addresses, and the button
// that opens the publisher's privacy settings.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/ui/PointerEvents.h"

namespace Corvane {
class OmbrixSdk;
}

namespace Corvane::UI {

/// On a label: a tap on a linked part of its text (<link="address">...</link>) opens that address.
class HyperLinkOpener : public Engine::Component, public Engine::IPointerClickHandler {
public:
    /// Opens the link under the pointer, if any.
    void OnPointerClick(Engine::PointerEventData& e) override;
};

/// On a button: opens the publisher's privacy settings screen.
class ShowPrivacyPolicyButtonBehaviour : public Engine::Component, public Engine::Injectable {
public:
    void InjectFields(Engine::Injector& in) override;
    /// Creation step: binds the button.
    void Awake() override;
    void OnDestroy() override;

private:
    OmbrixSdk* _sdk = nullptr;
    Engine::Subscription _click;
};

}  // namespace Corvane::UI
