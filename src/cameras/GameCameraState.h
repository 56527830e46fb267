// Which moment of play the camera shows.
#pragma once

#include <cstdint>

#include "engine/data/FieldCodec.h"

namespace Corvane {

/// The camera state; each state has one rig that shows it (32-bit values, stable in files).
enum class GameCameraState : int32_t {
    Aim = 0,       ///< behind the cannon, looking at the castle
    Shoot = 1,     ///< riding behind the flying cannonball
    Crash = 2,     ///< high and back from the impact, looking at it
    Overview = 3,  ///< the level's overview of the castle
    Frenzy = 4,    ///< over a volley, looking at its hits
    Laser = 5,     ///< while a laser burns
    None = 6,      ///< before the first state
};

}  // namespace Corvane

/// States are authored by name ("Crash") or by value.
BB_ENUM(Corvane::GameCameraState, Aim, Shoot, Crash, Overview, Frenzy, Laser, None);
