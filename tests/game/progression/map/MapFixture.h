// A level map as the game scene composes it (game manager, level manager, store, light switch, map relay)
// over a small diorama built in code: `biomes` kingdoms of `castlesPerBiome` castles, a boss every
// `bossInterval` levels, clouds over every kingdom.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "environment/BiomeConfig.h"
#include "environment/LightController.h"
#include "game/config/LevelConfigs.h"
#include "game/progression/EconomyFixture.h"
#include "progression/map/CameraDragger.h"
#include "progression/map/LevelMapBehaviour.h"
#include "progression/map/LevelMapBiome.h"
#include "progression/map/LevelMapCastle.h"
#include "progression/map/LevelMapController.h"

namespace MapTesting {

using namespace EconomyTesting;

/// Spacing of the castles along x, and of the kingdoms.
constexpr float kCastleStep = 5.0f;
// With the default five castles a kingdom spans x 0 to 20, leaving 30 units free before the next
// one. An eleventh castle would land at 10 * 5 = 50, exactly on the first castle of the next
// kingdom.
constexpr float kBiomeStep = 50.0f;

// `economy` owns the world and the scene; the raw pointers refer to objects living there and are
// valid only as long as it is. Set the three counts first, then call Boot; the accessors below
// need the map that Boot or Restart builds.
struct MapWorld {
    std::unique_ptr<EconomyWorld> economy;
    LevelMapBehaviour* map = nullptr;
    LevelMapController* controller = nullptr;
    LightController* lights = nullptr;
    Engine::Light* playLight = nullptr;
    // Compose copies the counts into the configs and BuildMap loops over them, so a change after
    // Boot leaves the built map as it was, while States would already loop by the new number.
    int castlesPerBiome = 5;
    int biomes = 3;
    int bossInterval = 5;

    /// A first launch; `fresh` false leaves the launch to Restart.
    explicit MapWorld(bool fresh = true) {
        // Without `fresh`, `economy` stays null and the accessors below must not be called until
        // Restart has filled it.
        if (fresh) economy = std::make_unique<EconomyWorld>();
    }

    GameManager& Game() { return *economy->gm; }
    LevelManager& Levels() { return *economy->game.scene.Resolve<LevelManager>(); }
    Common::PersistentStorage& Storage() { return economy->Storage(); }
    Engine::World& World() { return economy->game.world; }

    /// Composes the services and builds the map as if level `level` were loaded.
    void Boot(int level) {
        // Compose has to run before the scene boots, since it supplies the configs and bindings;
        // Attach comes last because it resolves the controllers bound here.
        Compose(*economy);
        economy->Boot();
        Attach(level);
    }

    /// The next launch on the same data folder, with level `level` loaded.
    static std::unique_ptr<MapWorld> Restart(std::unique_ptr<MapWorld> session, int level) {
        MapWorld* previous = session.get();
        auto next = std::make_unique<MapWorld>(false);
        // The counts are copied before Relaunch because Compose, called back from it, reads them
        // from `next`.
        next->castlesPerBiome = previous->castlesPerBiome;
        next->biomes = previous->biomes;
        next->bossInterval = previous->bossInterval;
        MapWorld* target = next.get();
        // `next->economy` is still null while the callback runs, as it is assigned only when
        // Relaunch returns. That is why Compose works on the EconomyWorld passed to it and not on
        // the member.
        next->economy = Relaunch(std::move(session->economy), [target](EconomyWorld& e) { target->Compose(e); });
        session.reset();
        next->Attach(level);
        return next;
    }

    void Compose(EconomyWorld& e) {
        auto biomeConfig = std::make_shared<BiomeConfig>();
        biomeConfig->castlesPerBiome = castlesPerBiome;
        biomeConfig->biomes.resize(static_cast<size_t>(biomes));
        e.game.config->biomeConfig = biomeConfig;
        auto boss = std::make_shared<BossConfig>();
        boss->levelsInterval = bossInterval;
        e.game.config->bossConfig = boss;
        // The light is made by hand because the scene binds it as a ready instance.
        Engine::GameObject& lightObject = e.game.world.CreateGameObject("Directional Light");
        playLight = &lightObject.AddComponent<Engine::Light>();
        e.game.scene.Bind<Engine::Light>().FromInstance(playLight);
        e.game.scene.Bind<LightController>().AsSingle().NonLazy();
        e.game.scene.Bind<LevelMapController>().AsSingle().NonLazy();
    }

    void Attach(int level) {
        controller = economy->game.scene.Resolve<LevelMapController>();
        lights = economy->game.scene.Resolve<LightController>();
        // The level number is written directly, without loading a level, and before BuildMap so
        // that it is already in place when the map's components are injected.
        Levels().loadedLevel = level;
        BuildMap();
    }

    void BuildMap() {
        Engine::World& world = World();
        // The references between the map's components are filled in between this call and
        // FinishBuilding, which receives the scene's injector.
        Engine::GameObject& root = world.BeginBuilding("LevelMap", nullptr);
        // Children are placed in local space, so the whole map sits 100 lower. Castle 3 of kingdom
        // 1 is at x 50 + 15 = 65, y -100, z 3.
        root.GetTransform().SetPosition({0, -100, 0});
        map = &root.AddComponent<LevelMapBehaviour>();
        map->castleCamOffset = {-8, 10, 0};
        Engine::GameObject& light = world.CreateGameObject("MapLight", &root);
        map->mapLight = &light.AddComponent<Engine::Light>();
        Engine::GameObject& cam = world.CreateGameObject("MapCamera", &root);
        map->cam = &cam.AddComponent<Engine::Camera>();
        cam.AddComponent<CameraDragger>();
        map->pointer = &world.CreateGameObject("Pointer", &root);
        for (int b = 0; b < biomes; ++b) {
            Engine::GameObject& biomeObject = world.CreateGameObject("Biome" + std::to_string(b), &root);
            biomeObject.GetTransform().SetLocalPosition({b * kBiomeStep, 0, 0});
            LevelMapBiome& biome = biomeObject.AddComponent<LevelMapBiome>();
            Engine::GameObject& spot = world.CreateGameObject("CameraSpot", &biomeObject);
            // Relative to the kingdom: the spot of kingdom 2 is at x 100 - 30 = 70 and y -100 + 40
            // = -60 in the world.
            spot.GetTransform().SetLocalPosition({-30, 40, 0});
            biome.biomeCameraTransform = &spot;
            Engine::GameObject& clouds = world.CreateGameObject("Clouds", &biomeObject);
            for (int c = 0; c < 3; ++c) world.CreateGameObject("Cloud", &clouds).AddComponent<Engine::SpriteRenderer>();
            biome.cloudsRoot = &clouds;
            for (int k = 0; k < castlesPerBiome; ++k) {
                Engine::GameObject& castleObject = world.CreateGameObject("Castle" + std::to_string(k), &biomeObject);
                // Odd castles are shifted by 3 along z, so the row zigzags and neighbours differ
                // in two coordinates.
                castleObject.GetTransform().SetLocalPosition({k * kCastleStep, 0, (k % 2) * 3.0f});
                LevelMapCastle& castle = castleObject.AddComponent<LevelMapCastle>();
                castle.normal = &world.CreateGameObject("Normal", &castleObject);
                castle.destroyed = &world.CreateGameObject("Ruins", &castleObject);
                castle.crown = &world.CreateGameObject("Crown", &castleObject);
                Engine::GameObject& number = world.CreateGameObject("Number", &castleObject);
                number.AddComponent<Engine::RectTransform>();
                castle.number = &number.AddComponent<Engine::Label>();
                // One flat list over all kingdoms: castle k of kingdom b has index b *
                // castlesPerBiome + k, so with five castles, castle 3 of kingdom 2 is entry 13.
                map->castles.push_back(&castleObject);
            }
        }
        const Engine::Scene::Injector inject = economy->game.scene.InjectionHook();
        world.FinishBuilding(root, &inject);
    }

    // Goes through the map's own list, not the objects created above, so it also checks that the
    // map found its kingdoms; `at` rejects an index outside it.
    LevelMapBiome& Biome(int b) { return *map->Biomes().at(static_cast<size_t>(b)); }
    LevelMapCastle& Castle(int b, int k) { return *Biome(b).GetCastle(k); }
    /// The castle states of one kingdom as text: 'I' intact, 'R' ruins.
    std::string States(int b) {
        // One letter per castle in index order: with five castles of which the first two have
        // fallen, the text is "RRIII".
        std::string s;
        for (int k = 0; k < castlesPerBiome; ++k) s += Castle(b, k).IsIntact() ? 'I' : 'R';
        return s;
    }
    /// Wins `level` as the game manager reports it; the next level is then the loaded one.
    void Win(int level) {
        // The end is reported while the won level is still the loaded one; only then does the
        // number move on.
        Game().OnLevelEnded(level, 10, true);
        Levels().loadedLevel = level + 1;
    }
    /// Advances the world by `seconds` in 1/60 s frames.
    void Run(float seconds) { World().Run(static_cast<int>(seconds * 60.0f + 0.5f), 1.0f / 60.0f); }
    // World space, so the y value includes the root's drop of 100.
    glm::vec3 CameraPosition() { return map->cam->GetTransform().GetPosition(); }
};

}  // namespace MapTesting
