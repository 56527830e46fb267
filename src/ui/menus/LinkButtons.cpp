/*
 * Passes the link found at a tap's position on a label to the URL opener, and a button's click to
 * the publisher's SDK.
 */
#include "ui/menus/LinkButtons.h"

#include "engine/data/Reflection.h"
#include "engine/di/Injector.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "publisher/OmbrixSdk.h"

BB_REFLECT(Corvane::UI::HyperLinkOpener) {}
BB_REFLECT(Corvane::UI::ShowPrivacyPolicyButtonBehaviour) {}

namespace Corvane::UI {

void HyperLinkOpener::OnPointerClick(Engine::PointerEventData& e) {
    auto* label = GetComponent<Engine::Label>();
    if (!label) return;
    Engine::UrlOpener::Open(label->LinkAt(e.position, e.eventCamera));
}

void ShowPrivacyPolicyButtonBehaviour::InjectFields(Engine::Injector& in) { in.Get(_sdk); }

void ShowPrivacyPolicyButtonBehaviour::Awake() {
    // The handler uses `_sdk` at click time and captures `this`, so OnDestroy drops the
    // subscription.
    if (auto* button = GetComponent<Engine::Button>()) _click = button->onClick.Subscribe([this] { _sdk->ShowPrivacySettings(); });
}

void ShowPrivacyPolicyButtonBehaviour::OnDestroy() { _click = {}; }

}  // namespace Corvane::UI
