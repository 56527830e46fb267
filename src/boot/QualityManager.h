// Shadow quality from the configuration, kept across quality-level changes.
#pragma once

#include <memory>

#include "engine/di/Injectable.h"

namespace Corvane {

class GameConfig;
class OmbrixABManager;

/// Single service: hard shadows when the configuration's `shadows` is on, none otherwise.
class QualityManager : public Engine::Injectable {
public:
    void InjectFields(Engine::Injector& in) override;
    /// Applies the configured shadows.
    void Inject() override;

    /// Sets the engine's shadow quality from the current configuration.
    void SetupShadows();
    /// Sets the engine's quality level, then the configured shadows again (a level resets them).
    void SetQualityLevel(int level);

private:
    OmbrixABManager* _abManager = nullptr;
    std::shared_ptr<GameConfig> _config;
};

}  // namespace Corvane
