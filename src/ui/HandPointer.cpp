/*
 * Bobs the hand with one endless tween, created on the first StartPointing and then paused and
 * resumed by the other calls until OnDestroy kills it.
 */
#include "ui/HandPointer.h"

#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

BB_REFLECT(Corvane::UI::HandPointer) {
    t.Field("distance", &Corvane::UI::HandPointer::distance).Field("period", &Corvane::UI::HandPointer::period);
}

namespace Corvane::UI {

void HandPointer::StartPointing() {
    GetGameObject().SetActive(true);
    _pointing = true;
    // Resuming keeps the original range; a new tween would read its start from wherever the last
    // pause left the hand.
    if (_bob.IsActive()) {
        _bob.Play();
        return;
    }
    auto* rect = GetComponent<Engine::RectTransform>();
    if (!rect) return;
    // With y at 100 and a distance of 30, the hand swings between 100 and 70, taking `period`
    // seconds each way.
    const glm::vec2 start = rect->anchoredPosition;
    _bob = Engine::TweenManager::Of(GetWorld())
               .To([rect] { return rect->anchoredPosition.y; },
                   [rect](float y) { rect->anchoredPosition.y = y; }, start.y - distance, period)
               .SetEase(Engine::Ease::InOutSine)
               .SetLoops(-1, Engine::LoopType::Yoyo)
               .SetLink(*this);
}

void HandPointer::StopPointing() {
    _pointing = false;
    _bob.Pause();
    GetGameObject().SetActive(false);
}

void HandPointer::Pause() {
    _pointing = false;
    _bob.Pause();
}

void HandPointer::OnDestroy() { _bob.Kill(); }

}  // namespace Corvane::UI
