// A level's cannonball budget and the shot counts that still earn two and three stars.
#pragma once

namespace Corvane {

/// Cannonballs for a level (`star1`) and the most shots that earn two (`star2`) and three (`star3`) stars.
struct CannonballsCount {
    int star1 = 0;
    int star2 = 0;
    int star3 = 0;
};

}  // namespace Corvane
