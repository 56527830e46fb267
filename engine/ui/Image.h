// A sprite from an atlas: plain, 9-sliced (panels, buttons) or partly filled (progress bars, radial timers).
#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace Engine {

struct Sprite;
class SpriteAtlas;

/// How the sprite covers the rectangle.
enum class ImageType {
    Simple,  ///< stretched over the rectangle
    Sliced,  ///< corners kept at their size, edges and middle stretched (the sprite's 9-slice border)
    Filled,  ///< only `fillAmount` of it shown, by `fillMethod`
};
/// How a filled image grows.
enum class FillMethod { Horizontal, Vertical, Radial360 };

/// An image element.
class Image : public Graphic {
public:
    /// Sprite name in the atlas ("" draws a plain coloured rectangle).
    std::string sprite;
    /// Atlas asset path ("" = the interface atlas, ui/atlas).
    std::string atlas;
    /// How the sprite covers the rectangle ("imageType" in files).
    ImageType type = ImageType::Simple;
    /// Fill direction for Filled images.
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Fill start: horizontal 0 left / 1 right; vertical 0 bottom / 1 top; radial 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    /// Radial fills run clockwise.
    bool fillClockwise = true;
    /// Part shown, 0..1.
    float fillAmount = 1.0f;
    /// Keeps the sprite's proportions inside the rectangle (Simple and Filled).
    bool preserveAspect = false;
    /// Divides the 9-slice border size (2 draws corners at half size).
    float pixelsPerUnitMultiplier = 1.0f;

    /// The sprite drawn (the placeholder for unknown names, logged once), or nullptr for no sprite.
    const Sprite* ResolvedSprite() const;
    /// Sets the sprite by name.
    void SetSprite(const std::string& name) { sprite = name; }
    /// The sprite's pixel size (or the rect size without a sprite), for "set native size".
    glm::vec2 NativeSize() const;

    /// Emits this element's quads.
    void PopulateMesh(UIMesh& mesh, const Rect& rect, float pixelsPerUnit) override;
};

}  // namespace Engine
