// An invisible element that still catches touches (full-screen tap catchers, enlarged hit areas).
#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

/// Draws nothing; hit-tests its rectangle like any element.
class TouchArea : public Graphic {
public:
    /// Emits this element's quads.
    void PopulateMesh(UIMesh&, const Rect&, float) override {}
};

}  // namespace Engine
