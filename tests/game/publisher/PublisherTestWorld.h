// The publisher services over a real game scene: the project's publisher object with the run's providers,
// a level manager with a one-castle level list, GameManager and the scene's publisher installers.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "boot/ApplicationEventsManager.h"
#include "boot/SessionManager.h"
#include "boosters/BoostersManager.h"
#include "boosters/PerksManager.h"
#include "destruction/DestructibleObjectRoot.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/GameCompletedViewManager.h"
#include "ui/GameOverView.h"
#include "ui/GameOverViewManager.h"
#include "ui/failure/ReviveView.h"
#include "game/GameManager.h"
#include "game/game/GameTestWorld.h"
#include "progression/CurrencyManager.h"
#include "publisher/PublisherInstallers.h"
#include "publisher/PublisherRunOptions.h"
#include "publisher/analytics/AnalyticsFile.h"
#include "publisher/social/GameCenterInstaller.h"
#include "publisher/social/SocialConfigs.h"
#include "shooting/Trajectory.h"

namespace PublisherTesting {

using namespace Corvane;

/// One analytics line as read back: name and properties.
struct Event {
    std::string name;
    nlohmann::json properties;
    bool operator==(const Event&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Event& e) { return out << e.name << " " << e.properties.dump(); }

/// Every well-formed line of an analytics file.
inline std::vector<Event> ReadEvents(const std::filesystem::path& path) {
    std::vector<Event> events;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_discarded()) events.push_back({j["name"], j["properties"]});
    }
    return events;
}

/// The completion screen: the player continues at once, without the video.
struct ContinueAtOnce : UI::IGameCompletedView {
    void Open(std::function<void(bool)> callback, int, bool, int) override { callback(false); }
    void Closed() override {}
    bool IsShown() override { return false; }
    Engine::Button* ContinueButton() override { return nullptr; }
};

/// The events that `keep` accepts, in order.
template <class Keep>
std::vector<Event> Where(const std::vector<Event>& all, Keep keep) {
    std::vector<Event> out;
    for (const Event& e : all)
        if (keep(e)) out.push_back(e);
    return out;
}

struct PublisherWorld {
    GameTesting::GameTestWorld game;
    Engine::GameObject* publisher = nullptr;
    LevelManager* levels = nullptr;
    GameManager* gm = nullptr;
    GameCenter::GameCenterInstaller social;
    BoostersManager boosters;
    ContinueAtOnce completed;
    UI::GameOverView* gameOver = nullptr;

    /// The project side: the publisher object for `policy` (Panels builds the real ad panels).
    explicit PublisherWorld(AdsPolicy policy, bool firstSession = true) {
        PublisherRunOptions options;
        options.ads = policy;
        options.fixedClock = true;
        options.seed = 7;
        PublisherRunOptions::Set(options);
        auto lists = std::make_shared<LevelsConfig>();
        lists->castles.push_back({"tests/publisher/castle", {{5, 4, 2}}});
        lists->enviros.push_back({"tests/publisher/enviro", false, nullptr});
        game.config->levelsConfig = lists;
        game.config->starsConfig = std::make_shared<StarsConfig>();
        game.config->adsConfig = std::make_shared<AdsConfig>();
        GameTesting::GameTestWorld::PutTemplate(
            "tests/publisher/castle",
            R"({"name": "Castle", "components": [{"type": "DestructibleObjectRoot", "minHealthTreshold": 0.5}]})");
        GameTesting::GameTestWorld::PutTemplate("tests/publisher/enviro", R"({"name": "Island"})");
        publisher = &game.world.BeginBuilding("Publisher", nullptr);
        game.project.Install(publisher->AddComponent<PublisherInstaller>());
        game.project.Start();
        // A later session: the launch counter already counted one run.
        if (!firstSession) game.project.Resolve<Common::PersistentStorage>()->SetInt(SessionManager::SessionKey, 1);
        const Engine::Scene::Injector inject = game.project.InjectionHook();
        game.world.FinishBuilding(*publisher, &inject);
        social.achievementConfig = std::make_shared<GameCenter::AchievementConfig>();
        social.achievementConfig->achievements = {{"firstBreach", "ios.first", "and.first", "First Breach", 1},
                                                  {"secondWall", "ios.second", "and.second", "Second Wall", 2}};
        social.leaderboardConfig = std::make_shared<GameCenter::LeaderboardConfig>();
        social.leaderboardConfig->leaderboards = {{"levelCompleted", "ios.lc", "and.lc", "dev.lc"}};
    }

    /// The game scene: level manager, GameManager and the publisher's scene services; runs the first frame.
    void Boot() {
        Engine::Container& c = game.scene;
        Engine::GameObject& root = game.world.BeginBuilding("Game", nullptr);
        levels = &root.AddComponent<LevelManager>();
        c.Bind<LevelManager>().FromInstance(levels);
        c.Bind<ApplicationEventsManager>().FromInstance(&root.AddComponent<ApplicationEventsManager>());
        // The game-over screen with its revive offer; the completion screen continues at once.
        Engine::GameObject& over = game.world.CreateGameObject("GameOver", &root);
        over.AddComponent<Engine::CanvasGroup>();
        gameOver = &over.AddComponent<UI::GameOverView>();
        Engine::GameObject& offer = game.world.CreateGameObject("Revive", &over);
        offer.AddComponent<Engine::CanvasGroup>();
        gameOver->reviveGroup = &offer.AddComponent<UI::ReviveView>();
        gameOver->reviveGroup->revive = &game.world.CreateGameObject("Watch", &offer).AddComponent<Engine::Button>();
        c.Bind<UI::GameOverViewManager>().AsSingle().NonLazy();
        c.Bind<UI::GameCompletedViewManager>().AsSingle().NonLazy();
        c.Bind<SessionManager>().AsSingle().NonLazy();
        c.Bind<CurrencyManager>().AsSingle().NonLazy();
        c.Bind<PerksManager>().AsSingle().NonLazy();
        c.Bind<BoostersManager>().FromInstance(&boosters);
        c.Bind<GameManager>().AsSingle().NonLazy();
        PublisherSceneInstaller scene;
        c.Install(scene);
        c.Install(social);
        c.Start();
        gm = c.Resolve<GameManager>();
        c.Resolve<UI::GameCompletedViewManager>()->InitView(&completed);
        const Engine::Scene::Injector inject = c.InjectionHook();
        game.world.FinishBuilding(root, &inject);
        Frame();
    }
    template <class T>
    T& Get() {
        return *game.scene.Resolve<T>();
    }
    void Frame(float dt = 0.02f) { game.world.Tick(dt); }
    void Seconds(float s) {
        for (float t = 0.0f; t < s - 1e-4f; t += 0.02f) Frame();
    }
    /// Plays the loaded level and wins it with one shot.
    void Win() {
        gm->ChangeGameState(GameState::Gameplay);
        Trajectory trajectory;
        gm->OnProjectileShoot(nullptr, trajectory);
        DestructibleObjectRoot::onObjectDestroyed(levels->targetObject);
        gm->FinishLevel(true, false);  // what the player's tap on the prompt continues with
    }
    /// Plays the loaded level and misses with every cannonball.
    void Lose() {
        gm->ChangeGameState(GameState::Gameplay);
        Trajectory trajectory;
        while (gm->cannonballsRemainingCount() > 0) gm->OnProjectileShoot(nullptr, trajectory);
        gm->OnTargetMissed(nullptr);
    }
    /// Loads the next level into the menu.
    void NextLevel() {
        levels->LoadLevel(levels->loadedLevel + 1, nullptr);
        Seconds(0.5f);
    }
    std::filesystem::path AnalyticsPath() const { return game.dir.Path() / AnalyticsFile::FileName; }
    std::vector<Event> Events() const { return ReadEvents(AnalyticsPath()); }
};

}  // namespace PublisherTesting
