// The service through which the game reaches the game-over screen.
#pragma once

#include <functional>

#include "engine/di/Injectable.h"

namespace Corvane::UI {

class GameOverView;

/// Single service; the view registers itself when it is created.
class GameOverViewManager : public Engine::Injectable {
public:
    /// The registered view, or null.
    GameOverView* view = nullptr;

    /// Stores the view.
    void InitView(GameOverView* gameOverView) { view = gameOverView; }
    /// Opens the view for a lost level; `callback(watched)` reports the revive decision.
    void Show(std::function<void(bool)> callback, int destructionScore, bool reviveUsed);
    /// Closes the view.
    void Close();
};

}  // namespace Corvane::UI
