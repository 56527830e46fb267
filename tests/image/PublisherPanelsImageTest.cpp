// The publisher's panels drawn offscreen through Mesa: the rewarded-video panel (house advert, countdown,
// close control), the banner, the achievement toast, the achievements window and the cross-promotion card
// are all on screen and not blank.
#include <cstdio>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Png.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "common/storage/PersistentStorage.h"
#include "engine/di/Container.h"
#include "game/common/TempDataDir.h"
#include "boot/installers/LocalizationInstaller.h"
#include "engine/data/Resources.h"
#include "publisher/PublisherInstallers.h"
#include "publisher/PublisherRunOptions.h"
#include "publisher/ads/InactivityScreenController.h"
#include "publisher/ads/LocalAdsPanels.h"
#include "publisher/extras/CrossPromoCard.h"
#include "publisher/social/SocialPanels.h"

namespace {

using namespace Engine;

// Draws the publisher's interface into an offscreen window and judges each panel by how much of
// its rectangle differs from a flat camera colour. SetUp starts the application on a fresh world
// and lets the dependency container build the publisher object whose components the tests drive. A
// test triggers its panels and calls Seconds, which advances simulated time and then captures the
// screen. CoveredShare and Save work on that capture, so a change made after Seconds stays unseen
// until the next call.
const glm::ivec3 kSky{40, 90, 160};

class PublisherPanelsImage : public ::testing::Test {
protected:
    void SetUp() override {
        world = std::make_unique<World>();
        AppOptions options;
        options.mode = AppMode::Offscreen;
        options.width = 540;
        options.height = 960;
        app = std::make_unique<Application>(options);
        ASSERT_TRUE(app->Start(*world)) << app->Error();
        auto& cam = world->CreateGameObject("Camera").AddComponent<Camera>();
        cam.clearFlags = CameraClearFlags::SolidColor;
        // Divided by 255 so that the clear colour reads back as the bytes in kSky, CoveredShare's
        // reference: 40 becomes about 0.157 and returns as 40.
        cam.backgroundColor = glm::vec4(glm::vec3(kSky) / 255.0f, 1.0f);
        // The publisher's object as the project context composes it, with the panel provider.
        Corvane::PublisherRunOptions publisherOptions;
        publisherOptions.ads = Corvane::AdsPolicy::Panels;
        Corvane::PublisherRunOptions::Set(publisherOptions);
        project.Bind<Corvane::Common::PersistentStorage>().AsSingle().NonLazy();
        // The panels' texts, as the project context binds them.
        auto texts = Resources::Load<Corvane::LocalizationInstaller>("configs/installers/LocalizationInstaller");
        ASSERT_NE(texts, nullptr);
        project.Install(*texts);
        // The object is built in two steps. While it is still under construction, its installer
        // component fills the container and the container starts; only then does FinishBuilding
        // receive the injection hook.
        GameObject& publisher = world->BeginBuilding("Publisher", nullptr);
        project.Install(publisher.AddComponent<Corvane::PublisherInstaller>());
        project.Start();
        const Scene::Injector inject = project.InjectionHook();
        world->FinishBuilding(publisher, &inject);
        ads = publisher.GetComponent<Corvane::LocalAdsPanels>();
        social = publisher.GetComponent<Corvane::GameCenter::SocialPanels>();
        card = publisher.GetComponent<Corvane::CrossPromoCard>();
        inactivity = publisher.GetComponent<Corvane::InactivityScreen::InactivityScreenController>();
    }
    void TearDown() override {
        // Scenes are unloaded while the application still exists, and the application goes before
        // the world it was started on.
        for (Scene* scene : world->GetScenes()) world->UnloadScene(*scene);
        app.reset();
        world.reset();
    }
    void Seconds(float s) {
        // Fixed steps of a sixtieth make the result independent of real time: 1.2 seconds is about
        // 72 ticks, however long they take to compute. Only the last frame is captured.
        for (float t = 0.0f; t < s; t += 1.0f / 60.0f) world->Tick(1.0f / 60.0f);
        pixels = world->GetSystem<RenderSystem>()->ReadScreen(Screen::Width(), Screen::Height());
    }
    /// Share of the element's pixels that differ from the sky colour.
    float CoveredShare(GameObject& go) {
        glm::vec3 c[4];
        go.GetComponent<RectTransform>()->GetWorldCorners(c);
        int covered = 0, all = 0;
        // Corners 0 and 2 serve as the lower and upper bounds. Clamping to the screen keeps the
        // index inside the capture, and parts of an element beyond the edge count neither as
        // covered nor in the total.
        for (int y = std::max(0, static_cast<int>(c[0].y)); y < std::min(Screen::Height(), static_cast<int>(c[2].y)); ++y)
            for (int x = std::max(0, static_cast<int>(c[0].x)); x < std::min(Screen::Width(), static_cast<int>(c[2].x)); ++x) {
                const size_t i = (static_cast<size_t>(y) * Screen::Width() + x) * 4;
                // The three channel differences are added up and alpha is ignored. A pixel of (50,
                // 100, 170) scores 30 and still counts as sky, while (60, 110, 170) scores 50 and
                // counts as covered.
                const int d = std::abs(pixels[i] - kSky.r) + std::abs(pixels[i + 1] - kSky.g) + std::abs(pixels[i + 2] - kSky.b);
                covered += d > 40;
                ++all;
            }
        // An element with no pixels on screen gives 0, so the tests' lower limits fail instead of
        // a division by zero.
        return all ? static_cast<float>(covered) / static_cast<float>(all) : 0.0f;
    }
    GameObject& Find(const std::string& path) {
        GameObject& root = ads->GetGameObject();
        // Paths are relative to the publisher object. A missing element fails the test but yields
        // the root, so callers still get a valid reference and the remaining checks run.
        GameObject* found = root.Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found ? *found : root;
    }
    void Save(const std::string& name) {
        std::vector<uint8_t> opaque = pixels;
        for (size_t i = 3; i < opaque.size(); i += 4) opaque[i] = 255;
        const auto path = std::filesystem::temp_directory_path() / name;
        ASSERT_TRUE(WritePng(path.string(), Screen::Width(), Screen::Height(), opaque));
        std::printf("screenshot: %s\n", path.c_str());
    }

    Corvane::Common::Testing::TempDataDir dir;
    std::unique_ptr<World> world;
    std::unique_ptr<Application> app;
    Container project{"Project"};
    Corvane::InactivityScreen::InactivityScreenController* inactivity = nullptr;
    Corvane::LocalAdsPanels* ads = nullptr;
    Corvane::GameCenter::SocialPanels* social = nullptr;
    Corvane::CrossPromoCard* card = nullptr;
    std::vector<uint8_t> pixels;
};

TEST_F(PublisherPanelsImage, TheRewardedVideoPanelShowsTheAdvertCountdownAndClose) {
    // Runs past the load time, because the advert has to be available before it can be shown.
    Seconds(Corvane::LocalAdsPanels::kRewardedLoadSeconds + 0.1f);
    ASSERT_TRUE(ads->IsRewardedVideoAvailable());
    ads->ShowBanner();
    ads->ShowRewardedVideo(nullptr);
    Seconds(1.2f);
    GameObject& panel = *ads->FullscreenPanel();
    Save("bb-rewarded-video.png");
    EXPECT_GT(CoveredShare(panel), 0.95f);  // the shade covers the game
    EXPECT_GT(CoveredShare(Find("AdsCanvas/Fullscreen/Advert")), 0.95f);
    EXPECT_GT(CoveredShare(ads->CloseButton()->GetGameObject()), 0.3f);
    EXPECT_GT(CoveredShare(Find("AdsCanvas/Fullscreen/Timer")), 0.3f);
    Label* seconds = Find("AdsCanvas/Fullscreen/Timer/Seconds").GetComponentInChildren<Label>();
    ASSERT_NE(seconds, nullptr);
    EXPECT_EQ(seconds->text, "4");
    EXPECT_TRUE(seconds->GetLayout().missing.empty());
}

TEST_F(PublisherPanelsImage, TheToastBannerAndCrossPromotionCardAreDrawn) {
    ads->ShowBanner();
    card->Show();
    social->ShowToast("First Breach");
    // All three elements are judged on this one captured frame, so they must be on screen
    // together.
    Seconds(0.6f);
    Save("bb-achievement-toast.png");
    EXPECT_GT(CoveredShare(Find("SocialCanvas/AchievementToast")), 0.8f);
    EXPECT_GT(CoveredShare(Find("AdsCanvas/Banner")), 0.95f);
    EXPECT_GT(CoveredShare(Find("CrossPromoCanvas/CrossPromo")), 0.8f);
    for (Label* label : world->FindObjectsOfType<Label>())
        EXPECT_TRUE(label->GetLayout().missing.empty()) << label->text;
}

TEST_F(PublisherPanelsImage, TheInactivityScreenShowsTheMediumRectangleAndItsClose) {
    Seconds(Corvane::LocalAdsPanels::kOtherLoadSeconds + 0.1f);
    inactivity->Show();
    Seconds(0.6f);
    Save("bb-inactivity-screen.png");
    EXPECT_GT(CoveredShare(Find("InactivityCanvas/InactivityScreen")), 0.95f);
    // Nothing here asks the ads panels for the rectangle; showing the inactivity screen has to
    // bring it up.
    EXPECT_GT(CoveredShare(Find("AdsCanvas/MediumRectangle")), 0.95f);
    EXPECT_GT(CoveredShare(*inactivity->CloseButton()), 0.3f);
}

TEST_F(PublisherPanelsImage, TheAchievementsWindowListsEveryAchievementWithItsState) {
    social->ShowWindow({{"First Breach", true}, {"Siege Apprentice", true}, {"Kingslayer", false}}, 7);
    Seconds(0.1f);
    Save("bb-achievements-window.png");
    EXPECT_GT(CoveredShare(Find("SocialCanvas/AchievementsWindow/Panel")), 0.95f);
    GameObject& list = Find("SocialCanvas/AchievementsWindow/Panel/List");
    // One row per entry passed in, the locked one included. The assertion stops the test before
    // the loop judges a wrong set of rows.
    ASSERT_EQ(list.ChildCount(), 3);
    for (int i = 0; i < list.ChildCount(); ++i) EXPECT_GT(CoveredShare(*list.GetChild(i)), 0.9f) << i;
    for (Label* label : world->FindObjectsOfType<Label>())
        EXPECT_TRUE(label->GetLayout().missing.empty()) << label->text;
}

}  // namespace
