// Whether this is a build made for the publisher's own testing.
#pragma once

#include "engine/di/Injectable.h"

namespace Corvane {

/// Single service of the game scenes. Shipped and local builds are never the publisher's test build.
class OmbrixTestBuildManager : public Engine::Injectable {
public:
    /// Always false.
    bool IsOmbrixBuild() const { return false; }
};

}  // namespace Corvane
