/*
 * Passes fade and prompt requests on to the registered view, moving the callbacks into it; without
 * a view the request is dropped and its callbacks never run.
 */
#include "ui/FadeManager.h"

#include "ui/FadeView.h"

namespace Corvane::UI {

void FadeManager::FadeOutIn(std::function<void()> fadeOutCallback, std::function<void()> fadeInCallback, float alpha,
                            float time) {
    if (view) view->FadeOutIn(std::move(fadeOutCallback), std::move(fadeInCallback), alpha, time);
}

void FadeManager::WaitForTap(std::function<void()> callback, const std::string& text, float alpha, float time) {
    if (view) view->WaitForTap(std::move(callback), text, alpha, time);
}

}  // namespace Corvane::UI
