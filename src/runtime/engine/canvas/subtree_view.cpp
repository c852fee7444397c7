/*
 * Shows one subtree and turns raw pointer input into events for its objects. Press finds the
 * receivers and stores them in `press_`, Move turns a long enough way into a drag, and Release
 * ends the press, with a click if it earned one. `selected_` outlives the press and decides which
 * field gets keys and text. Handlers may change the view while an event is being sent, so state is
 * updated before sending and events go out as copies.
 */
#include "runtime/engine/canvas/subtree_view.h"

#include <utility>

#include "runtime/engine/canvas/canvas_input.h"
#include "runtime/engine/canvas/subtree_inspection.h"
#include "runtime/engine/draw/painter.h"
#include "runtime/engine/input/event_system.h"

namespace tarvexo {
namespace {

constexpr float kDragThreshold = 12;

// An empty handle means that no object takes the event, or that it has been given up.
void Send(const Handle<SceneObject>& object, EventKind kind, const PointerEvent& event) {
    if (object) EventSystem::Execute(*object, kind, event);
}

}  // namespace

SubtreeView::~SubtreeView() {
    Unmark();
}

void SubtreeView::SetRoot(SceneObject* root) {
    if (root_ == root) return;
    // The old press and selection are closed while `root_` is still the old one, since Release
    // looks up what lies under the pointer there. The stored position is flipped, so it is flipped
    // back.
    if (press_) Release(FlipScreenY(press_->position), false);
    Select(nullptr);
    Unmark();
    root_ = root;
    if (!root) return;
    mark_ = root->GetComponent<ShownApart>();
    if (!mark_) mark_ = root->AddComponent<ShownApart>(*this);
    // The root may still carry the mark of another view, which this one takes over.
    mark_->view = this;
    mark_->SetEnabled(true);
}

void SubtreeView::Unmark() {
    // If another view has taken over the mark, it is left enabled for that view.
    if (mark_ && mark_->view == this) mark_->SetEnabled(false);
    mark_.Reset();
}

Affine SubtreeView::WorldToDesign() const {
    const SceneObject* parent = root_ ? root_->Parent() : nullptr;
    // The parent's own transform is cancelled out, so where the parent stands in the world has no
    // effect on where the root appears.
    return parent ? parentToDesign_ * parent->WorldTransform().Inverse().value_or(Affine()) : parentToDesign_;
}

void SubtreeView::Draw(Painter& painter) const {
    // The painter applies its current transform by itself, so that is taken out beforehand. If it
    // can't be inverted, nothing is drawn.
    const std::optional<Affine> designToPainter = painter.CurrentTransform().Inverse();
    if (root_ && designToPainter) DrawSubtree(painter, *root_, *designToPainter * WorldToDesign());
}

bool SubtreeView::Hits(Vec2 point) const {
    return root_ && HitTest(PlaceSubtree(*root_, WorldToDesign()), point);
}

SceneObject* SubtreeView::ObjectAt(Vec2 point) const {
    return root_ ? ObjectTakingInput(PlaceSubtree(*root_, WorldToDesign()), point) : nullptr;
}

void SubtreeView::Track(PointerEvent& event, Vec2 point) const {
    const Vec2 position = FlipScreenY(point);
    // Must come before the position is overwritten, as it measures the way since the last one.
    event.delta = position - event.position;
    event.position = position;
    event.currentRaycast.object = ObjectAt(point);
    event.currentRaycast.worldPosition = Vec3(WorldToDesign().Inverse().value_or(Affine()).Apply(point), 0);
}

void SubtreeView::OnPointer(const PointerInput& input) {
    // One press at a time: while a pointer is held, others are ignored.
    if (press_ && press_->pointerId != input.id) return;
    if (input.phase == PointerPhase::Down) {
        // A second Down from the same pointer means its end was missed, so the old press is closed
        // without a click.
        if (press_) Release(input.position, false);
        Press(input);
    } else if (press_ && input.phase == PointerPhase::Move) {
        Move(input.position);
    } else if (press_) {
        // A press that ends in any phase but Up is let go without a click.
        Release(input.position, input.phase == PointerPhase::Up);
    }
}

void SubtreeView::Press(const PointerInput& input) {
    PointerEvent event{.pointerId = input.id, .position = FlipScreenY(input.position), .clickCount = 1};
    event.pressPosition = event.position;
    Track(event, input.position);
    SceneObject* hit = event.currentRaycast.object.Get();
    event.rawPointerPress = hit;
    event.pointerPress = EventSystem::FindReceiver(hit, EventKind::PointerDown);
    // An object that only listens for clicks still becomes the pressed one, or Release would find
    // nothing to match.
    if (!event.pointerPress) event.pointerPress = EventSystem::FindReceiver(hit, EventKind::PointerClick);
    event.pointerDrag = EventSystem::FindReceiver(hit, EventKind::Drag);
    // Stored before anything is sent, since a handler may already end the press, for example
    // through SetRoot.
    press_ = event;

    // Selection changes first, so a text field ends its edit before the button just pressed acts
    // on the text.
    Select(EventSystem::FindReceiver(hit, EventKind::Select));
    Send(event.pointerPress, EventKind::PointerDown, event);
    Send(event.pointerDrag, EventKind::PotentialDrag, event);
}

void SubtreeView::Move(Vec2 point) {
    if (!press_->pointerDrag) return;
    const bool begins = !press_->dragging;
    // A way of 12 or less is still a tap. Once the drag has begun, every move counts, even back to
    // the start.
    if (begins && glm::distance(FlipScreenY(point), press_->pressPosition) <= kDragThreshold) return;

    // Handlers get copies, since any of them may end the press.
    press_->dragging = true;
    // Copied before Track, so that BeginDrag reports the place of the press.
    const PointerEvent atStart = *press_;
    Track(*press_, point);
    const PointerEvent event = *press_;
    if (begins) {
        // When the drag belongs to another object, such as a scroll view around a button, the
        // button gets its PointerUp now. Emptying the handle keeps Release from sending a second
        // one.
        if (event.pointerPress != event.pointerDrag)
            Send(std::exchange(press_->pointerPress, {}), EventKind::PointerUp, event);
        Send(event.pointerDrag, EventKind::BeginDrag, atStart);
    }
    Send(event.pointerDrag, EventKind::Drag, event);
}

// Needs a held press. It is taken out of `press_` first, so a handler that leads back here finds
// none to end again.
void SubtreeView::Release(Vec2 point, bool mayClick) {
    PointerEvent event = *std::exchange(press_, std::nullopt);
    Track(event, point);
    const SceneObject* under = EventSystem::FindReceiver(event.currentRaycast.object.Get(), EventKind::PointerClick);
    // Decided before PointerUp is sent, whose handler may change the tree. Press and release must
    // lead to the same receiver, so sliding off a button calls the click off.
    const bool clicks = mayClick && !event.dragging && under && event.pointerPress == under && !under->IsDoomed();

    Send(event.pointerPress, EventKind::PointerUp, event);
    if (clicks) Send(event.pointerPress, EventKind::PointerClick, event);
    if (event.dragging) Send(event.pointerDrag, EventKind::EndDrag, event);
}

void SubtreeView::Select(SceneObject* object) {
    if (selected_ == object) return;
    // A handle, not a pointer, because the Deselect handler may destroy the object that is next to
    // be selected.
    const Handle<SceneObject> selected = object;
    Send(std::exchange(selected_, selected), EventKind::Deselect, {});
    Send(selected, EventKind::Select, {});
}

void SubtreeView::OnPressElsewhere() {
    Select(nullptr);
}

void SubtreeView::OnWheel(Vec2 point, float notches) {
    // A wheel turn is an event of its own, so it reaches what is under the pointer without
    // touching a held press.
    PointerEvent event{.position = FlipScreenY(point), .scrollDelta = {0, notches}};
    Track(event, point);
    Send(EventSystem::FindReceiver(event.currentRaycast.object.Get(), EventKind::Scroll), EventKind::Scroll, event);
}

bool SubtreeView::OnKey(const KeyInput& input) {
    // With no field selected, or one whose edit has ended, this returns false and the key is left
    // for others.
    CanvasInput* field = selected_ ? selected_->GetComponent<CanvasInput>() : nullptr;
    return field && field->OnKey(input);
}

bool SubtreeView::OnText(std::string_view utf8) {
    CanvasInput* field = selected_ ? selected_->GetComponent<CanvasInput>() : nullptr;
    return field && field->OnText(utf8);
}

void SubtreeView::Inspect(Inspection& inspection) const {
    if (root_) InspectSubtree(*root_, WorldToDesign(), inspection);
}

}  // namespace tarvexo
