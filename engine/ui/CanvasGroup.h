// Fades, disables or makes touch-transparent a whole branch of the interface at once.
#pragma once

#include "engine/core/Component.h"

namespace Engine {

class GameObject;

/// Group settings for the object and its children; nested groups multiply alpha and combine the flags.
class CanvasGroup : public Component {
public:
    /// Opacity multiplied into every element below.
    float alpha = 1.0f;
    /// False disables every selectable below (buttons stop reacting).
    bool interactable = true;
    /// False lets touches pass through every element below (even one at full opacity); true catches them
    /// even at alpha 0.
    bool blocksRaycasts = true;
    /// Ignores the settings of groups above this one.
    bool ignoreParentGroups = false;

    /// Product of the alphas of every group on `object` and its ancestors.
    static float EffectiveAlpha(const GameObject& object);
    /// False when any group on the way up is not interactable.
    static bool AllowsInteraction(const GameObject& object);
    /// False when any group on the way up lets touches through.
    static bool AllowsRaycasts(const GameObject& object);
};

}  // namespace Engine
