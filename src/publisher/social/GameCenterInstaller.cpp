/*
 * Wires the social services into the container. The two definition assets are bound as existing
 * instances, and the services that inject them are bound as singles.
 */
#include "publisher/social/GameCenterInstaller.h"

#include "engine/data/Reflection.h"
#include "engine/di/Container.h"
#include "publisher/social/LocalGameCenterManager.h"
#include "publisher/social/SocialConfigs.h"
#include "publisher/social/SocialManager.h"

BB_REFLECT(Corvane::GameCenter::GameCenterInstaller) {
    using G = Corvane::GameCenter::GameCenterInstaller;
    t.Base<Corvane::AssetInstaller>();
    t.Field("achievementConfig", &G::achievementConfig).Required();
    t.Field("leaderboardConfig", &G::leaderboardConfig).Required();
}

namespace Corvane::GameCenter {

void GameCenterInstaller::InstallBindings(Engine::Container& container) {
    // The container receives raw pointers; ownership stays with the shared pointers in this
    // installer's fields.
    container.Bind<AchievementConfig>().FromInstance(achievementConfig.get());
    container.Bind<LeaderboardConfig>().FromInstance(leaderboardConfig.get());
    container.Bind<GameCenterManager>().To<LocalGameCenterManager>().AsSingle().NonLazy();
    // NonLazy because the work of this service begins with the subscription made in its Inject,
    // not with a call from elsewhere.
    container.Bind<SocialManager>().AsSingle().NonLazy();
}

}  // namespace Corvane::GameCenter
