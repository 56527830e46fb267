// Frenzy for a rewarded video: after the onboarding, a tap on the frenzy button with the gauge not full
// shows a video; a watched one starts the frenzy, and the funnel is reported once per frenzy.
#include <gtest/gtest.h>

#include "e2e/ShootingFixture.h"
#include "engine/core/Paths.h"
#include "game/publisher/PublisherTestWorld.h"
#include "shooting/FrenzyButton.h"
#include "shooting/FrenzyConfig.h"
#include "shooting/FrenzyManager.h"

namespace {

using namespace Corvane;
using PublisherTesting::Event;
using nlohmann::json;

TEST(FrenzyOffer, AVideoBuysAFrenzyWhileTheGaugeIsNotFull) {
    shooting_e2e::GameHarness game;
    game.config->frenzyConfig = std::make_shared<FrenzyConfig>();
    game.config->frenzyConfig->frenzyCannonballs = 3;
    game.Boot();
    game.save->SetFrenzyOnboardingCompleted(true);
    auto* frenzy = game.context->GetContainer().Resolve<FrenzyManager>();
    auto* button = game.world.FindObjectOfType<FrenzyButton>(true);
    ASSERT_NE(button, nullptr);
    game.TapButton(game.playButton);
    ASSERT_LT(frenzy->FrenzyGauge(), 1.0f);
    game.TapButton(button->GetComponent<Engine::Button>());
    game.Seconds(0.6f);
    EXPECT_TRUE(frenzy->IsFrenzyActive());

    const std::vector<Event> funnel = PublisherTesting::Where(
        PublisherTesting::ReadEvents(Engine::Paths::DataDir() / AnalyticsFile::FileName),
        [](const Event& e) { return e.name.rfind("RV ", 0) == 0; });
    const std::vector<Event> expected = {
        {"RV Chance", {{"placement", "frenzy"}}},
        {"RV Started", {{"placement", "frenzy"}}},
        {"RV Watched", {{"placement", "frenzy"}}},
    };
    EXPECT_EQ(funnel, expected);
}

}  // namespace
