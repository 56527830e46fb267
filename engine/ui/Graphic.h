// Base of every drawn interface element: colour, material, touch target flag and the mesh it emits.
#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIMesh.h"

namespace Engine {

class Canvas;
class Material;

/// A drawable element of a canvas. Elements draw in hierarchy order: later siblings over earlier ones.
class Graphic : public Component {
public:
    /// Colour multiplied into the element's texture.
    glm::vec4 color{1.0f};
    /// Whether the element catches touches inside its rectangle.
    bool raycastTarget = true;
    /// Material: "" (the standard one), "grayscale", or a material asset path ("materials/UIGlow").
    std::string material;

    /// The material it draws with (an override set by SetMaterial wins over the `material` field).
    std::shared_ptr<Material> GetMaterial() const;
    /// Overrides the material (nullptr returns to the `material` field).
    void SetMaterial(std::shared_ptr<Material> m) { _materialOverride = std::move(m); }
    /// Multiplier set by selectables for their state (normal, pressed, disabled); not authored.
    glm::vec4 tint{1.0f};
    /// Appends the element's geometry for `rect`, in local units; `pixelsPerUnit` is the canvas density.
    virtual void PopulateMesh(UIMesh& mesh, const Rect& rect, float pixelsPerUnit) = 0;
    /// True when a touch at `localPoint` (in the rect transform's space) hits the element.
    virtual bool HitTest(glm::vec2 localPoint) const;
    /// The element's rect transform.
    RectTransform& GetRectTransform() const;
    /// The canvas the element draws on (nearest in the parents), or nullptr.
    Canvas* GetCanvas() const;
    /// colour * tint, the colour actually drawn before group alpha.
    glm::vec4 DrawColor() const { return color * tint; }

    /// The standard interface material (sprite shader: texture * colour, alpha blended).
    static std::shared_ptr<Material> DefaultMaterial();
    /// The shared grayscale material (disabled looks).
    static std::shared_ptr<Material> GrayscaleMaterial();

    /// Engine hook: completes the object when it wakes.
    void Awake() override;

private:
    std::shared_ptr<Material> _materialOverride;
    mutable std::string _loadedName;
    mutable std::shared_ptr<Material> _loaded;
};

}  // namespace Engine
