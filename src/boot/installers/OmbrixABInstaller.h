// Bindings of the tuning: the configuration assets, the run-time switches and the A/B manager.
#pragma once

#include <memory>

#include "boot/installers/AssetInstaller.h"

namespace Corvane {

class GameConfig;
struct OmbrixABConfigMap;
struct TestLevelConfig;

/// Shared by every scene (project context).
class OmbrixABInstaller : public AssetInstaller {
public:
    /// Bound only in test set-ups: the single level to play.
    std::shared_ptr<TestLevelConfig> testConfig;
    /// The editor's configuration (services take theirs from OmbrixABManager instead).
    std::shared_ptr<GameConfig> editorConfig;
    /// The configurations offered; must hold "default".
    std::shared_ptr<OmbrixABConfigMap> configMap;

    void InstallBindings(Engine::Container& container) override;
};

}  // namespace Corvane
