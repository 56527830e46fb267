// How many idle copies of each template the pools hold from the start of a scene.
#pragma once

#include <memory>
#include <vector>

#include "engine/data/Template.h"

namespace Corvane::Common {

/// One template and its idle-copy count.
struct Prewarm {
    /// Authored as "template".
    std::shared_ptr<Engine::Template> tmpl;
    int count = 0;
};

/// Configuration asset: the prewarm records, in order.
struct PrewarmConfig {
    std::vector<Prewarm> list;
};

/// Configuration asset bound by PrewarmAssetsInstaller: one PrewarmConfig.
struct PrewarmMapConfig {
    std::shared_ptr<PrewarmConfig> config;
};

}  // namespace Corvane::Common
