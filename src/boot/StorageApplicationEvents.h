// Saves the persistent store when the application goes to the background and when it quits.
#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"

namespace Corvane {

class ApplicationEventsManager;
namespace Common {
class PersistentStorage;
}

/// Built by the boot installer right after the store. It owns the store's subscriptions to the application
/// events and is destroyed before the store, so neither side can outlive the link.
class StorageApplicationEvents : public Engine::Injectable {
public:
    void InjectFields(Engine::Injector& in) override;
    void Inject() override;

private:
    Common::PersistentStorage* _storage = nullptr;
    ApplicationEventsManager* _applicationEvents = nullptr;
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Corvane
