// Roofs that follow the biome's style; the castle root applies the style when it is injected.
#pragma once

namespace Corvane {

struct RoofTopStyle;

/// A roof component restyled per biome.
class IRoofTopDependent {
public:
    virtual ~IRoofTopDependent() = default;
    /// Shows the look of `style`.
    virtual void SetRoofStyle(const RoofTopStyle* style) = 0;
    /// Goes back to the authored look.
    virtual void DisableStyle() = 0;
};

}  // namespace Corvane
