/*
 * Connects an object's subtree to the overlay calls through one SubtreeView, whose placement is
 * worked out again each time View is called.
 */
#include "runtime/engine/canvas/canvas.h"

#include "runtime/engine/input/raycaster.h"
#include "runtime/engine/templates/fields.h"

namespace tarvexo {

void Canvas::Describe(FieldList& fields) {
    fields.Add("order", &Canvas::CanvasOrder, &Canvas::SetCanvasOrder);
}

void Canvas::OnCreated() {
    Object().SetPosition(Vec3(kDesignRect.Center(), 0));
    view_.SetRoot(&Object());
}

SubtreeView& Canvas::View() {
    // The inverse takes out the object's own transform, then y is flipped and the origin moved to
    // the middle: a point 5 above the object lands 5 above the centre. A transform without an
    // inverse counts as identity.
    view_.SetPlacement(Affine::Translation(kDesignRect.Center()) * Affine::Scaling({1, -1}) *
                       Object().LocalTransform().Inverse().value_or(Affine()));
    return view_;
}

bool Canvas::TakesInput() const {
    const GraphicRaycaster* raycaster = Object().GetComponent<GraphicRaycaster>();
    return !raycaster || raycaster->IsEnabled();
}

bool Canvas::Hits(Vec2 point) {
    return TakesInput() && View().Hits(point);
}

void Canvas::Inspect(Inspection& inspection) {
    const size_t first = inspection.targets.size();
    View().Inspect(inspection);
    // Targets before `first` came from elsewhere and keep their state.
    for (size_t i = first; i < inspection.targets.size(); ++i) inspection.targets[i].reachable &= TakesInput();
}

TARVEXO_COMPONENT(Canvas);
TARVEXO_COMPONENT(CanvasPages);

}  // namespace tarvexo
