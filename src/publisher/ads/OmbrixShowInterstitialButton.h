// A button that asks for an interstitial.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"

namespace Corvane {

class OmbrixAdsManager;

/// On a button: when created it listens to the button on its object; a click asks OmbrixAdsManager for an
/// interstitial (within the SDK's conditions and the first session's wait).
class OmbrixShowInterstitialButton : public Engine::Component, public Engine::Injectable {
public:
    void InjectFields(Engine::Injector& in) override;
    /// Engine hook: adds the click listener.
    void Awake() override;

private:
    OmbrixAdsManager* _ombrixAds = nullptr;
    Engine::Subscription _click;
};

}  // namespace Corvane
