#include "boot/SessionManager.h"

#include <limits>

#include "common/storage/PersistentStorage.h"
#include "engine/di/Injector.h"

namespace Corvane {

void SessionManager::InjectFields(Engine::Injector& in) { in.Get(_storage); }

void SessionManager::Inject() {
    // The count saturates: the 2^31st launch and every later one keep the largest number.
    const int stored = _storage->GetIntInRange(SessionKey, 0, 0, std::numeric_limits<int>::max());
    _session = stored == std::numeric_limits<int>::max() ? stored : stored + 1;
    _storage->SetInt(SessionKey, _session);
}

}  // namespace Corvane
