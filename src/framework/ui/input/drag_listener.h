// Turns the drags on a world object into callbacks.
#pragma once

#include "framework/ui/input/pointer_listener.h"

namespace tarvexo {

class DragListener final : public PointerListener<DragListener> {
public:
    void ClearAllEvent() override;

    bool Receives(EventKind kind) const override;
    void Receive(EventKind kind, const PointerEvent& data) override;

    VoidDataDelegate onInitializePotentialDrag;
    VoidDataDelegate onBeginDrag;
    VoidDataDelegate onDrag;
    VoidDataDelegate onEndDrag;
    VoidDataDelegate onDrop;
    VoidBaseDataDelegate onUpdateSelect;
};

}  // namespace tarvexo
