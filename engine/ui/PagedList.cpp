/*
 * Shows pages side by side by shifting their holder sideways. The shared state is _offset: drags,
 * Update and instant page changes write it, and ApplyLayout turns it into positions, so a change
 * shows only after a layout pass. A drag takes over from a running slide at its current offset. On
 * release, OnEndDrag picks the target page and Update eases the offset towards it.
 */
#include "engine/ui/PagedList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

BB_REFLECT(Engine::PagedList) {
    t.Field("content", &Engine::PagedList::content);
    t.Field("spacing", &Engine::PagedList::spacing);
    t.Field("slideDuration", &Engine::PagedList::slideDuration);
    t.Field("swipeThreshold", &Engine::PagedList::swipeThreshold);
}

namespace Engine {

int PagedList::PageCount() const {
    if (!content) return 0;
    int n = 0;
    // Counts active children even without a rect transform, as the index in ApplyLayout does, so
    // page numbers agree in both.
    for (const auto& c : content->GetGameObject().GetChildren()) n += c->ActiveSelf();
    return n;
}

float PagedList::PageStride() const {
    const RectTransform* rt = GetComponent<RectTransform>();
    return (rt ? rt->Size().x : 0.0f) + spacing;
}

void PagedList::ApplyLayout() {
    if (!content) return;
    const RectTransform* self = GetComponent<RectTransform>();
    const glm::vec2 size = self ? self->Size() : glm::vec2(0.0f);
    content->anchorMin = content->anchorMax = content->pivot = {0.5f, 0.5f};
    content->sizeDelta = size;
    // Page i sits i strides to the right and the holder moves back by the offset: with a stride of
    // 800, an offset of 800 centres page 1.
    content->anchoredPosition = {-_offset, 0.0f};
    int i = 0;
    for (const auto& child : content->GetGameObject().GetChildren()) {
        if (!child->ActiveSelf()) continue;
        if (RectTransform* rt = child->GetComponent<RectTransform>()) {
            rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
            rt->sizeDelta = size;
            rt->anchoredPosition = {i * PageStride(), 0.0f};
        }
        ++i;
    }
}

void PagedList::GoToPage(int index, bool instantly) {
    const int count = PageCount();
    // With no pages the index becomes 0.
    index = std::clamp(index, 0, std::max(count - 1, 0));
    const bool changed = index != _page;
    _page = index;
    if (instantly) {
        _offset = _page * PageStride();
        _moving = false;
    } else {
        // Starts from wherever the content is now, so a new target in mid-slide causes no jump.
        _from = _offset;
        _elapsed = 0.0f;
        _moving = true;
    }
    // Raised last, so listeners already read the new page from CurrentPage; choosing the same page
    // again raises nothing.
    if (changed) onPageChanged.Raise(_page);
}

bool PagedList::NextPage() {
    if (_page + 1 >= PageCount()) return false;
    GoToPage(_page + 1);
    return true;
}

bool PagedList::PrevPage() {
    if (_page <= 0) return false;
    GoToPage(_page - 1);
    return true;
}

void PagedList::Update() {
    if (!_moving || _dragging) return;
    _elapsed += GetWorld().GetTime().unscaledDeltaTime;
    const float t = slideDuration > 0 ? std::min(_elapsed / slideDuration, 1.0f) : 1.0f;
    // Fast at first, then slowing: half the time covers 0.75 of the way.
    const float ease = 1.0f - (1.0f - t) * (1.0f - t);  // quadratic out
    const float target = _page * PageStride();
    _offset = _from + (target - _from) * ease;
    if (t >= 1.0f) {
        _offset = target;
        _moving = false;
    }
}

float PagedList::LocalX(const PointerEventData& e, glm::vec2 screen) const {
    RectTransform* rt = GetComponent<RectTransform>();
    glm::vec2 local(0.0f);
    if (rt) RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, screen, e.eventCamera, local);
    return local.x;
}

void PagedList::OnBeginDrag(PointerEventData& e) {
    _dragging = true;
    _moving = false;
    _dragStartLocal = LocalX(e, e.pressPosition);  // the page stays under the finger from the press on
    _dragStartOffset = _offset;
}

void PagedList::OnDrag(PointerEventData& e) {
    if (!_dragging) return;
    const float maxOffset = std::max(PageCount() - 1, 0) * PageStride();
    // Moving the finger left raises the offset, hence the subtraction. Both ends give way by 0.3
    // of a stride: two pages with a stride of 800 allow -240 to 1040.
    _offset = std::clamp(_dragStartOffset - (LocalX(e, e.position) - _dragStartLocal), -PageStride() * 0.3f, maxOffset + PageStride() * 0.3f);
}

void PagedList::OnEndDrag(PointerEventData&) {
    _dragging = false;
    const float moved = _offset - _page * PageStride();
    int target = _page;
    // With a stride of 800 and a threshold of 0.15, more than 120 units turn the page. A release
    // moves at most one page from _page, and GoToPage clamps the result at the ends.
    if (moved > PageStride() * swipeThreshold) target = _page + 1;
    else if (moved < -PageStride() * swipeThreshold) target = _page - 1;
    GoToPage(target);
    _from = _offset;
    _elapsed = 0.0f;
    _moving = true;
}

}  // namespace Engine
