/*
 * Maps the 32 layer indices to names in one shared table and turns names into indices or masks by
 * linear search.
 */
#include "engine/core/Layers.h"

#include <array>

namespace Engine {
namespace {
std::array<std::string, Layers::Count>& Names() {
    // Built on first use, so calls from other static initialisers find it ready.
    static std::array<std::string, Layers::Count> names = [] {
        std::array<std::string, Layers::Count> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

int Layers::NameToLayer(std::string_view name) {
    // With duplicate names the lowest index wins; an empty name never matches an unnamed slot.
    for (int i = 0; i < Count; ++i)
        if (!name.empty() && Names()[i] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string empty;
    return layer >= 0 && layer < Count ? Names()[layer] : empty;
}

void Layers::SetName(int layer, std::string name) {
    if (layer >= 0 && layer < Count) Names()[layer] = std::move(name);
}

LayerMask Layers::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask = LayerMask::None();
    // "Water" and "UI" at their default slots 4 and 5 give bits 0x30.
    for (std::string_view n : names)
        if (int l = NameToLayer(n); l >= 0) mask.bits |= 1u << l;
    return mask;
}

}  // namespace Engine
