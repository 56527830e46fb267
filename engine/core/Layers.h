// The 32 named object layers and the masks built from them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

/// A set of layers as a bit mask (bit i = layer i).
struct LayerMask {
    uint32_t bits = 0xFFFFFFFFu;
    /// True when `layer` is in the mask.
    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer) & 1u; }
    /// Every layer.
    static constexpr LayerMask All() { return {0xFFFFFFFFu}; }
    /// No layer.
    static constexpr LayerMask None() { return {0u}; }
    /// Just one layer.
    static constexpr LayerMask Of(int layer) { return {1u << layer}; }
};

/// The project's layer names. Layer 0 is "Default"; the game names the rest at start-up.
class Layers {
public:
    /// Number of layers.
    static constexpr int Count = 32;
    /// Index of a named layer, or -1.
    static int NameToLayer(std::string_view name);
    /// Name of a layer ("" when unnamed).
    static const std::string& LayerToName(int layer);
    /// Names a layer.
    static void SetName(int layer, std::string name);
    /// Mask of the named layers; unknown names are ignored.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace Engine
