// One offscreen run of the real game for the menu's image tests: a screen size, a layout, a language and an A/B
// configuration; frames, taps on controls and captures of the screen.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScreenLayoutChecks.h"
#include "boot/CommandLine.h"
#include "boot/GameRunner.h"
#include "common/localization/LocalizationManager.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/platform/Input.h"
#include "engine/platform/Png.h"
#include "engine/render/RenderSystem.h"
#include "game/config/GameConfig.h"

namespace MenuRuns {

using namespace Corvane;

/// One offscreen run of the game at a screen size, in one layout and language.
class MenuScreensRun {
public:
    std::filesystem::path dir;
    std::string prefix;

    MenuScreensRun(bool newUI, int width, int height, const std::string& language = "", const std::string& config = "")
        : dir(std::filesystem::temp_directory_path() / "bb-menu-screens") {
        prefix = std::string(newUI ? "new" : "classic") + "-" + std::to_string(width) + "x" + std::to_string(height) +
                 (language.empty() ? "" : "-" + language) + (config.empty() ? "" : "-" + config) + "-";
        const std::filesystem::path data = dir / ("data-" + prefix);
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        Engine::Paths::SetDataDir(data);
        CommandLine cl;
        cl.screenshot = (dir / "unused.png").string();  // offscreen rendering
        cl.language = language;
        cl.config = config;  // "incremental" sells perks in the menu, "levellist" has the level list
        cl.width = width;  // the offscreen surface of the device's size
        cl.height = height;
        _runner = std::make_unique<GameRunner>(cl);
        EXPECT_TRUE(_runner->Start()) << _runner->Error();
        _config = Engine::Resources::Load<GameConfig>(ConfigPath(config));
        _config->shouldUseNewUI = newUI;  // the cached configuration the run selects
    }
    ~MenuScreensRun() {
        _config->shouldUseNewUI = false;
        Common::LocalizationManager::SetRunLanguage(std::nullopt);
    }
    Engine::World& World() { return _runner->GetWorld(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) World().Tick(1.0f / 60.0f);
    }
    bool ToMenu() {
        for (int i = 0; i < 600 && _runner->CurrentGameState() != GameState::Menu; ++i) Frames(1);
        Frames(90);  // the boot overlay fades away
        return _runner->CurrentGameState() == GameState::Menu;
    }
    /// A finger's tap on the middle of the control, then the time its window takes to fade.
    void Tap(const Engine::Component& control) {
        const ScreenChecks::PixelRect r = ScreenChecks::PixelsOf(control);
        const glm::vec2 at = (r.lo + r.hi) * 0.5f;
        Engine::Input::PointerDown(0, at);
        Frames(2);
        Engine::Input::PointerUp(0, at);
        Frames(40);
    }
    std::vector<uint8_t> Pixels() {
        return World().GetSystem<Engine::RenderSystem>()->ReadScreen(Engine::Screen::Width(), Engine::Screen::Height());
    }
    void Write(const std::string& name) {
        const std::filesystem::path path = dir / (prefix + name);
        EXPECT_TRUE(Engine::WritePng(path.string(), Engine::Screen::Width(), Engine::Screen::Height(), Pixels())) << path;
    }
    /// The run's composition.
    GameRunner& Runner() { return *_runner; }
    template <class T>
    T* Find() {
        return World().FindObjectOfType<T>(true);
    }
    Engine::GameObject* Named(Engine::GameObject& root, const char* path) { return root.Find(path); }

private:
    static std::string ConfigPath(const std::string& config) {
        if (config == "incremental") return "configs/GameConfig_Incremental";
        if (config == "levellist") return "configs/GameConfig_LevelList";
        return "configs/GameConfig";
    }
    std::unique_ptr<GameRunner> _runner;
    std::shared_ptr<GameConfig> _config;
};

}  // namespace MenuRuns
