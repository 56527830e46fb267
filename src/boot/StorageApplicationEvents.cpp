/*
 * Forwards the application's pause and quit events to the store. The callbacks capture this, so
 * their subscriptions are held in a member of the same object.
 */
#include "boot/StorageApplicationEvents.h"

#include "boot/ApplicationEventsManager.h"
#include "common/storage/PersistentStorage.h"
#include "engine/di/Injector.h"

namespace Corvane {

void StorageApplicationEvents::InjectFields(Engine::Injector& in) {
    in.Get(_storage);
    in.Get(_applicationEvents);
}

void StorageApplicationEvents::Inject() {
    _subscriptions += _applicationEvents->onApplicationPause.Subscribe([this](bool paused) { _storage->OnApplicationPause(paused); });
    _subscriptions += _applicationEvents->onApplicationQuit.Subscribe([this] { _storage->OnApplicationQuit(); });
}

}  // namespace Corvane
