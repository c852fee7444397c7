/*
 * Paints a rectangle with an optional border and hosts at most one scene object through a wrapper
 * made on first use. Painting, hit testing and inspection all reach the object through PlacedView,
 * which sets its placement anew on each call, so it follows the graph.
 */
#include "runtime/toolkit/widgets/graph.h"

#include "runtime/engine/canvas/subtree_view.h"
#include "runtime/engine/draw/painter.h"
#include "runtime/toolkit/attribute_values.h"

namespace tarvexo {

void Graph::DrawRect(Vec2 size, float lineSize, Color lineColor, Color fill) {
    lineSize_ = lineSize;
    lineColor_ = lineColor;
    fill_ = fill;
    SetOpaque(true);
    SetSize(size);
}

Handle<ObjectWrapper> Graph::Wrap(SceneObject& object) {
    if (!wrapper_) wrapper_ = std::make_unique<ObjectWrapper>();
    // Read before the target is replaced. Wrapping the same object again must not destroy it,
    // hence the comparison below.
    const Handle<SceneObject> previous = wrapper_->Target();
    wrapper_->SetTarget(&object);
    if (previous && previous != &object) {
        previous->SetActive(false);
        previous->Destroy();
    }
    return Wrapper();
}

Handle<SceneObject> Graph::Unwrap() {
    if (!wrapper_) return {};
    const Handle<SceneObject> object = wrapper_->Target();
    wrapper_->SetTarget(nullptr);
    return object;
}

void Graph::SetAttribute(std::string_view name, std::string_view value) {
    if (name != "color") return Widget::SetAttribute(name, value);
    fill_ = ui_values::ColorOf(value, Color::Clear());
    SetOpaque(!value.empty());
}

SubtreeView* Graph::PlacedView() const {
    if (!wrapper_) return nullptr;
    // With the pivot as anchor, a pivot of (0.5, 0.5) in a box of 100 by 40 puts the object's
    // origin at (50, 20); otherwise it is at (0, 0). The scaling by -1 turns the object's vertical
    // axis over.
    const Vec2 origin = PivotIsAnchor() ? Pivot() * Size() : Vec2(0, 0);
    wrapper_->view_->SetPlacement(BoxToRoot() * Affine::Translation(origin) * Affine::Scaling({1, -1}));
    return wrapper_->view_.get();
}

void Graph::PaintContent(Painter& painter) const {
    if (fill_.a > 0) painter.FillRect(Box(), fill_);
    if (lineSize_ > 0) {
        const float side = Height() - 2 * lineSize_;
        painter.FillRect({0, 0, Width(), lineSize_}, lineColor_);
        painter.FillRect({0, Height() - lineSize_, Width(), lineSize_}, lineColor_);
        painter.FillRect({0, lineSize_, lineSize_, side}, lineColor_);
        painter.FillRect({Width() - lineSize_, lineSize_, lineSize_, side}, lineColor_);
    }
    if (const SubtreeView* view = PlacedView()) view->Draw(painter);
}

Widget* Graph::HitContent(Vec2 point) {
    const SubtreeView* view = PlacedView();
    return view && view->Hits(BoxToRoot().Apply(point)) ? this : nullptr;
}

// The wrapper itself stays, because a handler inside the wrapped object may be what is closing the screen.
void Graph::OnDisposed() {
    Widget::OnDisposed();
    if (const auto object = wrapper_ ? wrapper_->Target() : nullptr) object->Destroy();
}

}  // namespace tarvexo
