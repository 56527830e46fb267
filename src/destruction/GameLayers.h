// The game's named physics layers, set once at start-up before any scene or template is read.
#pragma once

namespace Corvane {

/// Layer numbers and their names. Files name layers ("Destructible"); code resolves them by name.
struct GameLayers {
    static constexpr int Ground = 8;        ///< terrain and castle foundations
    static constexpr int Destructible = 9;  ///< castle pieces
    static constexpr int Objects = 10;      ///< environment dressing
    static constexpr int Chest = 11;        ///< chests standing in castles

    /// Names the layers (idempotent). Runs at static initialisation too, so tools and tests that read
    /// templates without the boot sequence see the same names.
    static void Register();
};

}  // namespace Corvane
