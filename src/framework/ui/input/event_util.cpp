/*
 * Finds what lies under a screen position through EventSystem and either reports it or hands it a
 * new event. The pass-through calls share one routine that differs only in the event field it
 * fills, while the touch queries work from the first touch of the current frame. The raycaster
 * switches work on components of the camera's own object.
 */
#include "framework/ui/input/event_util.h"

#include "runtime/engine/input/event_system.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/scene/camera.h"

namespace tarvexo {
namespace {

// `role` is the field that names the object beneath: the one that takes the press, or the drag.
void Penetrate(const PointerEvent& data, EventKind kind, bool once, Handle<SceneObject> PointerEvent::*role) {
    // A passed-on event has no position. Were a penetrater beneath to pass it on again, it would go to whatever lies
    // in the screen's corner, or bounce between two penetraters for ever.
    static bool isPassing = false;
    // The flag is shared by clicks and drags, so while one is being passed on, the other is
    // stopped here as well.
    if (isPassing) return;
    // The destructor resets the flag on every way out, including the early return below and an
    // exception from a receiver.
    struct Guard {
        Guard() { isPassing = true; }
        ~Guard() { isPassing = false; }
    } guard;

    for (const RaycastHit& hit : EventSystem::RaycastAll(data.position)) {
        // Skips the object that the event itself hit. With hits A, B, C and A as the current one,
        // B gets the event, and C does too unless once is set.
        if (!hit.object || hit.object == data.currentRaycast.object) continue;
        PointerEvent passed;
        passed.rawPointerPress = hit.object;
        passed.*role = hit.object;
        EventSystem::Execute(*hit.object, kind, passed);
        // Execute's result is not looked at, so the first object handed the event ends the pass
        // even if nothing on it reacts.
        if (once) return;
    }
}

}  // namespace

Raycaster2D& EventUtil::Get2DRaycaster(Camera& camera) {
    return camera.Object().GetOrAddComponent<Raycaster2D>();
}

Raycaster3D& EventUtil::Get3DRaycaster(Camera& camera) {
    return camera.Object().GetOrAddComponent<Raycaster3D>();
}

GraphicRaycaster& EventUtil::GetUIRaycaster(Camera& camera) {
    return camera.Object().GetOrAddComponent<GraphicRaycaster>();
}

// Goes through the getter, so even switching off adds a missing raycaster.
void EventUtil::Set2DRaycasterEnabled(Camera& camera, bool enabled) {
    Get2DRaycaster(camera).SetEnabled(enabled);
}

void EventUtil::Set3DRaycasterEnabled(Camera& camera, bool enabled) {
    Get3DRaycaster(camera).SetEnabled(enabled);
}

void EventUtil::SetUIRaycasterEnabled(Camera& camera, bool enabled) {
    GetUIRaycaster(camera).SetEnabled(enabled);
}

void EventUtil::PenetrateExecuteClick(const PointerEvent& data, EventKind kind, bool isPenetrateOnce) {
    Penetrate(data, kind, isPenetrateOnce, &PointerEvent::pointerPress);
}

void EventUtil::PenetrateExecuteDrag(const PointerEvent& data, EventKind kind, bool isPenetrateOnce) {
    Penetrate(data, kind, isPenetrateOnce, &PointerEvent::pointerDrag);
}

std::vector<RaycastHit> EventUtil::GetPosRaycastResults(Vec2 screenPos) {
    return EventSystem::RaycastAll(screenPos);
}

bool EventUtil::HasRaycastResult() {
    const std::vector<Input::Touch> touches = Input::Touches();
    // Gives true without touches, true for a touch over nothing, and false for a touch over an
    // object.
    return touches.empty() || GetPosRaycastResults(touches.front().position).empty();
}

SceneObject* EventUtil::GetTopRaycastResult() {
    const std::vector<Input::Touch> touches = Input::Touches();
    if (touches.empty()) return nullptr;
    const std::vector<RaycastHit> hits = GetPosRaycastResults(touches.front().position);
    return hits.empty() ? nullptr : hits.front().object.Get();
}

bool EventUtil::IsPointerOnEventObj() {
    const std::vector<Input::Touch> touches = Input::Touches();
    return !touches.empty() && EventSystem::IsPointerOverObject(touches.front().id);
}

void EventUtil::ExecuteClickEvent(SceneObject& object) {
    EventSystem::Execute(object, EventKind::PointerClick, {});
}

}  // namespace tarvexo
