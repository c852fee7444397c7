// Turns the presses on a world object into callbacks, with double click and long press.
#pragma once

#include "framework/ui/input/pointer_listener.h"

namespace tarvexo {

class ClickListener final : public PointerListener<ClickListener> {
public:
    void InvokeOnClick(const PointerEvent& data) { onClick(data); }
    void ClearAllEvent() override;

    static bool Handles(EventKind kind);
    bool Receives(EventKind kind) const override { return Handles(kind); }
    void Receive(EventKind kind, const PointerEvent& data) override;
    void OnFrame() override;

    VoidDataDelegate onPointerEnter;
    VoidDataDelegate onPointerExit;
    VoidDataDelegate onClickDown;
    VoidDataDelegate onClickUp;
    VoidDataDelegate onClick;     // not after a long press, if onLongPress is set
    VoidDataDelegate onDblClick;  // before the second click's onClick
    VoidGameObjectDelegate onLongPress;
    VoidDataDelegate onLongPressUp;
    float longPressDuration = 1.0f;  // scaled seconds

private:
    void OnPointerClick(const PointerEvent& data);

    bool isPointerDown = false;
    bool isLongPressTriggered = false;
    float pointerDownTime = 0;
};

}  // namespace tarvexo
