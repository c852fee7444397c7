// Reports drags that begin in its object's rectangle. A drag calls off the click of a button there.
#pragma once

#include "runtime/engine/canvas/canvas_rect.h"
#include "runtime/engine/input/pointer_event.h"

namespace tarvexo {

class CanvasDrag : public CanvasWidget, public EventReceiver {
public:
    static void Describe(FieldList& fields);

    bool Receives(EventKind kind) const override;
    void Receive(EventKind kind, const PointerEvent& event) override;
    bool Covers(Vec2 point) const override { return Area().Contains(point); }

    Event<const PointerEvent&> onBeginDrag;
    Event<const PointerEvent&> onDrag;
    Event<const PointerEvent&> onEndDrag;
};

}  // namespace tarvexo
