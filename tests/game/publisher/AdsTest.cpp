// Ads: rewarded videos watched, closed early and unavailable through the panels and the funnel events;
// interstitial pacing; the first-session banner rule; the headless policies.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/game/GameTestWorld.h"
#include "publisher/OmbrixAdsManager.h"
#include "publisher/OmbrixSdk.h"
#include "publisher/ads/HeadlessAdsProvider.h"
#include "publisher/ads/LocalAdsPanels.h"
#include "publisher/ads/RewardedVideoOffer.h"
#include "game/publisher/PublisherTestWorld.h"
#include "publisher/PublisherClock.h"

namespace {

using namespace Corvane;
using PublisherTesting::Event;
using PublisherTesting::PublisherWorld;
using nlohmann::json;

/// The funnel events of the file, without the SDK's own bookkeeping.
std::vector<Event> Funnel(const std::vector<Event>& all) {
    // `rfind` with start position 0 can match only at the beginning, which makes it a prefix test:
    // "RV Chance" passes, "Game Started" does not.
    return PublisherTesting::Where(
        all, [](const Event& e) { return e.name.rfind("RV ", 0) == 0 || e.name.rfind("Rewarded Video", 0) == 0; });
}

// Three requests share `results`, which grows by one entry per answer, so its size shows whether a
// video is still running and its last entry how it ended. The event list at the end then checks
// the same story from the analytics file.
TEST(Ads, ARewardedVideoPanelCountsDownAndIsWatchedClosedEarlyOrUnavailable) {
    PublisherWorld w(AdsPolicy::Panels);
    w.Boot();
    auto& panels = *w.publisher->GetComponent<LocalAdsPanels>();
    RewardedVideoOffer& offer = w.Get<RewardedVideoOffer>();
    OmbrixAdsManager& ads = w.Get<OmbrixAdsManager>();
    std::vector<int> results;  // 1 watched, 0 not
    auto record = [&](bool watched) { results.push_back(watched ? 1 : 0); };

    // Still loading: not offered, and a request anyway reports not watched at once.
    EXPECT_FALSE(ads.IsRewardedAvailable());
    // A refused chance leaves no "RV Chance" event; the expected list holds just the one from the
    // later, successful call.
    EXPECT_FALSE(offer.Chance(RewardedPlacements::Revive));
    ads.ShowRewarded(record);
    EXPECT_EQ(results, std::vector<int>{0});

    w.Seconds(LocalAdsPanels::kRewardedLoadSeconds);
    ASSERT_TRUE(offer.Chance(RewardedPlacements::Revive));
    offer.Show(RewardedPlacements::Revive, record);
    EXPECT_TRUE(panels.FullscreenPanel()->ActiveInHierarchy());
    EXPECT_FALSE(ads.IsRewardedAvailable());  // one at a time
    // Stops half a second before the end, when the callback must not have come yet.
    w.Seconds(LocalAdsPanels::kRewardedSeconds - 0.5f);
    EXPECT_EQ(results.size(), 1u);  // still running
    EXPECT_GT(panels.RemainingSeconds(), 0.0f);
    // 0.5 s were left, so this ends 0.1 s past the video's length, a margin of several 0.02 s
    // frames that absorbs rounding.
    w.Seconds(0.6f);
    EXPECT_EQ(results, (std::vector<int>{0, 1}));
    EXPECT_FALSE(panels.FullscreenPanel()->ActiveInHierarchy());

    // The next one loads, is shown, and the player closes it after a second: no reward.
    w.Seconds(LocalAdsPanels::kRewardedLoadSeconds);
    offer.Show(RewardedPlacements::MultiplyCoins, record);
    w.Seconds(1.0f);
    panels.CloseButton()->Press();
    EXPECT_EQ(results, (std::vector<int>{0, 1, 0}));

    // The first request went straight to the ads manager, so it left only the "Unavailable" event
    // and no "RV" one. MultiplyCoins was shown without asking for its chance, hence no "RV Chance"
    // for it; its start carries "newUI", while its skip carries the placement alone.
    const std::vector<Event> expected = {
        {"Rewarded Video Unavailable", json::object()},
        {"RV Chance", {{"placement", "revive"}, {"bossLevel", false}}},
        {"RV Started", {{"placement", "revive"}, {"bossLevel", false}}},
        {"Rewarded Video Shown", json::object()},
        {"RV Watched", {{"placement", "revive"}, {"bossLevel", false}}},
        {"RV Started", {{"placement", "MultiplyCoins"}, {"bossLevel", false}, {"newUI", false}}},
        {"Rewarded Video Shown", json::object()},
        {"RV Skipped", {{"placement", "MultiplyCoins"}}},
    };
    EXPECT_EQ(Funnel(w.Events()), expected);
}

TEST(Ads, ALostLevelOffersTheReviveOnceAndAWatchedVideoGivesCannonballs) {
    struct Case {
        AdsPolicy policy;
        bool offered;
    };
    // Each policy gets a world of its own, because the PublisherWorld constructor sets the run
    // options from which the publisher object is built.
    for (const Case& c : {Case{AdsPolicy::Fill, true}, Case{AdsPolicy::NoFill, false}}) {
        PublisherWorld w(c.policy);
        w.game.config->bulletsForRewarded = 3;
        w.Boot();
        w.Lose();
        EXPECT_EQ(w.gameOver->reviveGroup->IsRunning(), c.offered);
        if (!c.offered) {
            EXPECT_EQ(w.gm->gameState, GameState::GameOver);  // the loss was final at once
            continue;
        }
        // With the Fill policy the video is answered inside Press, so the revive can be checked
        // without running a frame.
        w.gameOver->reviveGroup->revive->Press();
        EXPECT_TRUE(w.gm->IsReviveUsed());
        // Lose has used up every cannonball, so the count is exactly the three given by
        // `bulletsForRewarded`.
        EXPECT_EQ(w.gm->cannonballsRemainingCount(), 3);
        w.Seconds(1.0f);
        EXPECT_EQ(w.gm->roundState, RoundState::Aiming);
        // The second loss of the level offers no revive.
        w.Lose();
        EXPECT_FALSE(w.gameOver->reviveGroup->IsRunning());
        // Two losses but a single "RV Chance": the second loss does not even ask for the offer.
        const std::vector<Event> expected = {
            {"RV Chance", {{"placement", "revive"}, {"bossLevel", false}}},
            {"RV Started", {{"placement", "revive"}, {"bossLevel", false}}},
            {"Rewarded Video Shown", json::object()},
            {"RV Watched", {{"placement", "revive"}, {"bossLevel", false}}},
        };
        EXPECT_EQ(Funnel(w.Events()), expected);
    }
}

TEST(Ads, TheMenuChestSendsItsStartAfterTheVideoAndNoChance) {
    PublisherWorld w(AdsPolicy::Fill);
    w.Boot();
    RewardedVideoOffer& offer = w.Get<RewardedVideoOffer>();
    // The chance is granted, yet the expected list has no "RV Chance" for this placement.
    EXPECT_TRUE(offer.Chance(RewardedPlacements::RVChest));
    bool watched = false;
    offer.Show(RewardedPlacements::RVChest, [&](bool result) { watched = result; });
    // No frame has run since Show, so the answer must have come within the call.
    EXPECT_TRUE(watched);
    // Here "RV Started" follows "Rewarded Video Shown"; for the revive placement the two come the
    // other way round.
    const std::vector<Event> expected = {
        {"Rewarded Video Shown", json::object()},
        {"RV Started", {{"placement", "RVChest"}}},
        {"RV Watched", {{"placement", "RVChest"}}},
    };
    EXPECT_EQ(Funnel(w.Events()), expected);
}

TEST(Ads, HeadlessPoliciesAnswerAtOnce) {
    PublisherClock clock(true);
    HeadlessAdsProvider fill(AdsPolicy::Fill, 1, clock), none(AdsPolicy::NoFill, 1, clock);
    std::vector<int> results;
    auto record = [&](bool watched) { results.push_back(watched ? 1 : 0); };
    EXPECT_TRUE(fill.IsRewardedVideoAvailable());
    fill.ShowRewardedVideo(record);
    EXPECT_FALSE(none.IsRewardedVideoAvailable());
    EXPECT_FALSE(none.IsInterstitialAvailable());
    none.ShowRewardedVideo(record);
    EXPECT_EQ(results, (std::vector<int>{1, 0}));
    // The refused request was answered with "not watched" but does not count as a shown video.
    EXPECT_EQ(none.RewardedShown(), 0);

    // Seeded: both outcomes occur, and one seed repeats its sequence.
    auto sequence = [&](uint64_t seed) {
        // A new provider per call, so the sequence depends on the seed and not on what earlier
        // calls drew.
        HeadlessAdsProvider seeded(AdsPolicy::Seeded, seed, clock);
        std::string s;
        for (int i = 0; i < 40; ++i) {
            // Each of the 40 tries adds one letter: '-' for no video, 'W' for watched, 'S' for
            // skipped. Comparing the strings therefore compares availability and outcome together.
            if (!seeded.IsRewardedVideoAvailable()) {
                s += '-';
                continue;
            }
            seeded.ShowRewardedVideo([&](bool watched) { s += watched ? 'W' : 'S'; });
        }
        return s;
    };
    const std::string first = sequence(3);
    EXPECT_EQ(first, sequence(3));
    EXPECT_NE(first.find('W'), std::string::npos);
    EXPECT_NE(first.find('S'), std::string::npos);
    EXPECT_NE(first, sequence(4));
}

TEST(Ads, InterstitialsFollowTheirDelaysGamesAndTheFirstSessionRule) {
    PublisherWorld w(AdsPolicy::Fill);
    // The pacing values are set before Boot; the check of `maxGamesBetween` below confirms that
    // the SDK received them.
    w.game.config->adsConfig->firstDelay = 60;
    w.game.config->adsConfig->interstitialDelay = 30;
    w.game.config->adsConfig->maxGamesBetween = 3;
    w.Boot();
    OmbrixSdk& sdk = *w.game.project.Resolve<OmbrixSdk>();
    OmbrixAdsManager& ads = w.Get<OmbrixAdsManager>();
    // The cast is unchecked and relies on the Fill policy supplying a HeadlessAdsProvider; do not
    // copy it into a test that uses Panels.
    auto& provider = static_cast<HeadlessAdsProvider&>(*w.game.project.Resolve<AdsProvider>());
    Engine::Time& time = w.game.world.GetTime();
    EXPECT_EQ(sdk.GetInterstitialConditions().maxGamesBetween, 3);

    struct Case {
        double at;
        int shown;
    };
    // The button's interstitial: the first session waits for more than 120 s of real time.
    for (const Case& c : {Case{119.0, 0}, Case{120.0, 0}, Case{121.0, 1}}) {
        // The clock is set directly and no frame is run, so each check happens at exactly the
        // given time. 120.0 itself is still too early.
        time.realtimeSinceStartup = c.at;
        ads.ShowInterstitial();
        EXPECT_EQ(provider.InterstitialsShown(), c.shown) << c.at;
    }
    // Then the SDK's pacing: 30 s after the last one, or after three finished games.
    time.realtimeSinceStartup = 140.0;
    // The last one was shown at 121, so 140 is only 19 s later, while 151 is exactly 30 s later
    // and already enough.
    ads.ShowInterstitial();
    EXPECT_EQ(provider.InterstitialsShown(), 1);
    time.realtimeSinceStartup = 151.0;
    ads.ShowInterstitial();
    EXPECT_EQ(provider.InterstitialsShown(), 2);
    // The clock stays at 151, so the delay cannot be what triggers the next one; only the number
    // of finished games changes.
    sdk.GameFinished(true, 0.0f);
    sdk.GameFinished(true, 0.0f);
    EXPECT_EQ(provider.InterstitialsShown(), 2);
    sdk.GameFinished(true, 0.0f);  // the third game since: due before its delay
    EXPECT_EQ(provider.InterstitialsShown(), 3);
}

TEST(Ads, TheSdkAloneShowsNoInterstitialBeforeItsFirstDelay) {
    PublisherWorld w(AdsPolicy::Fill);
    w.game.config->adsConfig->maxGamesBetween = 0;
    w.Boot();
    OmbrixSdk& sdk = *w.game.project.Resolve<OmbrixSdk>();
    auto& provider = static_cast<HeadlessAdsProvider&>(*w.game.project.Resolve<AdsProvider>());
    // Even with `maxGamesBetween` at 0, a finished game at 59 s shows nothing. `firstDelay` keeps
    // its default here, and 60 s exactly is enough, unlike the button's strict limit of 120.
    w.game.world.GetTime().realtimeSinceStartup = 59.0;
    sdk.GameFinished(true, 0.0f);
    EXPECT_EQ(provider.InterstitialsShown(), 0);
    w.game.world.GetTime().realtimeSinceStartup = 60.0;
    sdk.GameFinished(true, 0.0f);
    EXPECT_EQ(provider.InterstitialsShown(), 1);
}

TEST(Ads, TheFirstSessionShowsTheBannerAtTheFirstCompletionLaterSessionsAtOnce) {
    PublisherWorld first(AdsPolicy::Fill);
    first.Boot();
    AdsProvider& banner = *first.game.project.Resolve<AdsProvider>();
    EXPECT_FALSE(banner.IsBannerShown());
    first.Win();
    EXPECT_TRUE(banner.IsBannerShown());
    banner.HideBanner();
    // Raises a second completion by hand after hiding the banner; if the manager were still
    // listening, the banner would come back.
    first.gm->OnLevelCompleted.Raise(2, 3, 100, 50, 0);
    EXPECT_FALSE(banner.IsBannerShown());  // asked once only

    // `false` stores a launch count of 1 before the scene boots, which makes this a later session.
    PublisherWorld later(AdsPolicy::Fill, false);
    later.Boot();
    EXPECT_TRUE(later.game.project.Resolve<AdsProvider>()->IsBannerShown());
    // Later sessions have no start-up wait for the button's interstitial.
    EXPECT_TRUE(later.Get<OmbrixAdsManager>().CanShowAd());
}

}  // namespace
