// The three state machines of play: the game, the round inside a level, and the open in-level overlay.
#pragma once

#include "engine/data/FieldCodec.h"

namespace Corvane {

/// Menu before a level starts, Gameplay while it is played, GameOver once it is completed or given up.
enum class GameState { Menu = 0, Gameplay = 1, GameOver = 2 };
/// Aiming, a shot in flight and the castle settling, or waiting for a revive decision.
enum class RoundState { Aiming = 0, Simulation = 1, Revive = 2 };
/// Which in-level overlay is open.
enum class MenuState { None = 0, ChoosePowerUp = 1, SkipVideo = 2 };

}  // namespace Corvane

BB_ENUM(Corvane::GameState, Menu, Gameplay, GameOver);
BB_ENUM(Corvane::RoundState, Aiming, Simulation, Revive);
BB_ENUM(Corvane::MenuState, None, ChoosePowerUp, SkipVideo);
