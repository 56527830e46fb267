// Pages side by side that the player flips through by swiping or with next/previous buttons (level pages).
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

class RectTransform;

/// Sits on the visible window; the active children of `content` are the pages, each as wide as the window.
class PagedList : public Component, public LayoutController, public IBeginDragHandler, public IDragHandler,
                  public IEndDragHandler {
public:
    /// Holder of the pages (a child of this object).
    RectTransform* content = nullptr;
    /// Gap between pages.
    float spacing = 0.0f;
    /// Seconds a page change takes (unscaled time, so it works while the game is paused).
    float slideDuration = 0.25f;
    /// Share of the page width a swipe must cover to change page.
    float swipeThreshold = 0.15f;
    /// Raised with the new page index when the page changes.
    Event<int> onPageChanged;

    /// Number of pages.
    int PageCount() const;
    /// Page shown (or being slid to).
    int CurrentPage() const { return _page; }
    /// Slides to the next page; false at the last page.
    bool NextPage();
    /// Slides to the previous page; false at the first page.
    bool PrevPage();
    /// Shows page `index` (clamped), sliding unless `instantly`.
    void GoToPage(int index, bool instantly = false);
    /// True while a slide runs.
    bool IsMoving() const { return _moving; }

    /// Places the children (layout pass).
    void ApplyLayout() override;
    /// Engine hook: per-frame work.
    void Update() override;
    /// Touch handler, called by UISystem.
    void OnBeginDrag(PointerEventData& e) override;
    /// Touch handler, called by UISystem.
    void OnDrag(PointerEventData& e) override;
    /// Touch handler, called by UISystem.
    void OnEndDrag(PointerEventData& e) override;

private:
    float PageStride() const;
    float LocalX(const PointerEventData& e, glm::vec2 screen) const;
    int _page = 0;
    float _offset = 0.0f;      ///< content shift, units (page * stride when settled)
    float _from = 0.0f;
    float _elapsed = 0.0f;
    bool _moving = false;
    bool _dragging = false;
    float _dragStartLocal = 0.0f;
    float _dragStartOffset = 0.0f;
};

}  // namespace Engine
