// The camera through real shots: the states of a shot that hits and of one that misses, the blend each rig
// asks of the brain, where the shoot and crash views stand, and the knight camera's priority rule.
#include <vector>

#include <glm/geometric.hpp>

#include "cameras/CameraRigs.h"
#include "cameras/CameraService.h"
#include "cameras/KnightCameraController.h"
#include "destruction/DestructibleObjectRoot.h"
#include "destruction/RagdollKnightsConfig.h"
#include "e2e/ShootingFixture.h"
#include "engine/data/Template.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/VirtualCamera.h"

namespace {

using namespace Corvane;
using shooting_e2e::GameHarness;

/// The rigs of the game scene that the shooting harness does not have (it has the aiming view).
const char* kRigs = R"({"name": "CameraRigs", "children": [
  {"name": "Rigs", "children": [
    {"name": "Overview", "position": [20, 15, -20], "components": [{"type": "VirtualCamera"},
      {"type": "OverviewCameraController", "targetState": "Overview", "blendTime": 1.2, "blendStyle": "EaseInOut"}]},
    {"name": "Shoot", "components": [{"type": "VirtualCamera"},
      {"type": "ShootCameraController", "targetState": "Shoot", "blendTime": 0.3, "blendStyle": "EaseOut"}]},
    {"name": "Crash", "components": [{"type": "VirtualCamera", "follow": "CrashPosition", "lookAt": "CrashLook"},
      {"type": "CrashCameraController", "targetState": "Crash", "blendTime": 0.9, "blendStyle": "Linear",
       "distanceXZ": 24, "distanceY": 12}]},
    {"name": "Knight", "components": [{"type": "VirtualCamera", "priority": 0, "follow": "CrashPosition"},
      {"type": "KnightCameraController", "focusTime": 2}]}]},
  {"name": "CrashPosition"},
  {"name": "CrashLook"}]})";

struct Change {
    GameCameraState state;
    bool instant;
    float blendTime;
    Engine::CameraBlendStyle style;
};

class CameraStates : public ::testing::Test, public GameHarness {
protected:
    CameraService* cameras = nullptr;
    Engine::CameraBrain* brain = nullptr;
    Engine::GameObject* rigs = nullptr;
    std::vector<Change> changes;
    CannonBall* ball = nullptr;
    Trajectory shot;
    Engine::SubscriptionSet subs;

    void Start() {
        config->ragdollKnights = std::make_shared<RagdollKnightsConfig>();
        config->ragdollKnights->cameraFocusEnabled = true;
        Boot();
        auto rigTemplate = std::make_shared<Engine::Template>();
        rigTemplate->path = "tests/CameraRigs";
        rigTemplate->root = Engine::Json::parse(kRigs);
        Engine::Resources::Put("tests/CameraRigs", rigTemplate);
        Engine::InstantiateParams params;
        params.parent = levels->GetGameObject().GetParent();
        rigs = Engine::Instantiate(world, "tests/CameraRigs", params);
        ASSERT_NE(rigs, nullptr);
        cameras = context->GetContainer().Resolve<CameraService>();
        brain = Engine::Camera::Main(world)->GetComponent<Engine::CameraBrain>();
        ASSERT_NE(brain, nullptr);
        // Recorded after the rigs' own listeners ran: the blend is the one the incoming rig asked for.
        subs += cameras->OnCameraStateChanged.Subscribe([this](GameCameraState, GameCameraState state, bool instant) {
            changes.push_back({state, instant, brain->defaultBlend.time, brain->defaultBlend.style});
        });
        subs += cannon->OnProjectileShoot.Subscribe([this](CannonBall* b, const Trajectory& t) {
            ball = b;
            shot = t;
        });
    }
    Engine::VirtualCamera* Rig(const char* name) {
        Engine::GameObject* node = rigs->Find(std::string("Rigs/") + name);
        return node ? node->GetComponent<Engine::VirtualCamera>() : nullptr;
    }
    glm::vec3 CastleBase() const { return levels->targetObject->GetTransform().GetPosition() + glm::vec3(0, 0.6f, 0); }
    void Play() {
        TapButton(playButton);
        ASSERT_EQ(game->roundState, RoundState::Aiming);
    }
};

TEST_F(CameraStates, AShotThatHitsGoesFromAimToShootToCrashAndBackToAimWithEachRigsBlend) {
    Start();
    // A loaded level cuts to the overview; the overview rig is live at once.
    levels->OnLevelLoaded(levels->loadedLevel);
    Frames(1);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes.back().state, GameCameraState::Overview);
    EXPECT_TRUE(changes.back().instant);
    EXPECT_EQ(changes.back().blendTime, 0.0f);
    EXPECT_EQ(brain->ActiveCamera(), Rig("Overview"));
    EXPECT_FALSE(brain->IsBlending());

    changes.clear();
    Play();
    Frames(1);
    EXPECT_EQ(brain->ActiveCamera(), aimCamera);
    EXPECT_TRUE(brain->IsBlending());  // from the overview, over the aim rig's second
    Seconds(1.2f);
    Shoot(BarsFor(CastleBase()));
    ASSERT_TRUE(RunUntil([&] { return ball != nullptr; }, 1.0f));  // confirmed half a second after the bars
    ASSERT_TRUE(shot.IsHit());
    EXPECT_EQ(cameras->CurrentCameraState, GameCameraState::Shoot);
    Frames(1);
    Engine::VirtualCamera* shoot = Rig("Shoot");
    EXPECT_EQ(brain->ActiveCamera(), shoot);
    // The shoot view rides 4 m behind and 1.5 m above the ball, looking at the predicted hit.
    EXPECT_EQ(shoot->GetFollow(), &ball->GetTransform());
    EXPECT_FLOAT_EQ(shoot->followOffset.y, 1.5f);
    EXPECT_NEAR(glm::length(glm::vec2(shoot->followOffset.x, shoot->followOffset.z)), 4.0f, 1e-4f);
    EXPECT_LT(glm::dot(glm::vec2(shoot->followOffset.x, shoot->followOffset.z),
                       glm::vec2(ball->Velocity().x, ball->Velocity().z)), 0.0f);
    ASSERT_NE(shoot->GetLookAt(), nullptr);
    EXPECT_NEAR(glm::distance(shoot->GetLookAt()->GetPosition(), shot.HitPosition()), 0.0f, 1e-4f);

    ASSERT_TRUE(RunUntil([&] { return cameras->CurrentCameraState == GameCameraState::Crash; }, 5.0f));
    EXPECT_EQ(shoot->GetFollow(), nullptr);  // the shoot view stops where it is
    // The crash view looks at the impact, raised most of the way to the castle's pivot when it is lower (this
    // shot hits the foot of the walls), from 24 m back along the cannon-to-impact direction and 12 m up.
    const glm::vec3 hit = shot.HitPosition();
    const float pivotHeight = levels->targetObject->pivot()->GetPosition().y;
    ASSERT_LT(hit.y, pivotHeight - 1.0f);
    const glm::vec3 look(hit.x, hit.y + 0.75f * (pivotHeight - hit.y), hit.z);
    glm::vec3 back = hit - cannon->GetTransform().GetPosition();
    back.y = 0.0f;
    const glm::vec3 expected = look - glm::normalize(back) * 24.0f + glm::vec3(0, 12, 0);
    Engine::VirtualCamera* crash = Rig("Crash");
    EXPECT_NEAR(glm::distance(crash->GetFollow()->GetPosition(), expected), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(crash->GetLookAt()->GetPosition(), look), 0.0f, 1e-3f);
    Frames(1);
    EXPECT_EQ(brain->ActiveCamera(), crash);

    ASSERT_TRUE(RunUntil([&] { return game->roundState == RoundState::Aiming || game->gameState != GameState::Gameplay ||
                                      (fades->view && fades->view->IsWaitingForTap()); }, 30.0f));
    if (game->roundState == RoundState::Aiming && game->gameState == GameState::Gameplay) {
        ASSERT_EQ(changes.size(), 4u);
        EXPECT_EQ(changes[3].state, GameCameraState::Aim);
    }
    ASSERT_GE(changes.size(), 3u);
    using S = Engine::CameraBlendStyle;
    EXPECT_EQ(changes[0].state, GameCameraState::Aim);
    EXPECT_FALSE(changes[0].instant);
    EXPECT_FLOAT_EQ(changes[0].blendTime, 1.0f);
    EXPECT_EQ(changes[0].style, S::EaseInOut);
    EXPECT_EQ(changes[1].state, GameCameraState::Shoot);
    EXPECT_FLOAT_EQ(changes[1].blendTime, 1.6f);  // the shoot rig's own blend, whatever was authored
    EXPECT_EQ(changes[1].style, S::EaseOut);
    EXPECT_EQ(changes[2].state, GameCameraState::Crash);
    EXPECT_FLOAT_EQ(changes[2].blendTime, 0.9f);
    EXPECT_EQ(changes[2].style, S::Linear);
}

TEST_F(CameraStates, AShotWithoutAPredictedHitKeepsTheAimingView) {
    Start();
    Play();
    Seconds(1.2f);
    changes.clear();
    // Well to the side of the castle: the flight meets no castle piece.
    Shoot(BarsFor(CastleBase() + glm::vec3(12, 0, 6)));
    ASSERT_TRUE(RunUntil([&] { return ball != nullptr; }, 1.0f));
    ASSERT_FALSE(shot.IsHit());
    EXPECT_EQ(cameras->CurrentCameraState, GameCameraState::Aim);
    EXPECT_EQ(brain->ActiveCamera(), aimCamera);
    ASSERT_TRUE(RunUntil([&] { return game->roundState == RoundState::Aiming || game->gameState != GameState::Gameplay; }, 30.0f));
    for (const Change& c : changes) EXPECT_EQ(c.state, GameCameraState::Aim);
}

TEST_F(CameraStates, AKnightDyingDuringTheCrashViewTakesTheCameraForItsFocusTime) {
    Start();
    auto* knight = rigs->Find("Rigs/Knight")->GetComponent<KnightCameraController>();
    Engine::VirtualCamera* knightCamera = Rig("Knight");
    Engine::GameObject& first = world.CreateGameObject("FirstKnight");
    Engine::GameObject& second = world.CreateGameObject("SecondKnight");

    knight->OnKnightDied(&first.GetTransform());  // not during the crash view: nothing
    EXPECT_EQ(knightCamera->priority, 0);

    cameras->SetCameraState(GameCameraState::Crash, false);
    knight->OnKnightDied(&first.GetTransform());
    EXPECT_EQ(knightCamera->priority, KnightCameraController::highPriority);
    EXPECT_EQ(knightCamera->GetLookAt(), &first.GetTransform());
    Frames(1);
    EXPECT_EQ(brain->ActiveCamera(), knightCamera);  // above every state rig
    Seconds(1.0f);
    knight->OnKnightDied(&second.GetTransform());  // a second death within the focus time keeps the first
    EXPECT_EQ(knightCamera->GetLookAt(), &first.GetTransform());
    Seconds(1.2f);
    EXPECT_EQ(knightCamera->priority, 0);  // the focus time is over
    Frames(1);
    EXPECT_EQ(brain->ActiveCamera(), Rig("Crash"));

    knight->OnKnightDied(&second.GetTransform());
    EXPECT_TRUE(knight->IsFocused());
    cameras->SetCameraState(GameCameraState::Shoot, false);  // any state change drops it; Shoot also clears
    EXPECT_EQ(knightCamera->priority, 0);
    EXPECT_EQ(knightCamera->GetLookAt(), nullptr);
}

}  // namespace
