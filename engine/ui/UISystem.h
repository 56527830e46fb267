// The interface's per-frame work: layout of every canvas, touch routing to elements, and drawing.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Event.h"
#include "engine/core/System.h"
#include "engine/platform/Input.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

class Camera;
class Canvas;
class Graphic;
class RectTransform;
class UIRenderer;
class World;

/// An element under a screen point.
struct UIRaycastHit {
    Graphic* graphic = nullptr;         ///< the element
    Canvas* canvas = nullptr;           ///< its root canvas
    const Camera* eventCamera = nullptr;///< camera for conversions (nullptr for overlays)
};

/// One element to draw, with what its ancestors contribute.
struct UIDrawItem {
    Graphic* graphic = nullptr;  ///< the element
    float alpha = 1.0f;          ///< product of canvas-group alphas above it
    int clip = -1;               ///< index into the clip list (-1: unclipped)
};

/// World system for canvases. Canvases install it when they wake; it runs after input is read and after the
/// 3D cameras have drawn.
class UISystem : public System {
public:
    /// Creates it.
    UISystem();
    /// Releases what it owns.
    ~UISystem() override;

    /// The world's interface system, added when missing.
    static UISystem& Install(World& world);
    /// The world's interface system, or nullptr.
    static UISystem* Find(const World& world);

    /// After the renderer (draws over the 3D frame) and after input polling.
    int Priority() const override { return 1100; }
    /// Lays canvases out and routes this frame's touches.
    void BeginFrame(World& world) override;
    /// Lays canvases out again after game code moved things.
    void AfterLateUpdate(World& world) override;
    /// Draws overlay canvases.
    void Render(World& world) override;

    /// Sizes root canvases for the screen and reconciles every rect transform with its Transform.
    void Layout(World& world);
    /// Elements under `screen`, top-most first; only those that catch touches (raycast targets whose canvas
    /// groups block raycasts), clipped by masks.
    std::vector<UIRaycastHit> RaycastAll(World& world, glm::vec2 screen);
    /// Root canvases of `world` in draw order (bottom first).
    std::vector<Canvas*> RootCanvases(const World& world) const;
    /// Elements of a root canvas in draw order, with group alpha and clip index; `clips` gets the masks.
    static void CollectDrawItems(Canvas& root, std::vector<UIDrawItem>& items, std::vector<RectTransform*>& clips);

    /// True when the touch with this finger id began on an interface element (the game ignores it).
    bool WasTouchTaken(int fingerId) const;
    /// Touches no element took, every phase: the game's own input reads these.
    Event<const Touch&> onUntakenTouch;
    /// Points that belong to another layer above the interface (the developer GUI) and must not reach it.
    void SetPointerFilter(std::function<bool(glm::vec2)> filter) { _filter = std::move(filter); }

    /// Object with keyboard focus (a text field being edited), or nullptr.
    GameObject* GetSelected() const;
    /// Gives keyboard focus to `object` (nullptr clears it).
    void SetSelected(GameObject* object);

    /// Draws one root canvas with the current GL target; `camera` null means overlay pixels.
    void DrawCanvas(Canvas& root, const Camera* camera, glm::vec4 viewport, bool depthTest);

private:
    struct Pointer {
        PointerEventData data;
        bool taken = false;
    };
    void ProcessTouches(World& world);
    void OnCameraRendered(World& world, Camera& camera);
    std::vector<Pointer> _pointers;
    std::function<bool(glm::vec2)> _filter;
    Ref<GameObject> _selected;
    std::unique_ptr<UIRenderer> _renderer;
    Subscription _afterCamera;
};

}  // namespace Engine
