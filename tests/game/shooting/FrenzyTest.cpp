// Frenzy through the game: the gauge's arithmetic, a full gauge started from the button, a volley of one
// tap per target fired at once for free, the end at the next aim, the cancel on a lost level, and the
// onboarding that shows until the first target is picked, in this run and the next.
#include <string>
#include <vector>

#include "e2e/ShootingFixture.h"
#include "shooting/FrenzyButton.h"
#include "shooting/FrenzyConfig.h"
#include "shooting/FrenzyManager.h"

namespace {

using namespace Corvane;
using shooting_e2e::GameHarness;

/// The game with the frenzy variant's rules: three targets a volley, a quarter of the gauge per report.
struct FrenzyGame : GameHarness {
    FrenzyManager* frenzy = nullptr;
    FrenzyButton* button = nullptr;
    std::vector<std::string> events;
    std::vector<size_t> volleys;
    Engine::SubscriptionSet subs;

    void Start() {
        config->frenzyConfig = std::make_shared<FrenzyConfig>();
        config->frenzyConfig->baseFrenzyPerBrick = 0.5f;
        config->frenzyConfig->frenzyMultiplierPerDamage = 0.5f;  // a quarter of the gauge per damage report
        config->frenzyConfig->frenzyCannonballs = 3;
        Boot();
        frenzy = context->GetContainer().Resolve<FrenzyManager>();
        button = world.FindObjectOfType<FrenzyButton>(true);
        ASSERT_NE(button, nullptr);
        subs += frenzy->OnFrenzyStarted.Subscribe([this] { events.push_back("started"); });
        subs += frenzy->OnFrenzyEnded.Subscribe([this] { events.push_back("ended"); });
        subs += frenzy->OnFrenzyCancelled.Subscribe([this] { events.push_back("cancelled"); });
        subs += frenzy->OnFrenzyCharging.Subscribe([this] { events.push_back("charging"); });
        subs += frenzy->OnFrenzyShoot.Subscribe([this](const std::vector<Trajectory>& t) { volleys.push_back(t.size()); });
    }
    void Play() {
        TapButton(playButton);
        ASSERT_EQ(game->roundState, RoundState::Aiming);
    }
    void Fill() {
        for (int i = 0; i < 4; ++i) levels->OnTargetDamageDealt();
    }
    /// Taps the button and waits the half second until the frenzy runs.
    void StartFrenzy() {
        TapButton(button->GetComponent<Engine::Button>());
        Seconds(0.6f);
        ASSERT_TRUE(frenzy->IsFrenzyActive());
    }
    glm::vec2 ScreenOf(glm::vec3 p) const { return glm::vec2(Engine::Camera::Main(world)->WorldToScreenPoint(p)); }
    glm::vec3 CastleBase() const { return levels->targetObject->GetTransform().GetPosition() + glm::vec3(0, 0.6f, 0); }
};

class Frenzy : public ::testing::Test, public FrenzyGame {};

TEST_F(Frenzy, DestructionFillsTheGaugeAndEachTargetSpendsAThirdOfIt) {
    Start();
    levels->OnTargetDamageDealt();
    EXPECT_FLOAT_EQ(frenzy->FrenzyGauge(), 0.25f);
    EXPECT_FALSE(frenzy->FrenzyReady());
    for (int i = 0; i < 5; ++i) levels->OnTargetDamageDealt();  // clamped at full
    EXPECT_FLOAT_EQ(frenzy->FrenzyGauge(), 1.0f);
    EXPECT_TRUE(frenzy->FrenzyReady());

    frenzy->StartFrenzy();
    levels->OnTargetDamageDealt();  // no gain while a frenzy runs
    EXPECT_FLOAT_EQ(frenzy->FrenzyGauge(), 1.0f);
    const float after[] = {0.6633333f, 0.3266667f, 0.0f};
    for (float expected : after) {
        frenzy->OnFrenzyTargetSelected();
        EXPECT_NEAR(frenzy->FrenzyGauge(), expected, 1e-5f);
        EXPECT_EQ(frenzy->FrenzyReady(), expected > 0.0f);  // the third target clears ready
    }
}

TEST_F(Frenzy, TheButtonStartsAVolleyOfOneFreeCannonballPerTappedTargetAndTheNextAimEndsIt) {
    Start();
    Play();
    Fill();
    ASSERT_TRUE(frenzy->FrenzyReady());
    EXPECT_TRUE(button->IsOnboarding());  // the first full gauge shows the onboarding
    StartFrenzy();
    EXPECT_FALSE(button->IsOnboarding());
    EXPECT_TRUE(aim->IsTapInput());
    const int remaining = game->cannonballsRemainingCount();

    // Beside the tower: three misses, the last of which ends the round (hits would win this small level).
    const glm::vec3 base = CastleBase();
    const glm::vec3 targets[] = {base + glm::vec3(6, 0, 2), base + glm::vec3(7, 0, 2), base + glm::vec3(8, 0, 2)};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(volleys.empty());
        Tap(ScreenOf(targets[i]));
        EXPECT_EQ(game->multishotInputQueue.size(), static_cast<size_t>(i + 1));
        EXPECT_TRUE(aim->VolleyMarkers()[static_cast<size_t>(i)]->ActiveSelf()) << "marker " << i;
    }
    EXPECT_EQ(game->roundState, RoundState::Simulation);
    ASSERT_TRUE(RunUntil([&] { return !volleys.empty(); }, 5.0f));
    EXPECT_EQ(volleys, std::vector<size_t>{3});
    EXPECT_EQ(game->cannonballsRemainingCount(), remaining);  // frenzy cannonballs are free
    for (Engine::GameObject* marker : aim->VolleyMarkers()) EXPECT_FALSE(marker->ActiveSelf());

    ASSERT_TRUE(RunUntil([&] { return !frenzy->IsFrenzyActive(); }, 30.0f));
    EXPECT_EQ(events, (std::vector<std::string>{"started", "charging", "ended"}));
    EXPECT_FALSE(frenzy->FrenzyReady());
}

TEST_F(Frenzy, LosingTheLevelWhileChoosingTargetsCancelsAndRefillsTheGauge) {
    Start();
    Play();
    Fill();
    StartFrenzy();
    Tap(ScreenOf(CastleBase()));
    EXPECT_LT(frenzy->FrenzyGauge(), 1.0f);
    ASSERT_TRUE(aim->VolleyMarkers()[0]->ActiveSelf());
    game->ChangeGameState(GameState::GameOver);
    EXPECT_EQ(events, (std::vector<std::string>{"started", "cancelled"}));
    EXPECT_FLOAT_EQ(frenzy->FrenzyGauge(), 1.0f);
    EXPECT_FALSE(aim->VolleyMarkers()[0]->ActiveSelf());
}

TEST(FrenzyOnboarding, ShowsUntilTheFirstTargetIsPickedThenNeverAgainInTheNextRun) {
    std::string dataDir;
    {
        FrenzyGame first;
        first.Start();
        first.Play();
        first.Fill();
        EXPECT_TRUE(first.button->IsOnboarding());
        first.StartFrenzy();
        first.Tap(first.ScreenOf(first.CastleBase()));
        EXPECT_TRUE(first.save->FrenzyOnboardingCompleted());
        first.project.Resolve<Common::PersistentStorage>()->Save();
        dataDir = Engine::Paths::DataDir().string();
        std::filesystem::copy(dataDir, dataDir + "-next", std::filesystem::copy_options::recursive);
    }
    FrenzyGame next;
    Engine::Paths::SetDataDir(dataDir + "-next");
    next.Start();
    EXPECT_TRUE(next.save->FrenzyOnboardingCompleted());
    next.Play();
    next.Fill();
    ASSERT_TRUE(next.frenzy->FrenzyReady());
    EXPECT_FALSE(next.button->IsOnboarding());
    std::error_code ec;
    std::filesystem::remove_all(dataDir + "-next", ec);
}

}  // namespace
