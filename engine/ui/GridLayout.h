// Arranges the active children of an object in a grid of equal cells (level cards, skin cards), row by row
// from the top-left.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/ui/LayoutController.h"

namespace Engine {

/// A grid of cells.
class GridLayout : public Component, public LayoutController {
public:
    /// Size of every cell.
    glm::vec2 cellSize{200.0f, 200.0f};
    /// Gap between cells (x between columns, y between rows).
    glm::vec2 spacing{20.0f, 20.0f};
    /// Inner margins: left, right, top, bottom.
    glm::vec4 padding{0.0f};
    /// Columns per row; 0 fits as many as the width allows.
    int columns = 0;
    /// Centres the rows horizontally instead of starting at the left.
    bool centerRows = false;

    /// Columns the grid uses for its current width.
    int ColumnCount() const;
    /// Size the children need (for fitting the parent or a scroll content).
    glm::vec2 PreferredSize() const;
    /// Places the children (layout pass).
    void ApplyLayout() override;
};

}  // namespace Engine
