// Shows what is beneath its object through the object's rectangle, and moves `content` within it by drag and wheel.
#pragma once

#include "runtime/engine/canvas/canvas_rect.h"
#include "runtime/engine/draw/scroller.h"
#include "runtime/engine/input/pointer_event.h"

namespace tarvexo {

class CanvasScrollView : public CanvasWidget, public EventReceiver {
public:
    static void Describe(FieldList& fields);

    Vec2 Offset() const { return scroller_.Offset(); }
    void ScrollTo(Vec2 offset, bool animated = false);

    bool Receives(EventKind kind) const override;
    void Receive(EventKind kind, const PointerEvent& event) override;

    void Bequeath(Inheritance& inheritance) const override;
    void Paint(Painter& painter) const override { scroller_.PaintIndicator(painter, Area()); }
    bool Covers(Vec2 point) const override { return Area().Contains(point); }
    void OnLateFrame() override;
    void OnDisabled() override { scroller_.Release(); }

    // A child with a CanvasRect, whose size says how far it scrolls. Rows are instantiated under it.
    Handle<SceneObject> content;
    bool horizontal = false;
    bool vertical = true;

private:
    void Measure();
    void MoveContent();

    Scroller scroller_;
};

}  // namespace tarvexo
