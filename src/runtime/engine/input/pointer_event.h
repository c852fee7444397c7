// What the world's event system tells objects, and the interface through which components hear it.
#pragma once

#include "runtime/engine/lifetime/tracked.h"
#include "runtime/engine/math.h"
#include "runtime/engine/scene/scene_object.h"

namespace tarvexo {

enum class EventKind {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    PotentialDrag,
    BeginDrag,
    Drag,
    EndDrag,
    Drop,
    Scroll,
    Select,
    Deselect,
    UpdateSelected,
    Submit,
};

struct RaycastHit {
    Handle<SceneObject> object;
    Vec3 worldPosition{};
    float distance = 0.0f;
    float cameraDepth = 0.0f;
};

// Positions are in screen space (y up). The selection events fill in nothing.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position{};
    // Since the last event; for a drag's first event, since the press.
    Vec2 delta{};
    Vec2 pressPosition{};
    Vec2 scrollDelta{};
    int clickCount = 0;
    bool dragging = false;
    RaycastHit currentRaycast;
    // The object that was hit, the one that took the press, and the one that takes the drag.
    Handle<SceneObject> rawPointerPress;
    Handle<SceneObject> pointerPress;
    Handle<SceneObject> pointerDrag;
};

// Mix into a component. An event goes to the hit object or else to its nearest ancestor that receives that kind, and
// there to every running component that does.
class EventReceiver {
public:
    virtual ~EventReceiver() = default;
    virtual bool Receives(EventKind kind) const = 0;
    virtual void Receive(EventKind kind, const PointerEvent& event) = 0;
};

// A base for components that want every kind.
class EventTrigger : public Component, public EventReceiver {
public:
    bool Receives(EventKind /*kind*/) const override { return true; }
};

}  // namespace tarvexo
