/*
 * Binds the publisher services in two groups: the first installer provides the SDK with its clock,
 * build facts, analytics file and ad provider, and the second provides the managers used by the
 * scenes. Services that are components are added to the installer's own game object and bound by
 * pointer, while plain objects are handed to the container through unique_ptr. The run options
 * choose the clock mode and which ad provider stands behind the SDK.
 */
#include "publisher/PublisherInstallers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/data/Reflection.h"
#include "engine/di/Container.h"
#include "publisher/OmbrixAdsManager.h"
#include "publisher/OmbrixSdk.h"
#include "publisher/PublisherBuildSettings.h"
#include "publisher/PublisherClock.h"
#include "publisher/PublisherRunOptions.h"
#include "publisher/ads/HeadlessAdsProvider.h"
#include "publisher/ads/InactivityScreenController.h"
#include "publisher/ads/LocalAdsPanels.h"
#include "publisher/ads/RewardedVideoOffer.h"
#include "publisher/analytics/AnalyticsFile.h"
#include "publisher/analytics/OmbrixAnalyticsManager.h"
#include "publisher/analytics/ProgressionAnalyticsManager.h"
#include "publisher/extras/CrossPromoCard.h"
#include "publisher/extras/PrivacySettingsScreen.h"
#include "publisher/extras/OmbrixCrossPromoManager.h"
#include "publisher/extras/OmbrixTestBuildManager.h"
#include "publisher/social/SocialPanels.h"

BB_REFLECT(Corvane::PublisherInstaller) {}
BB_REFLECT(Corvane::PublisherSceneInstaller) { t.Base<Corvane::AssetInstaller>(); }

namespace Corvane {

void PublisherInstaller::InstallBindings(Engine::Container& container) {
    const PublisherRunOptions& options = PublisherRunOptions::Get();
    auto clock = std::make_unique<PublisherClock>(options.fixedClock);
    // Taken before std::move empties the pointer. Moving a unique_ptr leaves the object where it
    // is, so the headless provider below gets the very clock that is bound here.
    const PublisherClock& clockRef = *clock;
    container.Bind<PublisherClock>().FromInstance(std::move(clock));
    container.Bind<PublisherBuildSettings>().FromInstance(std::make_unique<PublisherBuildSettings>());
    container.Bind<AnalyticsFile>().FromInstance(std::make_unique<AnalyticsFile>(Engine::Paths::DataDir()));
    const AdsPolicy policy = options.EffectivePolicy();
    // Only the Panels policy adds on-screen ad panels; every other policy gets the headless
    // provider, which receives the policy itself, the run's seed and the shared clock. Both are
    // bound as AdsProvider, so the SDK does not depend on the choice.
    if (policy == AdsPolicy::Panels)
        container.Bind<AdsProvider>().FromInstance(&GetGameObject().AddComponent<LocalAdsPanels>());
    else
        container.Bind<AdsProvider>().FromInstance(
            std::unique_ptr<AdsProvider>(std::make_unique<HeadlessAdsProvider>(policy, options.seed, clockRef)));
    container.Bind<CrossPromoCard>().FromInstance(&GetGameObject().AddComponent<CrossPromoCard>());
    container.Bind<PrivacySettingsScreen>().FromInstance(&GetGameObject().AddComponent<PrivacySettingsScreen>());
    // The inactivity screen stays off unless the remote configuration enables it.
    GetGameObject().AddComponent<InactivityScreen::InactivityScreenController>();
    container.Bind<GameCenter::SocialPanels>().FromInstance(&GetGameObject().AddComponent<GameCenter::SocialPanels>());
    // NonLazy has the SDK created without waiting for someone to request it, so its Inject runs
    // and raises the initialization event.
    container.Bind<OmbrixSdk>().AsSingle().NonLazy();
}

void PublisherSceneInstaller::InstallBindings(Engine::Container& container) {
    container.Bind<OmbrixAnalyticsManager>().AsSingle().NonLazy();
    container.Bind<ProgressionAnalyticsManager>().AsSingle().NonLazy();
    container.Bind<OmbrixAdsManager>().AsSingle().NonLazy();
    // Bound without NonLazy, unlike the managers around it, so it is created when first requested.
    container.Bind<RewardedVideoOffer>().AsSingle();
    container.Bind<OmbrixCrossPromoManager>().AsSingle().NonLazy();
    container.Bind<OmbrixTestBuildManager>().AsSingle();
}

}  // namespace Corvane
