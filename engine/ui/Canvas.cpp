#include "engine/ui/Canvas.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/render/Registry.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

BB_ENUM(Engine::RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace);

BB_REFLECT(Engine::Canvas) {
    t.Field("renderMode", &Engine::Canvas::renderMode);
    t.Field("worldCamera", &Engine::Canvas::worldCamera);
    t.Field("planeDistance", &Engine::Canvas::planeDistance);
    t.Field("sortingOrder", &Engine::Canvas::sortingOrder);
    t.Field("worldPixelsPerUnit", &Engine::Canvas::worldPixelsPerUnit);
    t.Field("depthTest", &Engine::Canvas::depthTest);
}

namespace Engine {

namespace {

// Places a root canvas's transform, leaving it alone when it is already there: each move marks every
// transform of the interface below it dirty, and the screen and camera rarely move.
void PlaceCanvas(Transform& t, const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale) {
    const Transform* parent = t.GetParent();
    const glm::vec3 local = parent ? parent->InverseTransformPoint(position) : position;
    const glm::quat localRotation = glm::normalize(parent ? glm::inverse(parent->GetRotation()) * rotation : rotation);
    if (local == t.GetLocalPosition() && localRotation == t.GetLocalRotation() && scale == t.GetLocalScale()) return;
    t.SetPosition(position);
    t.SetRotation(rotation);
    t.SetLocalScale(scale);
}

}  // namespace

const std::vector<Canvas*>& Canvas::All() { return Registry<Canvas>::Items(); }

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) GetGameObject().AddComponent<RectTransform>();
    UISystem::Install(GetWorld());
}

void Canvas::OnEnable() { Registry<Canvas>::Add(this, _slot); }
void Canvas::OnDisable() { Registry<Canvas>::Remove(_slot); }

bool Canvas::IsRootCanvas() const {
    const GameObject* p = GetGameObject().GetParent();
    return !p || !p->GetComponentInParent<Canvas>(true);
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    for (GameObject* p = GetGameObject().GetParent(); p; p = p->GetParent())
        if (Canvas* c = p->GetComponent<Canvas>()) root = c;
    return root;
}

RenderMode Canvas::EffectiveMode() const {
    if (renderMode == RenderMode::ScreenSpaceCamera && !worldCamera) return RenderMode::ScreenSpaceOverlay;
    return renderMode;
}

Camera* Canvas::EventCamera() const {
    return EffectiveMode() == RenderMode::ScreenSpaceOverlay ? nullptr : worldCamera;
}

float Canvas::PixelsPerUnit() const {
    return EffectiveMode() == RenderMode::WorldSpace ? worldPixelsPerUnit : scaleFactor;
}

RectTransform& Canvas::Rect() {
    RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) rt = &GetGameObject().AddComponent<RectTransform>();
    return *rt;
}

double Canvas::SortKey() const {
    const RenderMode mode = EffectiveMode();
    const double kind = mode == RenderMode::ScreenSpaceOverlay ? 2e9 : mode == RenderMode::ScreenSpaceCamera ? 1e9 : 0.0;
    const double cam = worldCamera && mode != RenderMode::ScreenSpaceOverlay ? worldCamera->depth * 1e5 : 0.0;
    return kind + cam + sortingOrder;
}

void Canvas::UpdateRootLayout() {
    if (!IsRootCanvas()) return;
    if (CanvasScaler* scaler = GetComponent<CanvasScaler>()) scaler->Apply(*this);
    const RenderMode mode = EffectiveMode();
    if (mode == RenderMode::WorldSpace) return;
    RectTransform& rt = Rect();
    Transform& t = GetTransform();
    const float s = scaleFactor > 0.0f ? scaleFactor : 1.0f;
    if (mode == RenderMode::ScreenSpaceOverlay) {
        const glm::vec2 px(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
        rt.anchorMin = rt.anchorMax = rt.pivot = glm::vec2(0.5f);
        rt.sizeDelta = px / s;
        PlaceCanvas(t, glm::vec3(px * 0.5f, 0.0f), glm::quat(1, 0, 0, 0), glm::vec3(s));
        rt.anchoredPosition = glm::vec2(t.GetLocalPosition());
        rt.ForceUpdate();
        return;
    }
    // In front of the camera, filling its view at planeDistance: one canvas unit is 1/scaleFactor pixels there.
    const Camera& cam = *worldCamera;
    const glm::vec4 pr = cam.PixelRect();
    const float viewHeight = cam.orthographic ? 2.0f * cam.orthographicSize
                                              : 2.0f * planeDistance * std::tan(glm::radians(cam.fieldOfView) * 0.5f);
    const float unit = viewHeight / pr.w * s;
    const Transform& ct = cam.GetTransform();
    rt.anchorMin = rt.anchorMax = rt.pivot = glm::vec2(0.5f);
    rt.sizeDelta = glm::vec2(pr.z, pr.w) / s;
    PlaceCanvas(t, ct.GetPosition() + ct.Forward() * planeDistance, ct.GetRotation(), glm::vec3(unit));
    rt.anchoredPosition = glm::vec2(t.GetLocalPosition());
    rt.ForceUpdate();
}

}  // namespace Engine
