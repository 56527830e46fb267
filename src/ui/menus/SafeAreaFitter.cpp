/*
 * Turns safe-area fractions into a stretched rectangle's size and offset. Insets reported by the
 * platform come first, then the tall-phone rule, then none.
 */
#include "ui/menus/SafeAreaFitter.h"

#include "engine/data/Reflection.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

BB_REFLECT(Corvane::UI::SafeAreaFitter) { t.Field("m_FullScreen", &Corvane::UI::SafeAreaFitter::m_FullScreen); }

namespace Corvane::UI {

SafeInsets SafeAreaFitter::InsetsFor(int width, int height) {
    const SafeInsets& p = s_platform;
    if (p.top > 0.0f || p.bottom > 0.0f || p.left > 0.0f || p.right > 0.0f) return p;
    // The width test avoids dividing by zero. A 1080 x 2400 screen has ratio 2.22 and gets the
    // tall insets; a ratio of exactly 2 does not.
    if (width > 0 && static_cast<float>(height) / static_cast<float>(width) > kTallAspect) return kTallPhoneInsets;
    return {};
}

void SafeAreaFitter::Apply() {
    auto* rect = GetComponent<Engine::RectTransform>();
    Engine::RectTransform* parent = rect ? rect->ParentRect() : nullptr;
    if (!parent) return;
    const glm::vec2 full = parent->Size();
    const SafeInsets in = InsetsFor(Engine::Screen::Width(), Engine::Screen::Height());
    const float top = in.top * full.y, bottom = in.bottom * full.y, left = in.left * full.x, right = in.right * full.x;
    // With stretched anchors the size is relative to the parent. For a height of 2000, insets of
    // 80 and 50 give a size of -130 and an offset of -15.
    const glm::vec2 size(-(left + right), -(top + bottom));
    const glm::vec2 offset((left - right) * 0.5f, (bottom - top) * 0.5f);
    if (rect->anchorMin != glm::vec2(0.0f) || rect->anchorMax != glm::vec2(1.0f) || rect->sizeDelta != size ||
        rect->anchoredPosition != offset) {
        rect->anchorMin = glm::vec2(0.0f);
        rect->anchorMax = glm::vec2(1.0f);
        rect->pivot = glm::vec2(0.5f);
        rect->sizeDelta = size;
        rect->SetAnchoredPosition(offset);
    }
    for (Engine::RectTransform* child : m_FullScreen) {
        if (!child) continue;
        child->anchorMin = glm::vec2(0.0f);
        child->anchorMax = glm::vec2(1.0f);
        child->pivot = glm::vec2(0.5f);
        // The opposite signs cancel this rectangle's own insets, which works for its direct
        // children.
        child->sizeDelta = -size;
        child->SetAnchoredPosition(-offset);
    }
}

}  // namespace Corvane::UI
