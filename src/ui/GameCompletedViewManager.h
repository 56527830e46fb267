// The service through which the game reaches the level-completion screen, whichever view serves it.
#pragma once

#include <functional>

#include "engine/di/Injectable.h"

namespace Engine {
class Button;
}

namespace Corvane::UI {

/// A completion screen. `callback(watched)` tells the game whether a rewarded video was watched.
class IGameCompletedView {
public:
    virtual ~IGameCompletedView() = default;
    /// Shows the screen for a won `level` with `stars`.
    virtual void Open(std::function<void(bool)> callback, int level, bool revive, int stars) = 0;
    /// Takes the screen away.
    virtual void Closed() = 0;
    /// True while the screen is open.
    virtual bool IsShown() = 0;
    /// The control that continues to the next level.
    virtual Engine::Button* ContinueButton() = 0;
};

/// Single service; the view registers itself when it is created.
class GameCompletedViewManager : public Engine::Injectable {
public:
    /// The registered view, or null.
    IGameCompletedView* view = nullptr;

    /// Stores the view.
    void InitView(IGameCompletedView* completedView) { view = completedView; }
    /// Opens the view when one is registered.
    void Show(std::function<void(bool)> callback, int level, bool revive, int stars) {
        if (view) view->Open(std::move(callback), level, revive, stars);
    }
    /// Closes the view when one is registered.
    void Close() {
        if (view) view->Closed();
    }
};

}  // namespace Corvane::UI
