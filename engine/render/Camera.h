// Cameras: projection, draw order, clearing, layer culling, render targets and screen/world conversions.
#pragma once

#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/render/Ray.h"

namespace Engine {

class RenderTexture;
class World;

/// What a camera does to its target before drawing.
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

/// Extra textures a camera renders for its shaders (bit mask).
enum DepthTextureMode : int { kDepthTextureNone = 0, kDepthTextureDepth = 1, kDepthTextureDepthNormals = 2,
                              kDepthTextureMotionVectors = 4 };

/// Projection and placement math of a camera, independent of the scene (unit-testable).
struct CameraProjection {
    bool orthographic = false;    ///< orthographic instead of perspective
    float fieldOfView = 60.0f;    ///< vertical field of view, degrees
    float orthographicSize = 5.0f;///< half the vertical view height in world units
    float nearClipPlane = 0.3f;   ///< near plane distance
    float farClipPlane = 1000.0f; ///< far plane distance
    float aspect = 1.0f;          ///< width / height of the pixel rect

    /// View space (camera looks along +Z, left-handed) to GL clip space (z in -1..1).
    glm::mat4 ProjectionMatrix() const;
};

/// Converts between screen pixels (origin bottom-left) and world space for a camera pose and pixel rect.
struct CameraMath {
    CameraProjection projection;  ///< lens
    glm::mat4 cameraToWorld{1.0f};///< camera pose (rotation and translation only)
    glm::vec4 pixelRect{0, 0, 1, 1};  ///< x, y, width, height in pixels

    /// World to camera space.
    glm::mat4 ViewMatrix() const;
    /// Screen point (pixels, z = distance in front of the camera) to world space.
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    /// World point to screen pixels; z = distance in front of the camera (negative behind it).
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    /// Ray from the near plane through a screen point.
    Ray ScreenPointToRay(glm::vec2 screen) const;
};

/// A camera component. Looks along its transform's +Z.
class Camera : public Component {
public:
    /// Lens settings.
    bool orthographic = false;
    /// Vertical field of view in degrees (perspective).
    float fieldOfView = 60.0f;
    /// Half the vertical view height (orthographic).
    float orthographicSize = 5.0f;
    /// Near clip distance.
    float nearClipPlane = 0.3f;
    /// Far clip distance.
    float farClipPlane = 1000.0f;
    /// Draw order: lower depth draws first (later cameras draw over earlier ones).
    float depth = 0.0f;
    /// How the target is cleared.
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    /// Clear colour (also behind a missing skybox).
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    /// Layers this camera draws.
    LayerMask cullingMask = LayerMask::All();
    /// Draw into this texture instead of the screen.
    std::shared_ptr<RenderTexture> targetTexture;
    /// Depth texture for shaders ("_CameraDepthTexture"), see DepthTextureMode.
    int depthTextureMode = kDepthTextureNone;
    /// Normalised viewport rectangle (x, y, width, height) of the target.
    glm::vec4 rect{0, 0, 1, 1};
    /// Whether lit shaders receive the light's shadows in this camera.
    bool renderShadows = true;

    /// The first active camera tagged "MainCamera" of the current world, or nullptr.
    static Camera* Main();
    /// The first active camera tagged "MainCamera" of `world`, or nullptr.
    static Camera* Main(const World& world);
    /// Active cameras of `world`, in draw order (render-texture cameras first, then by depth).
    static std::vector<Camera*> AllCameras(const World& world);

    /// Target width in pixels (texture or screen).
    int TargetWidth() const;
    /// Target height in pixels.
    int TargetHeight() const;
    /// Pixel rectangle on the target (x, y, width, height).
    glm::vec4 PixelRect() const;
    /// Width of the pixel rectangle.
    int PixelWidth() const { return static_cast<int>(PixelRect().z); }
    /// Height of the pixel rectangle.
    int PixelHeight() const { return static_cast<int>(PixelRect().w); }
    /// Width / height of the pixel rectangle.
    float Aspect() const;
    /// Lens and pose at this moment.
    CameraMath Math() const;
    /// World to camera.
    glm::mat4 WorldToCameraMatrix() const { return Math().ViewMatrix(); }
    /// Camera to clip space.
    glm::mat4 ProjectionMatrix() const { return Math().projection.ProjectionMatrix(); }

    /// Screen pixels (z = distance from the camera) to world.
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const { return Math().ScreenToWorldPoint(screen); }
    /// World to screen pixels (z = distance from the camera).
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const { return Math().WorldToScreenPoint(world); }
    /// Ray through a screen point.
    Ray ScreenPointToRay(glm::vec2 screen) const { return Math().ScreenPointToRay(screen); }
    /// Viewport point (0..1, z = distance) to world.
    glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
    /// World to viewport (0..1, z = distance).
    glm::vec3 WorldToViewportPoint(glm::vec3 world) const;

    /// Registers with the renderer.
    void OnEnable() override;
    /// Leaves the renderer.
    void OnDisable() override;

private:
    int _slot = -1;
};

}  // namespace Engine
