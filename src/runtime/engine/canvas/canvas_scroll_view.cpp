/*
 * Keeps a Scroller informed of the window's and content's sizes, feeds it drags and wheel turns,
 * and writes its offset into the content's placement. Measuring comes before scrolling or
 * advancing, and moving the content comes last. What lies beneath is clipped through Bequeath.
 */
#include "runtime/engine/canvas/canvas_scroll_view.h"

#include "runtime/engine/canvas/canvas_grid.h"
#include "runtime/engine/templates/fields.h"
#include "runtime/engine/time.h"

namespace tarvexo {

void CanvasScrollView::Describe(FieldList& fields) {
    CanvasWidget::Describe(fields);
    fields.Add("content", &CanvasScrollView::content)
        .Add("horizontal", &CanvasScrollView::horizontal)
        .Add("vertical", &CanvasScrollView::vertical);
}

void CanvasScrollView::ScrollTo(Vec2 offset, bool animated) {
    Measure();
    scroller_.ScrollTo(offset, animated);
    MoveContent();
}

bool CanvasScrollView::Receives(EventKind kind) const {
    // With nothing to scroll, a press that wanders is still a tap.
    if (scroller_.MaxOffset() == Vec2(0) && !scroller_.IsDragging()) return false;
    return kind == EventKind::PotentialDrag || kind == EventKind::BeginDrag || kind == EventKind::Drag ||
           kind == EventKind::EndDrag || kind == EventKind::Scroll;
}

void CanvasScrollView::Receive(EventKind kind, const PointerEvent& event) {
    // BeginDrag carries the point of the press, not the point where the drag was noticed, so the
    // first Drag also covers the way moved up to then.
    const Vec2 point = ToArea(event.currentRaycast.worldPosition);
    if (kind == EventKind::PotentialDrag) scroller_.ScrollTo(Offset());
    if (kind == EventKind::BeginDrag) scroller_.Press(point);
    if (kind == EventKind::Drag) scroller_.Drag(point);
    if (kind == EventKind::EndDrag) scroller_.Release();
    if (kind == EventKind::Scroll) scroller_.Wheel(event.scrollDelta.y);
}

void CanvasScrollView::Bequeath(Inheritance& inheritance) const {
    // Area() has y down and the scene has y up, hence the flip before the bounds are taken.
    const Rect window = (inheritance.toView * Affine::Scaling({1, -1})).Bounds(Area());
    // A view within another shows no more than the overlap of both windows.
    inheritance.clip = inheritance.clips ? inheritance.clip.Intersection(window) : window;
    inheritance.clips = true;
}

void CanvasScrollView::OnLateFrame() {
    Measure();
    scroller_.Advance(Time::UnscaledDelta());
    MoveContent();
}

void CanvasScrollView::Measure() {
    if (!content) return;
    // The grid may set the content's height, so it is arranged first. Otherwise rows added in this
    // frame would be missing from the extent.
    if (CanvasGrid* grid = content->GetComponent<CanvasGrid>(); grid && grid->IsEnabled()) grid->Arrange();
    scroller_.horizontal = horizontal;
    scroller_.vertical = vertical;
    scroller_.SetExtent(Area().Size(), CanvasRect::AreaOf(*content).Size());
}

void CanvasScrollView::MoveContent() {
    if (!content) return;
    CanvasRect& rect = content->GetOrAddComponent<CanvasRect>();
    Rect placement = rect.Placement();
    if (horizontal) placement.x = -Offset().x;
    if (vertical) placement.y = -Offset().y;
    // Only from the top left does a negative offset lead left and up on both axes: scrolled down
    // by 50, the content lies at y = -50. An axis that does not scroll keeps its placement.
    rect.SetPlacement(placement, CanvasRect::Anchor::TopLeft);
}

TARVEXO_COMPONENT(CanvasScrollView);

}  // namespace tarvexo
