// Per-frame cost of the game's cameras: the brain choosing among the seven rigs' virtual cameras (six state
// rigs and the knight camera), the live one following a moving target and framing a group, with a change of
// live camera (a blend) every second. The camera service and the rigs only react to game events, so this is
// what the cameras cost each frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "Figures.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/TargetGroup.h"
#include "engine/vcam/VirtualCamera.h"

namespace {

struct CameraScene {
    Engine::World world;
    std::vector<Engine::VirtualCamera*> rigs;
    Engine::GameObject* ball = nullptr;
    int frame = 0;

    CameraScene() {
        Engine::GameObject& main = world.CreateGameObject("Main Camera");
        main.AddComponent<Engine::Camera>();
        auto& brain = main.AddComponent<Engine::CameraBrain>();
        brain.defaultBlend.time = 1.0f;
        ball = &world.CreateGameObject("Ball");
        Engine::GameObject& group = world.CreateGameObject("Targets");
        auto& targets = group.AddComponent<Engine::TargetGroup>();
        for (int i = 0; i < 4; ++i) {
            Engine::GameObject& corner = world.CreateGameObject("Corner");
            corner.GetTransform().SetPosition({i * 3.0f - 4.5f, 2.0f, (i % 2) * 4.0f});
            targets.AddMember(corner.GetTransform());
        }
        for (int i = 0; i < 7; ++i) {
            Engine::GameObject& node = world.CreateGameObject("Rig");
            node.GetTransform().SetPosition({i * 4.0f, 10.0f, -30.0f});
            auto& camera = node.AddComponent<Engine::VirtualCamera>();
            camera.priority = i == 6 ? 0 : 10;  // the knight camera waits below the state rigs
            camera.SetFollow(&ball->GetTransform());
            camera.followOffset = {0.0f, 1.5f, -4.0f};
            camera.SetLookAt(&group.GetTransform());
            camera.frameGroup = i == 4;
            camera.followDamping = 0.2f;
            rigs.push_back(&camera);
        }
        world.Tick(1.0f / 60.0f);
    }
    /// One frame of a world holding only the cameras: the ball moves, the brain runs (after LateUpdate);
    /// every second another rig goes live.
    void Frame() {
        ++frame;
        ball->GetTransform().SetPosition({0.0f, 5.0f + 0.01f * (frame % 100), frame % 600 * 0.05f});
        if (frame % 60 == 0) rigs[static_cast<size_t>(frame / 60) % 6]->Prioritize();
        world.Tick(1.0f / 60.0f);
    }
};

void BM_CameraFrame(benchmark::State& state) {
    CameraScene scene;
    for (auto _ : state) scene.Frame();
}
BENCHMARK(BM_CameraFrame);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    CameraScene scene;
    const double micros = Bench::MicrosPerCall([&] { scene.Frame(); }, 20000);
    Bench::Figure("camera_frame", micros, "us");
    benchmark::Shutdown();
    return 0;
}
