// The game services a benchmark castle needs to break as in play, bound in one container.
#pragma once

#include "common/pools/ComponentCache.h"
#include "common/storage/PersistentStorage.h"
#include "common/update/UpdateManager.h"
#include "destruction/DestructibleCache.h"
#include "engine/di/Container.h"
#include "game/OmbrixABManager.h"

namespace Bench {

/// Binds storage, the A/B manager over `map`, the component cache, `updates` and the destructible cache.
inline void BindCastleServices(Engine::Container& container, Corvane::OmbrixABConfigMap& map,
                               Corvane::Common::UpdateManager* updates) {
    container.Bind<Corvane::Common::PersistentStorage>().AsSingle();
    container.Bind<Corvane::OmbrixABConfigMap>().FromInstance(&map);
    container.Bind<Corvane::OmbrixABManager>().AsSingle();
    container.Bind<Corvane::Common::ComponentCache>().AsSingle();
    container.Bind<Corvane::Common::UpdateManager>().FromInstance(updates);
    container.Bind<Corvane::DestructibleCache>().AsSingle();
}

}  // namespace Bench
