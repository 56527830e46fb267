// bastion-blast: parses the command line and starts the requested mode.
#include <cstdio>
#include <string>
#include <vector>

#include "boot/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/data/SceneLoader.h"

namespace {

// Loads one scene and runs it without a window: the engine's own smoke check.
int RunScene(const Corvane::CommandLine& cl) {
    Engine::World world;
    std::string error;
    if (!Engine::SceneLoader::Load(world, cl.scene, &error)) {
        std::fprintf(stderr, "bastion-blast: cannot load scene: %s\n", error.c_str());
        return 1;
    }
    const int frames = cl.frames < 0 ? 1 : cl.frames;
    world.Run(frames, world.GetTime().fixedDeltaTime);
    std::printf("ran %d frames of %s\n", world.GetTime().frameCount, cl.scene.c_str());
    return 0;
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
    if (!cl->dataDir.empty()) Engine::Paths::SetDataDir(cl->dataDir);
    if (cl->seed) Engine::Random::InitState(*cl->seed);
    if (!cl->scene.empty()) return RunScene(*cl);
    std::fprintf(stderr, "bastion-blast: nothing to run yet; try --scene PATH\n");
    return 1;
}
