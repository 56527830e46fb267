// Touch events delivered to interface elements, and the handler interfaces components implement to get them.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine {

class Camera;
class GameObject;

/// One pointer's state as handlers see it.
struct PointerEventData {
    int pointerId = 0;                  ///< finger id (0 = mouse)
    glm::vec2 position{0.0f};           ///< current screen position, pixels, bottom-left origin
    glm::vec2 pressPosition{0.0f};      ///< where the press began
    glm::vec2 delta{0.0f};              ///< movement since the last event
    GameObject* pointerPress = nullptr; ///< object that took the press (gets up and click)
    GameObject* pointerDrag = nullptr;  ///< object that takes drags of this touch
    GameObject* hit = nullptr;          ///< element under the pointer when the press began
    const Camera* eventCamera = nullptr;///< camera of the canvas that was hit (nullptr for overlays)
    bool dragging = false;              ///< a drag has begun
    bool eligibleForClick = true;       ///< false once the touch became a drag or left the element
};

/// Receives presses on its object (or a child without its own handler).
class IPointerDownHandler {
public:
    /// A touch began on the object.
    virtual void OnPointerDown(PointerEventData& e) = 0;
protected:
    ~IPointerDownHandler() = default;
};
/// Receives the release of a press it took.
class IPointerUpHandler {
public:
    /// The touch that pressed the object ended (wherever it is now).
    virtual void OnPointerUp(PointerEventData& e) = 0;
protected:
    ~IPointerUpHandler() = default;
};
/// Receives taps: press and release on the same object without dragging.
class IPointerClickHandler {
public:
    /// The object was tapped.
    virtual void OnPointerClick(PointerEventData& e) = 0;
protected:
    ~IPointerClickHandler() = default;
};
/// Receives the start of a drag (the touch moved past the drag threshold).
class IBeginDragHandler {
public:
    /// A drag begins.
    virtual void OnBeginDrag(PointerEventData& e) = 0;
protected:
    ~IBeginDragHandler() = default;
};
/// Receives drag movement.
class IDragHandler {
public:
    /// The dragging touch moved.
    virtual void OnDrag(PointerEventData& e) = 0;
protected:
    ~IDragHandler() = default;
};
/// Receives the end of a drag.
class IEndDragHandler {
public:
    /// The dragging touch ended.
    virtual void OnEndDrag(PointerEventData& e) = 0;
protected:
    ~IEndDragHandler() = default;
};

/// Pointer events as multicast events, for code that listens instead of subclassing.
class PointerListener : public Component, public IPointerDownHandler, public IPointerUpHandler,
                        public IPointerClickHandler {
public:
    /// Raised on a press.
    Event<PointerEventData&> onPointerDown;
    /// Raised on the release of a press.
    Event<PointerEventData&> onPointerUp;
    /// Raised on a tap.
    Event<PointerEventData&> onPointerClick;

    /// Touch handler, called by UISystem.
    void OnPointerDown(PointerEventData& e) override { onPointerDown.Raise(e); }
    /// Touch handler, called by UISystem.
    void OnPointerUp(PointerEventData& e) override { onPointerUp.Raise(e); }
    /// Touch handler, called by UISystem.
    void OnPointerClick(PointerEventData& e) override { onPointerClick.Raise(e); }
};

}  // namespace Engine
