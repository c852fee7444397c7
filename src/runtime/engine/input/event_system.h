// Turns the pointers that no overlay took into events on scene objects. A click is a release over the object that took
// the press; a drag begins after kDragThreshold pixels and always gets its end, unless its object has gone.
#pragma once

#include <vector>

#include "runtime/engine/input/pointer_event.h"
#include "runtime/engine/input/raw_input.h"

namespace tarvexo {

struct Inspection;

struct EventSystem {
    static constexpr float kDragThreshold = 8.0f;
    static constexpr float kMultiClickSeconds = 0.3f;

    // Every hit of every running raycaster, nearest first; among equals, the later in the tree first.
    static std::vector<RaycastHit> RaycastAll(Vec2 screenPoint);
    // On this object alone. Returns whether a component received it.
    static bool Execute(SceneObject& object, EventKind kind, const PointerEvent& event);
    // `object` or its nearest ancestor that receives `kind`, or null.
    static SceneObject* FindReceiver(SceneObject* object, EventKind kind);
    static bool IsPointerOverObject(int pointerId = 0);
    // That pointer's press becomes a drag with its first movement. For a listener of PotentialDrag.
    static void SkipDragThreshold(int pointerId);

    // A press selects the nearest object that receives Select. It gets UpdateSelected each frame, and Submit on Enter.
    static SceneObject* Selected();
    static void SetSelected(SceneObject* object);

    // While it is off no new press, wheel turn or selection event reaches the world.
    static void SetEnabled(bool enabled);

    // For the input router.
    static void OnPointer(const PointerInput& input);
    static void OnWheel(Vec2 designPoint, float notches);
    static void UpdateSelection();
    static void Inspect(Inspection& inspection);
    static void Reset();
};

}  // namespace tarvexo
