/*
 * Keeps a small press state machine: pointer down starts it, OnFrame turns a held press into a
 * long press, and up or exit ends it. Receive runs the callbacks as events arrive, and the click
 * that follows a release reads what the press became.
 */
#include "framework/ui/input/click_listener.h"

#include "runtime/engine/time.h"

namespace tarvexo {

void ClickListener::ClearAllEvent() {
    for (VoidDataDelegate* callback :
         {&onPointerEnter, &onPointerExit, &onClickDown, &onClickUp, &onClick, &onDblClick, &onLongPressUp}) {
        callback->Clear();
    }
    onLongPress.Clear();
}

bool ClickListener::Handles(EventKind kind) {
    using enum EventKind;
    return kind == PointerEnter || kind == PointerExit || kind == PointerDown || kind == PointerUp ||
           kind == PointerClick;
}

void ClickListener::Receive(EventKind kind, const PointerEvent& data) {
    switch (kind) {
        case EventKind::PointerEnter:
            onPointerEnter(data);
            break;
        case EventKind::PointerExit:
            onPointerExit(data);
            // Leaving the object abandons the press, so a later release brings no onLongPressUp.
            isPointerDown = false;
            isLongPressTriggered = false;
            break;
        case EventKind::PointerDown:
            onClickDown(data);
            isPointerDown = true;
            isLongPressTriggered = false;
            pointerDownTime = Time::Now();
            break;
        case EventKind::PointerUp:
            onClickUp(data);
            // isLongPressTriggered stays set here, because OnPointerClick still needs it; the next
            // down or exit clears it.
            isPointerDown = false;
            if (isLongPressTriggered) onLongPressUp(data);
            break;
        case EventKind::PointerClick:
            OnPointerClick(data);
            break;
        default:
            break;
    }
}

void ClickListener::OnPointerClick(const PointerEvent& data) {
    if (data.clickCount == 2) onDblClick(data);
    if (onLongPress && isLongPressTriggered) return;
    onClick(data);
}

void ClickListener::OnFrame() {
    // With a duration of 1.0, a press at 10.0 fires in the first frame at or after 11.0, and once
    // per press.
    if (!isPointerDown || isLongPressTriggered || Time::Now() - pointerDownTime < longPressDuration) return;
    isLongPressTriggered = true;
    onLongPress(Object());
}

}  // namespace tarvexo
