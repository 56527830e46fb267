// The aim input and the state-driven windows in a running game: bar centres, hidden aim lines, delayed
// round windows.
#include "ShootingFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace shooting_e2e {
namespace {

using ShootingInterface = ShootingGame;

TEST_F(ShootingInterface, CentredBarsConfirmTheScreenPointOfTheBarCentres) {
    Boot();
    float x = -1, y = -1;
    Engine::SubscriptionSet subs;
    subs += BaseballInput::On2DInputConfirmed.Subscribe([&](float px, float py) { x = px, y = py; });
    const glm::vec3 centre(aim->barHorizontal->GetTransform().GetPosition().x,
                           aim->barVertical->GetTransform().GetPosition().y, 0.0f);
    EXPECT_EQ(aim->CursorPosition(0, 0), centre);
    TapButton(playButton);
    StopBarAt(aim->barHorizontal, 0.0f);
    StopBarAt(aim->barVertical, 0.0f);
    Seconds(0.6f);
    // Overlay canvas: its world space is the screen. The stop lands within one frame of the centre.
    const float step = aim->barHorizontal->width() * 0.5f * aim->barHorizontal->GetTransform().GetLossyScale().x * 0.06f;
    EXPECT_NEAR(x, centre.x, step);
    EXPECT_NEAR(y, centre.y, step);
}

TEST_F(ShootingInterface, DisabledAimLinesStayHiddenWhileTheBarsRun) {
    Boot();
    context->GetContainer().Resolve<OmbrixMarketingConfig>()->SetAimingLinesDisabled(true);
    TapButton(playButton);
    Seconds(0.3f);
    EXPECT_TRUE(aim->barHorizontal->IsRunning());
    EXPECT_NE(aim->barHorizontal->currentPosition(), 0.0f);
    ASSERT_FALSE(aim->barHorizontal->aimImages.empty());
    for (Engine::Image* line : aim->barHorizontal->aimImages) EXPECT_FALSE(line->GetGameObject().ActiveSelf());
}

TEST_F(ShootingInterface, RoundWindowOpensAfterItsDelayAndNeverOnceTheGameLeftPlay) {
    Boot();
    Engine::GameObject& panel = world.BeginBuilding("AimHint", nullptr);
    auto& group = panel.AddComponent<Engine::CanvasGroup>();
    group.alpha = 0.0f;
    group.blocksRaycasts = false;
    auto& window = panel.AddComponent<UI::RoundStateWindow>();
    window.openDelay = 1.0f;
    window.targetRoundState = RoundState::Aiming;
    const Engine::Scene::Injector hook = context->GetContainer().InjectionHook();
    world.FinishBuilding(panel, &hook);
    Frames(1);

    TapButton(playButton);  // the level start also returns the menu state to None, which opens it at once
    EXPECT_TRUE(window.isOpen());
    window.Close(true);
    game->ChangeRoundState(RoundState::Simulation);
    EXPECT_FALSE(window.isOpen());
    game->ChangeRoundState(RoundState::Aiming);  // a shot settled: aiming again
    Seconds(0.5f);
    EXPECT_FALSE(window.isOpen());
    Seconds(0.6f);
    EXPECT_TRUE(window.isOpen());

    window.Close(true);
    game->ChangeRoundState(RoundState::Aiming);
    Seconds(0.5f);
    game->ChangeGameState(GameState::Menu);  // leaves play before the delay ends
    Seconds(1.0f);
    EXPECT_FALSE(window.isOpen());
}

}  // namespace
}  // namespace shooting_e2e
