// Facts about this build that the publisher services report: the market it is made for.
#pragma once

#include <string>

namespace Corvane {

/// The build's market, chosen at configure time (`-DBB_MARKET=global|china`).
struct PublisherBuildSettings {
    /// "global" or "china".
    std::string market = BB_MARKET;
    /// True for the build made for the Chinese market.
    bool IsChinaApp() const { return market == "china"; }
};

}  // namespace Corvane
