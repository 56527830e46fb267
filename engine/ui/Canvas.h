// The root of an interface: where its elements are drawn (over the screen, in front of a camera, or in the 3D
// world), its pixel scale and its draw order among other canvases.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Engine {

class Camera;
class RectTransform;

/// Where a canvas draws.
enum class RenderMode {
    ScreenSpaceOverlay,  ///< over everything; canvas world space is screen pixels
    ScreenSpaceCamera,   ///< on a plane in front of `worldCamera`, filling its view
    WorldSpace,          ///< a rectangle placed in the scene like any object
};

/// A canvas component. A canvas below another canvas draws as part of it.
class Canvas : public Component {
public:
    /// Where it draws.
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    /// The camera of ScreenSpaceCamera canvases (and the event camera of world canvases); none = overlay.
    Camera* worldCamera = nullptr;
    /// Distance of a ScreenSpaceCamera canvas in front of its camera.
    float planeDistance = 100.0f;
    /// Order among canvases of the same kind: higher draws later (on top).
    int sortingOrder = 0;
    /// Canvas units to pixels (set by a CanvasScaler).
    float scaleFactor = 1.0f;
    /// Raster density of text on world canvases (pixels per canvas unit).
    float worldPixelsPerUnit = 2.0f;
    /// World canvases: hidden behind nearer scene geometry; false draws them over the scene (labels, markers).
    bool depthTest = true;

    /// True when no ancestor has a canvas.
    bool IsRootCanvas() const;
    /// The outermost canvas this one belongs to.
    Canvas* RootCanvas();
    /// The camera events and conversions go through: nullptr for overlay (screen pixels are world space).
    Camera* EventCamera() const;
    /// The effective mode (a camera canvas without a camera behaves as an overlay).
    RenderMode EffectiveMode() const;
    /// Pixels per canvas unit on the target (text raster density).
    float PixelsPerUnit() const;
    /// The canvas's rect transform.
    RectTransform& Rect();
    /// Sizes and places a root screen canvas for the current screen (the layout pass calls it every frame).
    void UpdateRootLayout();
    /// Draw order key among root canvases: overlays above camera canvases above world canvases.
    double SortKey() const;

    /// Active canvases of every world.
    static const std::vector<Canvas*>& All();

    /// Engine hook: completes the object when it wakes.
    void Awake() override;
    /// Engine hook: starts taking part (registers, shows its state).
    void OnEnable() override;
    /// Engine hook: stops taking part (unregisters, drops presses and edits).
    void OnDisable() override;

private:
    int _slot = -1;
};

}  // namespace Engine
