/*
 * Registers the run-time services of a game scene with the dependency container, from session and
 * views to progression, camera and shooting. The bindings carry no arguments or ids, so a service
 * is found by its class alone. Because they are eager, the order of the lines is also the start-up
 * order, and moving one changes which services already exist when it is built.
 */
#include "boot/installers/CoreSceneInstaller.h"

#include "boosters/PerksManager.h"
#include "boot/SessionManager.h"
#include "cameras/CameraService.h"
#include "common/pools/ComponentCache.h"
#include "common/vibration/VibrationManager.h"
#include "destruction/DestructibleCache.h"
#include "engine/data/Reflection.h"
#include "engine/di/Container.h"
#include "game/GameManager.h"
#include "progression/ChestManager.h"
#include "progression/CurrencyManager.h"
#include "progression/SkinManager.h"
#include "shooting/FrenzyManager.h"
#include "ui/FadeManager.h"
#include "ui/GameCompletedViewManager.h"
#include "ui/GameOverViewManager.h"
#include "ui/hud/HudViews.h"

BB_REFLECT(Corvane::CoreSceneInstaller) { t.Base<Corvane::AssetInstaller>(); }

namespace Corvane {

void CoreSceneInstaller::InstallBindings(Engine::Container& container) {
    container.Bind<SessionManager>().AsSingle().NonLazy();
    container.Bind<Common::ComponentCache>().AsSingle().NonLazy();
    container.Bind<UI::GameCompletedViewManager>().AsSingle().NonLazy();
    container.Bind<UI::GameOverViewManager>().AsSingle().NonLazy();
    container.Bind<UI::PerfectViewManager>().AsSingle().NonLazy();
    container.Bind<UI::FadeManager>().AsSingle().NonLazy();
    container.Bind<GameManager>().AsSingle().NonLazy();
    container.Bind<CurrencyManager>().AsSingle().NonLazy();
    container.Bind<ChestManager>().AsSingle().NonLazy();
    container.Bind<SkinManager>().AsSingle().NonLazy();
    container.Bind<PerksManager>().AsSingle().NonLazy();
    container.Bind<VibrationManager>().AsSingle().NonLazy();
    // The overview position views in CameraMarkers.cpp ask for this service as optional, so they
    // also inject in a context without it.
    container.Bind<CameraService>().AsSingle().NonLazy();
    container.Bind<DestructibleCache>().AsSingle().NonLazy();
    container.Bind<FrenzyManager>().AsSingle().NonLazy();
}

}  // namespace Corvane
