// The coin and perk services as the game scenes compose them (with the game manager and the level manager),
// over a temporary data folder and a hand-moved clock.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "boosters/IncrementalConfig.h"
#include "boosters/PerksManager.h"
#include "boot/ApplicationEventsManager.h"
#include "common/storage/PersistentStorage.h"
#include "game/GameManager.h"
#include "game/game/GameTestWorld.h"
#include "game/progression/TestClocks.h"
#include "progression/CurrencyManager.h"

namespace EconomyTesting {

using namespace Corvane;
using namespace std::chrono_literals;

/// A perk of class T with `levels` as {purchaseCost, perkValue}.
template <class T>
std::shared_ptr<T> MakePerk(std::vector<PerkLevelData> levels) {
    auto perk = std::make_shared<T>();
    perk->perkLevels = std::move(levels);
    return perk;
}

/// One launch of the game's economy. Configure `game.config`, `incremental` and Storage() first, then Boot.
struct EconomyWorld {
    GameTesting::GameTestWorld game;
    ClockTesting::UseTestClocks time;
    std::shared_ptr<IncrementalConfig> incremental = std::make_shared<IncrementalConfig>();
    ApplicationEventsManager* events = nullptr;
    CurrencyManager* currency = nullptr;
    PerksManager* perks = nullptr;
    GameManager* gm = nullptr;

    explicit EconomyWorld(std::shared_ptr<ClockTesting::TestClocks> clocks = std::make_shared<ClockTesting::TestClocks>())
        : time(game.dir.Path(), std::move(clocks)) {
        game.config->incrementalConfig = incremental;
    }

    ClockTesting::TestClocks& Clocks() { return *time.clocks; }
    /// The store (loaded from the data folder on first use).
    Common::PersistentStorage& Storage() {
        game.project.Start();
        return *game.project.Resolve<Common::PersistentStorage>();
    }

    void Boot() {
        Storage();
        Engine::GameObject& object = game.world.CreateGameObject("ApplicationEvents");
        events = &object.AddComponent<ApplicationEventsManager>();
        game.scene.Bind<ApplicationEventsManager>().FromInstance(events);
        game.scene.Bind<GameManager>().AsSingle().NonLazy();
        game.scene.Bind<CurrencyManager>().AsSingle().NonLazy();
        game.scene.Bind<PerksManager>().AsSingle().NonLazy();
        game.AddLevelManager();
        currency = game.scene.Resolve<CurrencyManager>();
        perks = game.scene.Resolve<PerksManager>();
        gm = game.scene.Resolve<GameManager>();
    }

    /// The application quits: the clock records its end step and the store is written.
    void Quit() {
        game.world.BroadcastApplicationQuit();
        Storage().Save();
    }
};

/// Quits `session` and starts the next launch on a copy of its data folder and the same clocks; `configure`
/// sets the new launch up before it boots.
inline std::unique_ptr<EconomyWorld> Relaunch(std::unique_ptr<EconomyWorld> session,
                                              const std::function<void(EconomyWorld&)>& configure) {
    session->Quit();
    const std::filesystem::path kept = session->game.dir.Path().string() + "-kept";
    std::filesystem::copy(session->game.dir.Path(), kept);
    const std::shared_ptr<ClockTesting::TestClocks> clocks = session->time.clocks;
    session.reset();  // one world, one clock instance at a time
    auto next = std::make_unique<EconomyWorld>(clocks);
    std::filesystem::copy(kept, next->game.dir.Path(), std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove_all(kept);
    configure(*next);
    next->Boot();
    return next;
}

}  // namespace EconomyTesting
