// The real game composed in-process (headless, over a temporary data folder) and run to its menu: the
// developer tools' tests drive it through the console and read the services the commands claim to change.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "boot/CommandLine.h"
#include "boot/GameRunner.h"
#include "boot/ProjectContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/devgui/Console.h"
#include "engine/platform/Input.h"
#include "game/common/TempDataDir.h"

namespace DevToolsTesting {

/// One booted game. Frames step at the fixed 1/60 s of headless runs.
struct BootedGame {
    Corvane::Common::Testing::TempDataDir dir;
    std::unique_ptr<Corvane::GameRunner> runner;

    BootedGame() {
        Engine::Input::Reset();
        Corvane::CommandLine cl;
        cl.headless = true;
        runner = std::make_unique<Corvane::GameRunner>(cl);
        if (!runner->Start()) {
            ADD_FAILURE() << runner->Error();
            return;
        }
        for (int frame = 0; frame < 1200 && !runner->ReachedMenu(); ++frame) Frames(1);
        EXPECT_TRUE(runner->ReachedMenu());
        Frames(5);
    }
    ~BootedGame() {
        if (runner) runner->GetWorld().BroadcastApplicationQuit();
    }

    Engine::World& World() { return runner->GetWorld(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) World().Tick(1.0f / 60.0f);
    }
    /// A service of the game scenes or the project.
    template <class T>
    T* Service() {
        return runner->Project().FindService<T>();
    }
    /// The first component of type T on a root object named `name` of any scene.
    template <class T>
    T* Find(const std::string& name) {
        for (Engine::Scene* scene : World().GetScenes())
            for (Engine::GameObject* root : scene->GetRootGameObjects())
                if (root->GetName() == name)
                    if (T* c = root->GetComponent<T>()) return c;
        return nullptr;
    }
    /// Runs a console line.
    Engine::ConsoleResult Run(const std::string& line) { return Engine::Console::Main().Execute(line); }
};

}  // namespace DevToolsTesting
