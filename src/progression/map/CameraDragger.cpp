/*
 * Moves the map camera with the first touch and brings it home after a pause. Each Update turns
 * the pointer into screen fractions, applies the change since the previous frame within the map's
 * bounds, then checks how long ago the last touch was. _lastTouchTime drives the return, and
 * _isTweening keeps dragging and gliding from moving the camera at once.
 */
#include "progression/map/CameraDragger.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/di/Injector.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "progression/map/LevelMapBehaviour.h"
#include "progression/map/LevelMapController.h"

BB_REFLECT(Corvane::CameraDragger) { t.Field("dragSpeed", &Corvane::CameraDragger::dragSpeed); }

namespace Corvane {

double CameraDragger::Now() {
    const Engine::World* world = Engine::World::Current();
    return world ? world->GetTime().realtimeSinceStartup : 0.0;
}

void CameraDragger::InjectFields(Engine::Injector& in) { in.Get(controller); }

void CameraDragger::Inject() {
    // Dated half a second ahead, so an untouched map waits longer before its first glide: opened
    // at 10.0, it can start only after 13.5.
    _opened = controller->Opened.Subscribe([this] { _lastTouchTime = Now() + 0.5; });
}

void CameraDragger::Awake() {
    _cam = GetComponent<Engine::Camera>();
    _transform = &GetTransform();
    if (controller->view) _transform->SetPosition(controller->view->GetCurrentCastleCamPos());
    _lastTouchTime = Now();
    GetGameObject().SetActive(false);
}

void CameraDragger::OnDestroy() { _opened.Reset(); }

void CameraDragger::Update() {
    const LevelMapBehaviour* map = controller->view;
    if (!map || !map->IsOpened) return;
    const double now = Now();
    const glm::vec2 pointer = Engine::Input::PointerPosition();
    const glm::vec2 input(pointer.x / static_cast<float>(std::max(1, Engine::Screen::Width())),
                          pointer.y / static_cast<float>(std::max(1, Engine::Screen::Height())));
    _inputPos = glm::vec3(input, 0.0f);
    const bool held = Engine::Input::TouchCount() > 0 && Engine::Input::GetTouch(0).phase != Engine::TouchPhase::Ended &&
                      Engine::Input::GetTouch(0).phase != Engine::TouchPhase::Canceled;
    const bool pressedNow = held && Engine::Input::GetTouch(0).phase == Engine::TouchPhase::Began;
    // Makes the first frame's movement zero; otherwise the camera would jump by the distance from
    // the previous pointer position.
    if (pressedNow) _lastPos = input;
    if (held && !_isTweening) {
        _lastTouchTime = now;
        glm::vec2 d = input - _lastPos;
        if (glm::length(d) > 1.0f) d = glm::normalize(d);
        glm::vec3 p = _transform->GetPosition();
        // The axes are crossed: vertical drag moves x, horizontal drag moves z in reverse, and the
        // bounds' y limits z. At a dragSpeed of 40, dragging right by 0.1 of the width lowers z by
        // 4.
        p.x = std::clamp(p.x + d.y * dragSpeed, map->MinBounds.x, map->MaxBounds.x);
        p.z = std::clamp(p.z - d.x * dragSpeed, map->MinBounds.y, map->MaxBounds.y);
        _transform->SetPosition(p);
    }
    // Counts the delay from the release, even if the touch was held during a glide.
    if (_pressed && !held) _lastTouchTime = now;
    _pressed = held;
    const glm::vec3 home = map->GetCurrentCastleCamPos();
    const glm::vec3 away = _transform->GetPosition() - home;
    // The squared distance is compared, so a camera within 0.00001 units of home starts no tween.
    if (now - _lastTouchTime > kReturnDelay && glm::dot(away, away) >= 1e-10f && !_isTweening) {
        _isTweening = true;
        auto& tweens = Engine::TweenManager::Of(GetWorld());
        Engine::Tweens::Move(tweens, *_transform, home, kReturnTime)
            .SetUpdate(true)
            .OnKill([this] { _isTweening = false; });  // completed, or cut short by a new opening
        _lastTouchTime = now;
    }
    // Also updated during a glide, so a finger still down afterwards drags on from where it is.
    _lastPos = input;
}

}  // namespace Corvane
