#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Registry.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

namespace Engine {

glm::mat4 CameraProjection::ProjectionMatrix() const {
    // The explicit left-handed, -1..1 depth forms: independent of GLM's clip-space configuration macros.
    if (orthographic) {
        const float h = orthographicSize, w = orthographicSize * aspect;
        return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

glm::mat4 CameraMath::ViewMatrix() const {
    // Rigid inverse: transpose the rotation, rotate the negated translation.
    const glm::mat3 r(cameraToWorld);
    const glm::mat3 rt = glm::transpose(r);
    const glm::vec3 t(cameraToWorld[3]);
    glm::mat4 view(rt);
    view[3] = glm::vec4(-(rt * t), 1.0f);
    return view;
}

glm::vec3 CameraMath::ScreenToWorldPoint(glm::vec3 screen) const {
    const float nx = (screen.x - pixelRect.x) / pixelRect.z * 2.0f - 1.0f;
    const float ny = (screen.y - pixelRect.y) / pixelRect.w * 2.0f - 1.0f;
    glm::vec3 local;
    if (projection.orthographic) {
        local = {nx * projection.orthographicSize * projection.aspect, ny * projection.orthographicSize, screen.z};
    } else {
        const float halfH = std::tan(glm::radians(projection.fieldOfView) * 0.5f);
        local = {nx * halfH * projection.aspect * screen.z, ny * halfH * screen.z, screen.z};
    }
    return glm::vec3(cameraToWorld * glm::vec4(local, 1.0f));
}

glm::vec3 CameraMath::WorldToScreenPoint(glm::vec3 world) const {
    const glm::vec3 c = glm::vec3(ViewMatrix() * glm::vec4(world, 1.0f));
    float nx, ny;
    if (projection.orthographic) {
        nx = c.x / (projection.orthographicSize * projection.aspect);
        ny = c.y / projection.orthographicSize;
    } else {
        const float halfH = std::tan(glm::radians(projection.fieldOfView) * 0.5f);
        // A point in the camera plane has no projection; keep the sign and stay finite.
        const float z = std::abs(c.z) < 1e-6f ? (c.z < 0 ? -1e-6f : 1e-6f) : c.z;
        nx = c.x / (z * halfH * projection.aspect);
        ny = c.y / (z * halfH);
    }
    return {pixelRect.x + (nx + 1.0f) * 0.5f * pixelRect.z, pixelRect.y + (ny + 1.0f) * 0.5f * pixelRect.w, c.z};
}

Ray CameraMath::ScreenPointToRay(glm::vec2 screen) const {
    const glm::vec3 a = ScreenToWorldPoint({screen, projection.nearClipPlane});
    const glm::vec3 b = ScreenToWorldPoint({screen, projection.nearClipPlane + 1.0f});
    return Ray{a, glm::normalize(b - a)};
}

Camera* Camera::Main() {
    World* w = World::Current();
    return w ? Main(*w) : nullptr;
}

Camera* Camera::Main(const World& world) {
    Camera* best = nullptr;
    for (Camera* c : Registry<Camera>::Items())
        if (&c->GetWorld() == &world && c->GetGameObject().CompareTag("MainCamera"))
            if (!best || c->GetInstanceID() < best->GetInstanceID()) best = c;
    return best;
}

std::vector<Camera*> Camera::AllCameras(const World& world) {
    std::vector<Camera*> out;
    for (Camera* c : Registry<Camera>::Items())
        if (&c->GetWorld() == &world) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) {
        const bool ta = a->targetTexture != nullptr, tb = b->targetTexture != nullptr;
        if (ta != tb) return ta;
        if (a->depth != b->depth) return a->depth < b->depth;
        return a->GetInstanceID() < b->GetInstanceID();
    });
    return out;
}

int Camera::TargetWidth() const { return targetTexture ? targetTexture->Width() : Screen::Width(); }
int Camera::TargetHeight() const { return targetTexture ? targetTexture->Height() : Screen::Height(); }

glm::vec4 Camera::PixelRect() const {
    const float w = static_cast<float>(TargetWidth()), h = static_cast<float>(TargetHeight());
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f) * w, y0 = std::clamp(rect.y, 0.0f, 1.0f) * h;
    const float x1 = std::clamp(rect.x + rect.z, 0.0f, 1.0f) * w, y1 = std::clamp(rect.y + rect.w, 0.0f, 1.0f) * h;
    return {std::round(x0), std::round(y0), std::max(std::round(x1) - std::round(x0), 1.0f),
            std::max(std::round(y1) - std::round(y0), 1.0f)};
}

float Camera::Aspect() const {
    const glm::vec4 r = PixelRect();
    return r.z / r.w;
}

CameraMath Camera::Math() const {
    CameraMath m;
    m.projection = {orthographic, fieldOfView, orthographicSize, nearClipPlane, farClipPlane, Aspect()};
    const Transform& t = GetTransform();
    m.cameraToWorld = glm::translate(glm::mat4(1.0f), t.GetPosition()) * glm::mat4_cast(t.GetRotation());
    m.pixelRect = PixelRect();
    return m;
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 v) const {
    const glm::vec4 r = PixelRect();
    return ScreenToWorldPoint({r.x + v.x * r.z, r.y + v.y * r.w, v.z});
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
    const glm::vec4 r = PixelRect();
    const glm::vec3 s = WorldToScreenPoint(world);
    return {(s.x - r.x) / r.z, (s.y - r.y) / r.w, s.z};
}

void Camera::OnEnable() { Registry<Camera>::Add(this, _slot); }
void Camera::OnDisable() { Registry<Camera>::Remove(_slot); }

}  // namespace Engine
