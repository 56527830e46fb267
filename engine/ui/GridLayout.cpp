/*
 * Works out a grid from the parent's width and the cell settings, then writes anchors, sizes and
 * positions into the children's rect transforms. ColumnCount feeds both PreferredSize, which only
 * measures, and ApplyLayout, which places. Both count children through ActiveChildren, whose
 * filter must match the skips in the placement loop, or row centring and measured size drift from
 * what is shown.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "engine/ui/RectTransform.h"

BB_REFLECT(Engine::GridLayout) {
    t.Field("cellSize", &Engine::GridLayout::cellSize);
    t.Field("spacing", &Engine::GridLayout::spacing);
    t.Field("padding", &Engine::GridLayout::padding);
    t.Field("columns", &Engine::GridLayout::columns);
    t.Field("centerRows", &Engine::GridLayout::centerRows);
}

namespace Engine {

namespace {
int ActiveChildren(const GameObject& o) {
    int n = 0;
    for (const auto& c : o.GetChildren()) n += c->ActiveSelf() && c->GetComponent<RectTransform>() != nullptr;
    return n;
}
}  // namespace

int GridLayout::ColumnCount() const {
    if (columns > 0) return columns;
    const RectTransform* rt = GetComponent<RectTransform>();
    const float width = (rt ? rt->Size().x : 0.0f) - padding.x - padding.y;
    // n cells need only n - 1 gaps, so one gap is added to the width first: 860 wide with cells of
    // 200 and spacing of 20 gives 880 / 220 = 4.
    return std::max(1, static_cast<int>(std::floor((width + spacing.x) / (cellSize.x + spacing.x))));
}

glm::vec2 GridLayout::PreferredSize() const {
    const int n = ActiveChildren(GetGameObject());
    const int cols = std::max(1, std::min(ColumnCount(), std::max(n, 1)));
    // Rounds up: 5 children in 3 columns give 7 / 3 = 2 rows, and no children give 0.
    const int rows = (n + cols - 1) / cols;
    return {padding.x + padding.y + cols * cellSize.x + (cols - 1) * spacing.x,
            padding.z + padding.w + rows * cellSize.y + std::max(rows - 1, 0) * spacing.y};
}

void GridLayout::ApplyLayout() {
    RectTransform* self = GetComponent<RectTransform>();
    if (!self) return;
    const int cols = ColumnCount();
    const int n = ActiveChildren(GetGameObject());
    const float rowWidth = std::min(cols, std::max(n, 1)) * cellSize.x + (std::min(cols, std::max(n, 1)) - 1) * spacing.x;
    const float inner = self->Size().x - padding.x - padding.y;
    const float startX = padding.x + (centerRows ? std::max(0.0f, (inner - rowWidth) * 0.5f) : 0.0f);
    int i = 0;
    for (const auto& child : GetGameObject().GetChildren()) {
        if (!child->ActiveSelf()) continue;
        RectTransform* rt = child->GetComponent<RectTransform>();
        if (!rt) continue;
        const int col = i % cols, row = i / cols;
        ++i;
        rt->anchorMin = rt->anchorMax = {0.0f, 1.0f};
        rt->sizeDelta = cellSize;
        // The anchor is the parent's top-left corner, so lower rows have more negative y.
        const glm::vec2 topLeft(startX + col * (cellSize.x + spacing.x), -(padding.z + row * (cellSize.y + spacing.y)));
        // A centred pivot in a 200 by 200 cell moves the point by (100, -100).
        rt->anchoredPosition = topLeft + glm::vec2(rt->pivot.x * cellSize.x, -(1.0f - rt->pivot.y) * cellSize.y);
    }
}

}  // namespace Engine
