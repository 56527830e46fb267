/*
 * Refits the panel's height to its grid at start and on each late update, leaving the width alone.
 */
#include "ui/menus/PanelFitter.h"

#include "engine/data/Reflection.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectTransform.h"

BB_REFLECT(Corvane::UI::PanelFitter) {
    t.Field("rows", &Corvane::UI::PanelFitter::rows).Field("margin", &Corvane::UI::PanelFitter::margin);
}

namespace Corvane::UI {

void PanelFitter::Fit() {
    auto* rect = GetComponent<Engine::RectTransform>();
    if (!rect || !rows) return;
    const float height = margin + rows->PreferredSize().y;
    // Written only when it differs; a margin of 120 and rows needing 300 give 420.
    if (rect->sizeDelta.y != height) rect->SetSizeDelta({rect->sizeDelta.x, height});
}

}  // namespace Corvane::UI
