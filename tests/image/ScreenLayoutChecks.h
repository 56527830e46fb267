// Checks of a screen of the real game drawn offscreen: controls on screen and apart, labels whole and
// translated, and elements actually drawn. Shared by the image tests of the game's screens.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace ScreenChecks {

/// A rectangle in screen pixels.
struct PixelRect {
    glm::vec2 lo, hi;
    bool Overlaps(const PixelRect& o) const { return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y; }
    bool Inside(const PixelRect& o, float slack = 1.0f) const {
        return lo.x >= o.lo.x - slack && lo.y >= o.lo.y - slack && hi.x <= o.hi.x + slack && hi.y <= o.hi.y + slack;
    }
};

/// The screen's rectangle.
inline PixelRect ScreenBounds() {
    return {{0.0f, 0.0f}, {static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height())}};
}

/// The element's rectangle; overlay canvases have world units of pixels.
inline PixelRect PixelsOf(const Engine::Component& c) {
    glm::vec3 corners[4];
    c.GetComponent<Engine::RectTransform>()->GetWorldCorners(corners);
    return {glm::vec2(corners[0]), glm::vec2(corners[2])};
}

/// True when the element is active and every canvas group above it is visible and takes touches.
inline bool Shown(const Engine::Component& c) {
    if (!c.GetGameObject().ActiveInHierarchy()) return false;
    for (const Engine::GameObject* go = &c.GetGameObject(); go; go = go->GetParent())
        if (const auto* group = go->GetComponent<Engine::CanvasGroup>(); group && (group->alpha <= 0.0f || !group->blocksRaycasts))
            return false;
    return true;
}

/// The shown controls (buttons, text fields, sliders, toggles) below the roots.
inline std::vector<Engine::Selectable*> ShownControls(const std::vector<Engine::GameObject*>& roots) {
    std::vector<Engine::Selectable*> all, shown;
    for (Engine::GameObject* root : roots)
        if (root) root->GetComponentsInChildren(all, false);
    for (Engine::Selectable* b : all)
        if (Shown(*b)) shown.push_back(b);
    return shown;
}

inline bool IsAncestor(const Engine::GameObject& a, const Engine::GameObject& b) {
    for (const Engine::GameObject* go = b.GetParent(); go; go = go->GetParent())
        if (go == &a) return true;
    return false;
}

/// Every control lies on screen and no two of them overlap (a control inside another is part of it).
inline void ExpectControlsApartAndOnScreen(const std::vector<Engine::Selectable*>& buttons, const std::string& what) {
    const PixelRect screen = ScreenBounds();
    for (Engine::Selectable* b : buttons)
        EXPECT_TRUE(PixelsOf(*b).Inside(screen)) << what << ": " << b->GetGameObject().GetName() << " leaves the screen";
    for (size_t i = 0; i < buttons.size(); ++i)
        for (size_t j = i + 1; j < buttons.size(); ++j) {
            const Engine::GameObject &a = buttons[i]->GetGameObject(), &b = buttons[j]->GetGameObject();
            if (IsAncestor(a, b) || IsAncestor(b, a)) continue;
            EXPECT_FALSE(PixelsOf(*buttons[i]).Overlaps(PixelsOf(*buttons[j])))
                << what << ": " << a.GetName() << " overlaps " << b.GetName();
        }
}

/// Every shown label below `root` has drawn all its characters and icons, shows no text code and is on screen.
/// Returns how many labels were shown.
inline int ExpectLabelsWhole(Engine::GameObject& root, const std::string& what) {
    std::vector<Engine::Label*> labels;
    root.GetComponentsInChildren(labels, false);
    int shown = 0;
    for (Engine::Label* label : labels) {
        if (label->text.empty() || !Shown(*label)) continue;
        ++shown;
        const Engine::TextLayout& layout = label->GetLayout();
        EXPECT_TRUE(layout.missing.empty()) << what << ": " << label->text;
        EXPECT_TRUE(layout.missingSprites.empty()) << what << ": " << label->text;
        EXPECT_EQ(label->text.find("LOC_"), std::string::npos) << what << ": " << label->text;
        EXPECT_TRUE(PixelsOf(*label).Inside(ScreenBounds())) << what << ": '" << label->text << "' is cut off at the screen's edge";
    }
    return shown;
}

/// The share of the rectangle's pixels that differ between two RGBA captures of the screen.
inline float ChangedShare(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after, const PixelRect& r) {
    const int w = Engine::Screen::Width(), h = Engine::Screen::Height();
    int changed = 0, total = 0;
    for (int y = std::max(0, static_cast<int>(r.lo.y)); y < std::min(h, static_cast<int>(r.hi.y)); ++y)
        for (int x = std::max(0, static_cast<int>(r.lo.x)); x < std::min(w, static_cast<int>(r.hi.x)); ++x, ++total) {
            const size_t i = (static_cast<size_t>(y) * w + x) * 4;
            changed += std::abs(before[i] - after[i]) + std::abs(before[i + 1] - after[i + 1]) +
                           std::abs(before[i + 2] - after[i + 2]) > 40;
        }
    return total ? static_cast<float>(changed) / static_cast<float>(total) : 0.0f;
}

}  // namespace ScreenChecks
