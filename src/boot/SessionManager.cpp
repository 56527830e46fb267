#include "boot/SessionManager.h"

#include "common/storage/PersistentStorage.h"
#include "engine/di/Injector.h"

namespace Corvane {

void SessionManager::InjectFields(Engine::Injector& in) { in.Get(_storage); }

void SessionManager::Inject() {
    _session = _storage->GetInt(SessionKey, 0) + 1;
    _storage->SetInt(SessionKey, _session);
}

}  // namespace Corvane
