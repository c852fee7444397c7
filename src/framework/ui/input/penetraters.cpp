/*
 * Filters events by kind and forwards the accepted ones through EventUtil, as a press or as a
 * drag. The component's isPenetrateOnce decides how far down they go.
 */
#include "framework/ui/input/penetraters.h"

#include "framework/ui/input/event_util.h"

namespace tarvexo {
namespace {

// These two groups don't overlap, so EventPenetrater can pick its route by testing for a press
// alone.
bool IsPress(EventKind kind) {
    return kind == EventKind::PointerDown || kind == EventKind::PointerUp || kind == EventKind::PointerClick;
}

bool IsDrag(EventKind kind) {
    return kind == EventKind::BeginDrag || kind == EventKind::Drag || kind == EventKind::EndDrag;
}

}  // namespace

bool ClickPenetrater::Receives(EventKind kind) const {
    return IsPress(kind);
}

void ClickPenetrater::Receive(EventKind kind, const PointerEvent& data) {
    EventUtil::PenetrateExecuteClick(data, kind, isPenetrateOnce);
}

bool DragPenetrater::Receives(EventKind kind) const {
    return IsDrag(kind);
}

void DragPenetrater::Receive(EventKind kind, const PointerEvent& data) {
    EventUtil::PenetrateExecuteDrag(data, kind, isPenetrateOnce);
}

bool EventPenetrater::Receives(EventKind kind) const {
    return IsPress(kind) || IsDrag(kind) || kind == EventKind::Scroll;
}

void EventPenetrater::Receive(EventKind kind, const PointerEvent& data) {
    if (IsPress(kind)) {
        EventUtil::PenetrateExecuteClick(data, kind, isPenetrateOnce);
    } else {
        // Scroll comes this way too, so its passed event names the object beneath in pointerDrag,
        // not pointerPress.
        EventUtil::PenetrateExecuteDrag(data, kind, isPenetrateOnce);
    }
}

}  // namespace tarvexo
