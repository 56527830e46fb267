/*
 * Turns a click on the button of the same object into an interstitial request; without a Button
 * component nothing is subscribed.
 */
#include "publisher/ads/OmbrixShowInterstitialButton.h"

#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "engine/di/Injector.h"
#include "engine/ui/Button.h"
#include "publisher/OmbrixAdsManager.h"

BB_REFLECT(Corvane::OmbrixShowInterstitialButton) {}

namespace Corvane {

void OmbrixShowInterstitialButton::InjectFields(Engine::Injector& in) { in.Get(_ombrixAds); }

void OmbrixShowInterstitialButton::Awake() {
    // The lambda reads _ombrixAds when clicked, so injection must be done by the first click.
    if (auto* button = GetGameObject().GetComponent<Engine::Button>())
        _click = button->onClick.Subscribe([this] { _ombrixAds->ShowInterstitial(); });
}

}  // namespace Corvane
