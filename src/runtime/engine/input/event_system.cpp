#include "runtime/engine/input/event_system.h"

#include <algorithm>
#include <map>
#include <utility>

#include "runtime/engine/input/collider.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/input/raycaster.h"
#include "runtime/engine/log.h"
#include "runtime/engine/overlay.h"
#include "runtime/engine/process_wide.h"
#include "runtime/engine/scene/camera.h"
#include "runtime/engine/scene/scene.h"
#include "runtime/engine/time.h"

namespace tarvexo {
namespace {

// A pointer that is down.
struct Press {
    PointerEvent event;
    // The object under it and that object's ancestors.
    std::vector<Handle<SceneObject>> entered;
    bool mayClick = true;
    float dragThreshold = EventSystem::kDragThreshold;
};

struct EventState {
    std::map<int, Press> presses;
    Handle<SceneObject> selected;
    Handle<SceneObject> lastPressed;
    double lastPressTime = 0.0;
    int clickCount = 0;
    bool enabled = true;
};

EventState& State() {
    return ProcessWide<EventState>();
}

EventReceiver* ReceiverAt(const SceneObject& object, int index, EventKind kind) {
    Component& component = object.ComponentAt(index);
    auto* receiver = dynamic_cast<EventReceiver*>(&component);
    return receiver && component.IsRunning() && receiver->Receives(kind) ? receiver : nullptr;
}

void Send(const Handle<SceneObject>& object, EventKind kind, const PointerEvent& event) {
    if (object) EventSystem::Execute(*object, kind, event);
}

RaycastHit NearestHit(Vec2 screenPoint) {
    const std::vector<RaycastHit> hits = EventSystem::RaycastAll(screenPoint);
    return hits.empty() ? RaycastHit{} : hits.front();
}

void Enter(Press& press, SceneObject* object) {
    std::vector<Handle<SceneObject>> entered;
    for (; object; object = object->Parent()) entered.emplace_back(object);
    const auto before = std::exchange(press.entered, entered);
    for (const auto& each : before) {
        if (std::ranges::find(entered, each) == entered.end()) Send(each, EventKind::PointerExit, press.event);
    }
    for (const auto& each : entered) {
        if (std::ranges::find(before, each) == before.end()) Send(each, EventKind::PointerEnter, press.event);
    }
}

int CountClick(SceneObject* pressed) {
    EventState& state = State();
    const double now = Time::PreciseUnscaledNow();
    const bool follows =
        pressed && state.lastPressed == pressed && now - state.lastPressTime < EventSystem::kMultiClickSeconds;
    state.lastPressed = pressed;
    state.lastPressTime = now;
    return state.clickCount = follows ? state.clickCount + 1 : 1;
}

void BeginPress(Press& press, int pointerId, Vec2 position) {
    PointerEvent& event = press.event;
    event = {.pointerId = pointerId,
             .position = position,
             .pressPosition = position,
             .currentRaycast = NearestHit(position)};
    SceneObject* hit = event.currentRaycast.object.Get();
    SceneObject* pressed = EventSystem::FindReceiver(hit, EventKind::PointerDown);
    if (!pressed) pressed = EventSystem::FindReceiver(hit, EventKind::PointerClick);
    event.rawPointerPress = hit;
    event.pointerPress = pressed;
    event.pointerDrag = EventSystem::FindReceiver(hit, EventKind::Drag);
    event.clickCount = CountClick(pressed);

    Enter(press, hit);
    EventSystem::SetSelected(EventSystem::FindReceiver(hit, EventKind::Select));
    Send(event.pointerPress, EventKind::PointerDown, event);
    Send(event.pointerDrag, EventKind::PotentialDrag, event);
}

void BeginDrag(Press& press) {
    PointerEvent& event = press.event;
    // The dragged thing catches up with the finger instead of trailing it by the threshold.
    event.delta = event.position - event.pressPosition;
    event.dragging = true;
    Send(event.pointerDrag, EventKind::BeginDrag, event);
    if (event.pointerPress != event.pointerDrag) {
        Send(event.pointerPress, EventKind::PointerUp, event);
        event.pointerPress.Reset();
        press.mayClick = false;
    }
}

void MovePress(Press& press, Vec2 position) {
    PointerEvent& event = press.event;
    event.delta = position - event.position;
    event.position = position;
    event.currentRaycast = NearestHit(position);
    Enter(press, event.currentRaycast.object.Get());
    if (!event.pointerDrag || event.delta == Vec2()) return;
    if (!event.dragging && glm::distance(position, event.pressPosition) >= press.dragThreshold) BeginDrag(press);
    if (event.dragging) Send(event.pointerDrag, EventKind::Drag, event);
}

void EndPress(Press& press, bool cancelled) {
    const PointerEvent& event = press.event;
    SceneObject* over = cancelled ? nullptr : event.currentRaycast.object.Get();
    Send(event.pointerPress, EventKind::PointerUp, event);
    if (press.mayClick && event.pointerPress &&
        event.pointerPress == EventSystem::FindReceiver(over, EventKind::PointerClick)) {
        Send(event.pointerPress, EventKind::PointerClick, event);
    } else if (event.dragging) {
        Send(EventSystem::FindReceiver(over, EventKind::Drop), EventKind::Drop, event);
    }
    if (event.dragging) Send(event.pointerDrag, EventKind::EndDrag, event);
    Enter(press, nullptr);
}

}  // namespace

std::vector<RaycastHit> EventSystem::RaycastAll(Vec2 screenPoint) {
    std::vector<RaycastHit> hits;
    if (!State().enabled) return hits;
    for (const Raycaster* raycaster : Raycaster::AllRunning()) raycaster->Raycast(screenPoint, hits);
    std::ranges::stable_sort(hits, {}, [](const RaycastHit& hit) { return std::pair(-hit.cameraDepth, hit.distance); });
    return hits;
}

bool EventSystem::Execute(SceneObject& object, EventKind kind, const PointerEvent& event) {
    bool received = false;
    for (int i = 0, count = object.ComponentCount(); i < count; ++i) {
        if (EventReceiver* receiver = ReceiverAt(object, i, kind)) {
            RunGuarded([&] { receiver->Receive(kind, event); });
            received = true;
        }
    }
    return received;
}

SceneObject* EventSystem::FindReceiver(SceneObject* object, EventKind kind) {
    for (; object; object = object->Parent()) {
        for (int i = 0; i < object->ComponentCount(); ++i) {
            if (ReceiverAt(*object, i, kind)) return object;
        }
    }
    return nullptr;
}

bool EventSystem::IsPointerOverObject(int pointerId) {
    const auto press = State().presses.find(pointerId);
    return press != State().presses.end() && press->second.event.currentRaycast.object;
}

void EventSystem::SkipDragThreshold(int pointerId) {
    const auto press = State().presses.find(pointerId);
    if (press != State().presses.end()) press->second.dragThreshold = 0.0f;
}

SceneObject* EventSystem::Selected() {
    return State().selected.Get();
}

void EventSystem::SetSelected(SceneObject* object) {
    if (Selected() == object) return;
    Send(std::exchange(State().selected, object), EventKind::Deselect, {});
    Send(object, EventKind::Select, {});
}

void EventSystem::SetEnabled(bool enabled) {
    State().enabled = enabled;
}

void EventSystem::OnPointer(const PointerInput& input) {
    auto& presses = State().presses;
    const Vec2 position = FlipScreenY(input.position);
    if (input.phase == PointerPhase::Down) {
        BeginPress(presses[input.id] = {}, input.id, position);
        return;
    }
    const auto press = presses.find(input.id);
    if (press == presses.end()) return;
    if (input.phase != PointerPhase::Cancel) MovePress(press->second, position);
    if (input.phase == PointerPhase::Move) return;
    EndPress(press->second, input.phase == PointerPhase::Cancel);
    presses.erase(press);
}

void EventSystem::OnWheel(Vec2 designPoint, float notches) {
    const Vec2 position = FlipScreenY(designPoint);
    const PointerEvent event{
        .position = position, .scrollDelta = {0.0f, notches}, .currentRaycast = NearestHit(position)};
    Send(FindReceiver(event.currentRaycast.object.Get(), EventKind::Scroll), EventKind::Scroll, event);
}

void EventSystem::UpdateSelection() {
    if (!State().enabled || !Selected()) return;
    Send(Selected(), EventKind::UpdateSelected, {});
    if (Input::KeyWentDown(Key::Enter)) Send(Selected(), EventKind::Submit, {});
}

void EventSystem::Inspect(Inspection& inspection) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    for (SceneObject* object : Scene::ActiveObjects()) {
        const auto* collider = object->GetComponent<BoxCollider2D>();
        if (!collider || !collider->IsRunning() || !FindReceiver(object, EventKind::PointerClick)) continue;
        const Rect rect = (camera->WorldToDesign() * object->WorldTransform()).Bounds(collider->LocalBox());
        const bool reachable = NearestHit(FlipScreenY(rect.Center())).object == object;
        inspection.targets.push_back({object->Path(), rect, rect.Center(), reachable});
    }
}

void EventSystem::Reset() {
    State() = {};
}

}  // namespace tarvexo
