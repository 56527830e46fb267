// bastion-blast: parses the command line and starts the requested mode.
#include <cstdio>
#include <string>
#include <vector>

#include "boot/CommandLine.h"
#include "boot/GameRunner.h"
#include "devtools/AutoPlayer.h"
#include "devtools/DevToolsSession.h"
#include "publisher/PublisherRunOptions.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/SceneLoader.h"
#include "engine/di/Container.h"
#include "engine/di/DiError.h"
#include "engine/platform/Application.h"
#include "engine/platform/QuitSignals.h"

namespace {

// Loads one scene and runs it: headless (no GL), offscreen for a screenshot, or in a window.
int RunScene(const Corvane::CommandLine& cl) {
    Engine::World world;
    Engine::AppOptions options;
    options.mode = cl.headless            ? Engine::AppMode::Headless
                   : !cl.screenshot.empty() ? Engine::AppMode::Offscreen
                                            : Engine::AppMode::Windowed;
    options.printStats = cl.stats;
    Engine::Application app(options);
    if (!app.Start(world)) {
        std::fprintf(stderr, "bastion-blast: %s\n", app.Error().c_str());
        return 1;
    }
    // The scene runs without the game's composition: its components are injected from an empty container,
    // so one that needs a service stops the load with the service's name instead of using a null.
    Engine::Container noServices("--scene");
    noServices.Start();
    std::string missingService;
    Engine::SceneLoader::SetBuiltHook([&](Engine::Scene& scene) {
        try {
            for (Engine::GameObject* root : scene.GetRootGameObjects()) noServices.InjectGameObject(*root);
        } catch (const Engine::DiError& e) {
            missingService = e.what();
            throw;
        }
    });
    std::string error;
    const bool loaded = Engine::SceneLoader::Load(world, cl.scene, &error) != nullptr;
    Engine::SceneLoader::SetBuiltHook(nullptr);
    if (!missingService.empty()) {
        std::fprintf(stderr, "bastion-blast: %s needs the game's services, which --scene does not provide: %s\n",
                     cl.scene.c_str(), missingService.c_str());
        return 1;
    }
    if (!loaded) {
        std::fprintf(stderr, "bastion-blast: cannot load scene: %s\n", error.c_str());
        return 1;
    }
    if (!cl.screenshot.empty()) {
        const bool written = app.Screenshot(cl.screenshot, cl.frames < 0 ? 60 : cl.frames);
        if (const int status = Engine::QuitSignals::ExitStatus()) return status;
        return written ? 0 : 1;
    }
    // --frames 0 runs no frame, as in the game; without --frames a headless check runs one, a window until closed.
    const int code = cl.frames == 0 ? 0 : app.Run(cl.frames < 0 ? (cl.headless ? 1 : 0) : cl.frames);
    if (cl.headless) std::printf("ran %d frames of %s\n", world.GetTime().frameCount, cl.scene.c_str());
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto cl = Corvane::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!cl) {
        std::fprintf(stderr, "bastion-blast: %s\n\n%s", error.c_str(), Corvane::CommandLine::Usage());
        return 2;
    }
    if (cl->help) {
        std::fputs(Corvane::CommandLine::Usage(), stdout);
        return 0;
    }
    // Replays rewrite the command line into the recorded run; recordings and console lines follow every run.
    Corvane::DevToolsSession devtools;
    if (!devtools.Prepare(*cl, error)) {
        std::fprintf(stderr, "bastion-blast: %s\n", error.c_str());
        return 1;
    }
    Corvane::GameRunner::SetObserver(&devtools);
    if (!cl->dataDir.empty()) Engine::Paths::SetDataDir(cl->dataDir);
    if (cl->seed) Engine::Random::InitState(*cl->seed);
    Corvane::PublisherRunOptions publisher;
    publisher.ads = Corvane::PublisherRunOptions::ParsePolicy(cl->ads);
    publisher.fixedClock = cl->fixedClock;
    publisher.seed = cl->seed.value_or(1);
    publisher.headless = cl->headless;
    Corvane::PublisherRunOptions::Set(publisher);
    if (!cl->scene.empty()) return RunScene(*cl);
    int code = 0;
    if (cl->autoplay) code = Corvane::RunAutoplay(*cl);
    else if (cl->shots >= 0) code = Corvane::RunScreenshotAfterShots(*cl);
    else code = Corvane::RunGame(*cl);
    code = devtools.Finish(code);
    Corvane::GameRunner::SetObserver(nullptr);
    return code;
}
