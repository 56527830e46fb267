// Flat list of live components of one kind, with O(1) removal, so the renderer walks arrays, not trees.
#pragma once

#include <vector>

namespace Engine {

/// Components add themselves on enable and remove themselves on disable; order is not kept.
template <class T>
class Registry {
public:
    /// Adds `item` (no-op when present); `slot` is the item's own index field.
    static void Add(T* item, int& slot) {
        if (slot >= 0) return;
        slot = static_cast<int>(Items().size());
        Items().push_back(item);
        Slots().push_back(&slot);
    }
    /// Removes `item` by swapping the last one into its place.
    static void Remove(int& slot) {
        if (slot < 0) return;
        auto& items = Items();
        auto& slots = Slots();
        const int last = static_cast<int>(items.size()) - 1;
        items[slot] = items[last];
        slots[slot] = slots[last];
        *slots[slot] = slot;
        items.pop_back();
        slots.pop_back();
        slot = -1;
    }
    /// Every registered item.
    static std::vector<T*>& Items() {
        static std::vector<T*> items;
        return items;
    }

private:
    static std::vector<int*>& Slots() {
        static std::vector<int*> slots;
        return slots;
    }
};

}  // namespace Engine
