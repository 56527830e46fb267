// The inactivity screen: the remote record or the editor defaults, the idle wait restarted by touches, the
// medium rectangle's availability, Show and Hide once each.
#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "engine/platform/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/publisher/PublisherTestWorld.h"
#include "publisher/ads/HeadlessAdsProvider.h"
#include "publisher/ads/InactivityScreenController.h"

namespace {

using namespace Corvane;
using InactivityScreen::InactivityScreenController;
using PublisherTesting::PublisherWorld;

struct InactivityWorld : PublisherWorld {
    explicit InactivityWorld(AdsPolicy policy, const std::string& remote) : PublisherWorld(policy) {
        if (!remote.empty()) Corvane::Common::Testing::WriteBytes(game.dir.Path() / OmbrixSdk::RemoteConfigFileName, remote);
        screen = publisher->GetComponent<InactivityScreenController>();
        Engine::Input::Reset();
        game.world.AddSystem<Engine::InputSystem>();  // touches reach Engine::Input
    }
    InactivityScreenController* screen = nullptr;
};

const char* kRemoteOn = R"({"MRECInactivityAdsConfig": {"IsEnabled": true, "InactityScreenMrecDuration": 12}})";

TEST(InactivityScreen, ShowsAfterTheIdleDelayWhenAMediumRectangleIsAvailable) {
    InactivityWorld w(AdsPolicy::Fill, kRemoteOn);
    w.Boot();
    ASSERT_TRUE(w.screen->IsActive);
    EXPECT_TRUE(w.screen->IsInactivityScreenEnabled());
    std::vector<bool> shown;
    w.screen->SubscribeInactivityScreenShown([&](bool s) { shown.push_back(s); });
    w.Seconds(8.0f);
    Engine::Input::PointerDown(1, {10, 10});  // a touch restarts the wait
    w.Frame();
    Engine::Input::PointerUp(1, {10, 10});
    w.Seconds(11.5f);
    EXPECT_FALSE(w.screen->IsShowing());
    w.Seconds(1.0f);
    EXPECT_TRUE(w.screen->IsShowing());
    auto& provider = static_cast<HeadlessAdsProvider&>(*w.game.project.Resolve<AdsProvider>());
    EXPECT_TRUE(provider.IsMrecVisible());
    w.screen->Show();  // already shown: nothing
    w.Seconds(0.6f);
    EXPECT_FLOAT_EQ(w.screen->CloseButton()->GetTransform().GetLocalScale().x, 1.0f);
    // The player's finger on the close control: the touch restarts the idle wait, the release closes.
    Engine::Input::PointerDown(1, {10, 10});
    w.Frame();
    w.screen->CloseButton()->GetComponent<Engine::Button>()->Press();
    Engine::Input::PointerUp(1, {10, 10});
    w.screen->Hide();  // already hidden: nothing
    w.Seconds(0.3f);
    EXPECT_FALSE(w.screen->IsShowing());
    EXPECT_FALSE(provider.IsMrecVisible());
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));
    Engine::Input::Reset();
}

TEST(InactivityScreen, WithoutAMediumRectangleOrARecordNothingShows) {
    {
        InactivityWorld none(AdsPolicy::NoFill, kRemoteOn);
        none.Boot();
        none.Seconds(13.0f);
        EXPECT_FALSE(none.screen->IsShowing());
    }
    // One controller per process: each world below is the only one while it lives.
    for (const char* remote : {"", "{\"MRECInactivityAdsConfig\": [", "[1, 2]"}) {
        InactivityWorld w(AdsPolicy::Fill, remote);
        w.Boot();
        EXPECT_FALSE(w.screen->IsActive) << remote;  // the default keeps the screen off
    }
}

TEST(InactivityScreen, ForcedDefaultsIgnoreTheRemoteRecord) {
    InactivityWorld w(AdsPolicy::Fill, kRemoteOn);
    w.screen->isForceDefaultValue = true;
    w.Boot();
    EXPECT_FALSE(w.screen->IsActive);
    EXPECT_FALSE(w.screen->IsInactivityScreenEnabled());
    EXPECT_EQ((RemoteConfig::MRECInactivityAdsConfig{true, 12.0f}.ToString()), "IsEnabled = True, ShowDelay = 12");
    EXPECT_EQ((RemoteConfig::MRECInactivityAdsConfig{false, 7.5f}.ToString()), "IsEnabled = False, ShowDelay = 7.5");
}

}  // namespace
