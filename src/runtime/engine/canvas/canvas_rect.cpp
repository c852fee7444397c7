/*
 * Turns a placement, an anchor and a pivot into a size and a local position within the nearest
 * rectangle above. Refresh does the layout, remembers its result and passes a change of size on to
 * the rectangles beneath. Setters call it at once, and OnLateFrame calls it when the parent has
 * changed. RectShorthand gathers the same settings from a widget's element and applies them when
 * the widget is created.
 */
#include "runtime/engine/canvas/canvas_rect.h"

#include <utility>

#include "runtime/engine/canvas/canvas.h"
#include "runtime/engine/templates/fields.h"

namespace tarvexo {
namespace {

const Rect kScreenArea = Rect::Around({0, 0}, {kDesignWidth, kDesignHeight});

std::vector<std::string_view> AnchorNames() {
    return {"top-left", "top", "top-right", "left", "center", "right", "bottom-left", "bottom", "bottom-right"};
}

// On a right or bottom edge the offset counts backwards: x = 10 at the right edge puts the
// rectangle 10 to the left of it.
Vec2 Inwards(Vec2 anchorShare) {
    return {anchorShare.x == 1 ? -1 : 1, anchorShare.y == 1 ? -1 : 1};
}

}  // namespace

void CanvasRect::Describe(FieldList& fields) {
    fields.Add("rect", &CanvasRect::placement_)
        .AddEnum("anchor", &CanvasRect::anchor_, AnchorNames())
        .Add("pivot", &CanvasRect::pivot_);
}

// The walk ends at a Canvas, so a rectangle above the canvas has no say in what lies within it.
Rect CanvasRect::AreaOf(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        if (const CanvasRect* rect = at->GetComponent<CanvasRect>()) return rect->Area();
        if (at->GetComponent<Canvas>()) break;
    }
    return kScreenArea;
}

Rect CanvasRect::ParentArea() const {
    return Object().Parent() ? AreaOf(*Object().Parent()) : kScreenArea;
}

// In a parent 600 wide, a width of 200 stays 200, 0 gives 600 and -40 gives 560. The result is
// never below zero.
Vec2 CanvasRect::SizeWithin(Vec2 parent) const {
    const Vec2 own = placement_.Size();
    return glm::max(Vec2(own.x > 0 ? own.x : parent.x + own.x, own.y > 0 ? own.y : parent.y + own.y), Vec2(0));
}

// Relies on Anchor listing three rows of three: Left is 3, which gives (0, 0.5), and BottomRight
// is 8, which gives (1, 1).
Vec2 CanvasRect::AnchorShare() const {
    const int index = static_cast<int>(anchor_);
    return Vec2(index % 3, index / 3) / 2.0f;
}

// Before the first layout the size is worked out from the parent, so callers need not wait for
// Refresh.
Rect CanvasRect::Area() const {
    const Vec2 size = laidOut_ ? size_ : SizeWithin(ParentArea().Size());
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void CanvasRect::SetPlacement(Rect placement, Anchor anchor) {
    // Grids and scroll views place their children every frame, and an unchanged placement costs no
    // layout.
    if (placement == placement_ && anchor == anchor_) return;
    placement_ = placement;
    anchor_ = anchor;
    Refresh();
}

void CanvasRect::SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    // A new pivot moves the area about the origin even when the size stays, so the next Refresh
    // must count as a first one and reach the rectangles beneath.
    laidOut_ = false;
    Refresh();
}

void CanvasRect::SetSize(Vec2 size) {
    const Vec3 position = Object().LocalPosition();
    // The offset makes up for the growth. At the top left with pivot 0.5, going from 100 to 140
    // wide shifts x by 40 * (0 - 0.5) = -20, and the pivot stays put.
    const Vec2 shift = (size - Size()) * (AnchorShare() - pivot_) * Inwards(AnchorShare());
    SetPlacement({placement_.x + shift.x, placement_.y + shift.y, size.x, size.y});
    // Should the layout have set the position anew, this restores any move made by code or a
    // tween.
    Object().SetLocalPosition(position);
}

void CanvasRect::OnLateFrame() {
    if (laidOutIn_ != Object().Parent()) Refresh();
}

void CanvasRect::Refresh() {
    const Rect parent = ParentArea();
    const Vec2 size = SizeWithin(parent.Size());
    const Vec2 corner =
        parent.Position() + (parent.Size() - size) * AnchorShare() + placement_.Position() * Inwards(AnchorShare());
    const Vec2 position = corner + size * pivot_;

    const bool first = !std::exchange(laidOut_, true);
    laidOutIn_ = Object().Parent();
    // The comparison is with the last layout's position, not the object's present one, so a move
    // made since then survives a layout that gives the same result. The sign of y turns because
    // the scene's y points up.
    if (std::exchange(position_, position) != position || first) {
        Object().SetLocalPosition({position.x, -position.y, Object().LocalPosition().z});
    }
    if (std::exchange(size_, size) == size && !first) return;
    for (CanvasRect* inner : Object().GetComponentsInChildren<CanvasRect>(true)) {
        // Rectangles not yet laid out are left to their own OnCreated.
        if (inner != this && inner->laidOut_) inner->Refresh();
    }
}

void RectShorthand::Describe(FieldList& fields) {
    // Nothing is copied to a clone, which gets the CanvasRect itself.
    const auto add = [&fields](const char* name, void (*read)(RectShorthand&, std::string_view)) {
        fields.Add({.name = name, .read = [read](Component& component, std::string_view text) {
                        read(dynamic_cast<RectShorthand&>(component), text);
                    }});
    };
    add("rect", [](RectShorthand& self, std::string_view text) { ParseValue(text, self.rect_.emplace()); });
    add("pivot", [](RectShorthand& self, std::string_view text) { ParseValue(text, self.pivot_.emplace()); });
    add("anchor", [](RectShorthand& self, std::string_view text) {
        self.anchor_ = static_cast<CanvasRect::Anchor>(field_detail::IndexOfName(AnchorNames(), text));
    });
}

void RectShorthand::MakeRect(SceneObject& object) const {
    // Without any of the three no CanvasRect is made, and the object goes on sharing the nearest
    // one above.
    if (!rect_ && !anchor_ && !pivot_) return;
    CanvasRect& rect = object.GetOrAddComponent<CanvasRect>();
    if (pivot_) rect.SetPivot(*pivot_);
    if (rect_) rect.SetPlacement(*rect_);
    if (anchor_) rect.SetPlacement(rect.Placement(), *anchor_);
}

void CanvasWidget::Describe(FieldList& fields) {
    Visual::Describe(fields);
    RectShorthand::Describe(fields);
}

Vec2 CanvasWidget::ToArea(Vec3 worldPoint) const {
    const Vec3 local = Object().WorldToLocal(worldPoint);
    return {local.x, -local.y};
}

TARVEXO_COMPONENT(CanvasRect);

}  // namespace tarvexo
