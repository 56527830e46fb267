// The publisher SDK as the game sees it: the calls the game makes of the outside service.
#pragma once

#include <string>

namespace Corvane {

/// Boundary to the publisher's SDK. The local provider and the calls of ads, analytics and cross-promotion
/// are added by their owners; this is the one place the game reaches the SDK through.
class OmbrixSdk {
public:
    virtual ~OmbrixSdk() = default;
    /// The A/B cohort the SDK assigns to this player ("" when it has none).
    virtual std::string GetPlayerCohort() = 0;
};

}  // namespace Corvane
