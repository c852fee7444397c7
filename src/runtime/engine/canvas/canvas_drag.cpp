/*
 * Passes the three drag events of its object on to listeners, with the pointer event unchanged.
 */
#include "runtime/engine/canvas/canvas_drag.h"

#include "runtime/engine/templates/fields.h"

namespace tarvexo {

void CanvasDrag::Describe(FieldList& fields) {
    CanvasWidget::Describe(fields);
    fields.Add("onBeginDrag", &CanvasDrag::onBeginDrag)
        .Add("onDrag", &CanvasDrag::onDrag)
        .Add("onEndDrag", &CanvasDrag::onEndDrag);
}

// These kinds must match those handled in Receive; one added only there would be declined here.
bool CanvasDrag::Receives(EventKind kind) const {
    return kind == EventKind::BeginDrag || kind == EventKind::Drag || kind == EventKind::EndDrag;
}

void CanvasDrag::Receive(EventKind kind, const PointerEvent& event) {
    if (kind == EventKind::BeginDrag) onBeginDrag(event);
    if (kind == EventKind::Drag) onDrag(event);
    if (kind == EventKind::EndDrag) onEndDrag(event);
}

TARVEXO_COMPONENT(CanvasDrag);

}  // namespace tarvexo
