// Counts the launches of the game: this run's number, 1 for the first.
#pragma once

#include "engine/di/Injectable.h"

namespace Corvane {

namespace Common {
class PersistentStorage;
}

/// Single service of the game scenes; the count is stored under "session" and saved with the store.
class SessionManager : public Engine::Injectable {
public:
    /// Store key of the launch count.
    static constexpr const char* SessionKey = "session";

    void InjectFields(Engine::Injector& in) override;
    /// Reads the stored count (a negative one is reset to 0 with a warning), adds one without wrapping and
    /// writes it back.
    void Inject() override;

    /// The number of this launch.
    int GetCurrentSession() const { return _session; }
    /// True on the first launch.
    bool IsFirstSession() const { return _session < 2; }

private:
    Common::PersistentStorage* _storage = nullptr;
    int _session = 0;
};

}  // namespace Corvane
