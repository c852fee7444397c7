// Turns every kind of event on a world object into a callback of its own.
#pragma once

#include "framework/ui/input/pointer_listener.h"

namespace tarvexo {

class EventListener final : public PointerListener<EventListener> {
public:
    void ClearAllEvent() override;

    bool Receives(EventKind /*kind*/) const override { return true; }
    void Receive(EventKind kind, const PointerEvent& data) override;

    VoidDataDelegate onClickDown;
    VoidDataDelegate onClickUp;
    VoidDataDelegate onClick;
    VoidDataDelegate onInitializePotentialDrag;
    VoidDataDelegate onBeginDrag;
    VoidDataDelegate onDrag;
    VoidDataDelegate onEndDrag;
    VoidDataDelegate onDrop;
    VoidDataDelegate onPointerEnter;
    VoidDataDelegate onPointerExit;
    VoidDataDelegate onScroll;
    VoidBaseDataDelegate onSubmit;
    VoidBaseDataDelegate onSelect;
    VoidBaseDataDelegate onDeselect;
    VoidBaseDataDelegate onUpdateSelect;
};

}  // namespace tarvexo
