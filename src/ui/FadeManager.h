// Service in front of the full-screen fade view: cover-and-uncover fades and tap-to-continue prompts.
#pragma once

#include <functional>
#include <string>

#include "engine/di/Injectable.h"

namespace Corvane::UI {

class FadeView;

/// Forwards to the registered FadeView; does nothing until a view has registered.
class FadeManager : public Engine::Injectable {
public:
    /// The full-screen view (registers itself when created).
    FadeView* view = nullptr;

    /// Covers the screen (black at `alpha`) over `time`, runs `fadeOutCallback`, uncovers, runs `fadeInCallback`.
    void FadeOutIn(std::function<void()> fadeOutCallback, std::function<void()> fadeInCallback, float alpha,
                   float time);
    /// Shows `text` over a black overlay at `alpha` until a tap; `callback` runs once the prompt has faded.
    void WaitForTap(std::function<void()> callback, const std::string& text, float alpha, float time);
    /// Stores the view.
    void InitView(FadeView* fadeView) { view = fadeView; }
};

}  // namespace Corvane::UI
