/*
 * Gives a widget its geometry, visibility, layout, painting, hit testing and disposal. A widget's
 * panel owns it, while a group is a sibling in that panel, so transforms, fading and touch checks
 * must climb the groups separately. Drawing and hit testing share BoxToParent() and walk the
 * children in opposite orders. Changes that affect layout go through OnPlacementChanged() and
 * Relayout(), which layoutHolds_ can hold back.
 */
#include "runtime/toolkit/widgets/widget.h"

#include <cmath>
#include <ranges>

#include "runtime/engine/draw/painter.h"
#include "runtime/engine/time.h"
#include "runtime/toolkit/attribute_values.h"
#include "runtime/toolkit/format/values.h"
#include "runtime/toolkit/layout.h"
#include "runtime/toolkit/stage.h"
#include "runtime/toolkit/widgets/panel.h"

namespace tarvexo {
namespace {

using namespace ui_values;

Widget::Role RoleOf(std::string_view text) {
    if (text == "title") return Widget::Role::Title;
    if (text == "icon") return Widget::Role::Icon;
    return text == "bar" ? Widget::Role::Bar : Widget::Role::None;
}

}  // namespace

Widget::Widget() = default;
Widget::~Widget() = default;

Handle<Panel> Widget::Parent() const {
    return dynamic_cast<Panel*>(owner_);
}

bool Widget::IsOnStage() const {
    // Climbs to the outermost owner, which has to be the stage's root.
    return owner_ ? owner_->IsOnStage() : Stage::Exists() && this == &Stage::Instance().Root();
}

// The widget is marked as disposed before anything else, so a repeated call returns at once.
// Members of a group are siblings, which OnDisposed() does not reach through children_, so they
// are disposed one by one. Children() returns a separate list, so removing them does not disturb
// the loop.
void Widget::Dispose() {
    if (disposed_) return;
    OnDisposed();
    const Handle<Panel> parent = Parent();
    if (!parent) return;
    for (const Handle<Widget>& sibling : parent->Children()) {
        if (sibling->OwnGroup() == this) sibling->Dispose();
    }
    KeepUntilEndOfFrame(std::shared_ptr<Widget>(parent->RemoveChild(*this)));
}

void Widget::OnDisposed() {
    disposed_ = true;
    clicked_.Clear();
    Tween::KillAllOf(*this);
    for (const auto& child : children_) child->OnDisposed();
}

void Widget::SetPosition(Vec2 position) {
    // With a centre anchor and a size of 100 by 40, position (200, 100) puts the corner at (150,
    // 80).
    corner_ = position - LocalOrigin();
}

void Widget::FixSize(std::optional<float> width, std::optional<float> height) {
    // Read before the size changes, since an anchored pivot lies at a fraction of the size.
    // Outside a flow the same position is then restored; in a flow the layout decides.
    const Vec2 position = Position();
    if (width) placement_.axes[0].size = {Placement::Unit::Pixels, std::max(0.0f, *width)};
    if (height) placement_.axes[1].size = {Placement::Unit::Pixels, std::max(0.0f, *height)};
    OnPlacementChanged();
    if (!Layout::IsInFlow(*this)) SetPosition(position);
}

// Position() keeps its number, so making the pivot the anchor moves the box: at (100, 100) with a
// size of 100 by 40 and a centre pivot, the corner goes to (50, 80).
void Widget::SetPivot(Vec2 pivot, bool asAnchor) {
    const Vec2 position = Position();
    pivot_ = pivot;
    anchored_ = asAnchor;
    SetPosition(position);
}

Affine Widget::Distortion() const {
    if (scale_ == Vec2(1, 1) && rotation_ == 0) return {};
    const Vec2 pivot = pivot_ * size_;
    // Applied from right to left: the pivot goes to the origin, then come scale, rotation and the
    // way back. A width of 100 at scale 2 about its centre runs from -50 to 150.
    return Affine::Translation(pivot) * Affine::Rotation(rotation_) * Affine::Scaling(scale_) *
           Affine::Translation(-pivot);
}

Affine Widget::BoxToParent() const {
    const Affine own = Affine::Translation(corner_ + shift_) * Distortion();
    const Widget* group = OwnGroup();
    // Both corners are in panel coordinates, so the group's is subtracted to enter its box before
    // its own transform applies. A member at x 130 in a group at x 100 lies at 30 inside it.
    return group ? group->BoxToParent() * Affine::Translation(-group->corner_) * own : own;
}

Affine Widget::BoxToRoot() const {
    if (!owner_) return BoxToParent();
    // Scrolling moves the children against the offset: one at y 500 in a panel scrolled by 200
    // appears at 300.
    return owner_->BoxToRoot() * Affine::Translation(-owner_->ScrollOffset()) * BoxToParent();
}

Vec2 Widget::LocalToRoot(Vec2 local) const {
    return BoxToRoot().Apply(local + LocalOrigin());
}

Vec2 Widget::RootToLocal(Vec2 point) const {
    const auto inverse = BoxToRoot().Inverse();
    // A scale of zero leaves no inverse, and the answer is then (0, 0).
    return inverse ? inverse->Apply(point) - LocalOrigin() : Vec2(0, 0);
}

Vec2 Widget::LocalToScreen(Vec2 local) const {
    return FlipScreenY(LocalToRoot(local));
}

Vec2 Widget::ScreenToLocal(Vec2 point) const {
    return RootToLocal(FlipScreenY(point));
}

Rect Widget::RootBounds() const {
    return BoxToRoot().Bounds(Box());
}

Vec2 Widget::RootCenter() const {
    return RootBounds().Center();
}

void Widget::SetBackground(std::string_view graphic) {
    background_ = graphic.empty() ? nullptr : std::make_unique<Graphic>(GraphicOf(graphic));
}

void Widget::SetVisible(bool visible) {
    // A hidden widget keeps its room unless it collapses, so other widgets need no new layout.
    if (std::exchange(visible_, visible) != visible && placement_.collapses) OnPlacementChanged();
}

void Widget::SetShownByPage(bool shown) {
    // Unlike visible_, this switch frees the room whether or not the widget collapses; see
    // TakesRoom().
    if (std::exchange(shownByPage_, shown) != shown) OnPlacementChanged();
}

bool Widget::IsShownInParent() const {
    const Widget* group = OwnGroup();
    return ShowsItself() && (!group || group->IsShownInParent());
}

bool Widget::IsShown() const {
    // Groups are climbed by IsShownInParent(), panels by the recursion here.
    return !disposed_ && IsShownInParent() && (!owner_ || owner_->IsShown());
}

bool Widget::TakesRoom() const {
    return shownByPage_ && included_ && !(placement_.collapses && (!visible_ || IsEmpty()));
}

// Overwrites both switches, including values set earlier through SetTouchable() or SetGreyed().
void Widget::SetEnabled(bool enabled) {
    touchable_ = enabled;
    greyed_ = !enabled;
}

void Widget::OnClick(ClickHandler handler) {
    if (!clicked_.Contains(handler)) clicked_.Add(std::move(handler));
}

void Widget::SetOnClick(ClickHandler handler) {
    clicked_.Set(std::move(handler));
}

void Widget::RemoveOnClick(const ClickHandler& handler) {
    clicked_.Remove(handler);
}

void Widget::ClearOnClick() {
    clicked_.Clear();
}

bool Widget::HasClickHandlers() const {
    return static_cast<bool>(clicked_);
}

void Widget::SetSortingOrder(int order) {
    sortingOrder_ = order;
    // Adding it again to the same panel lets the new order take effect among its siblings.
    if (const Handle<Panel> parent = Parent()) parent->AddChild(*this);
}

Tween Widget::TweenMove(Vec2 to, float seconds) {
    return Tween::To(*this, std::bind_front(&Widget::Position, this), std::bind_front(&Widget::SetPosition, this), to,
                     seconds);
}

Tween Widget::TweenMoveX(float to, float seconds) {
    // SetX() reads the current y at each step, so this can run alongside TweenMoveY().
    return Tween::To(*this, std::bind_front(&Widget::X, this), std::bind_front(&Widget::SetX, this), to, seconds);
}

Tween Widget::TweenMoveY(float to, float seconds) {
    return Tween::To(*this, std::bind_front(&Widget::Y, this), std::bind_front(&Widget::SetY, this), to, seconds);
}

Tween Widget::TweenScale(Vec2 to, float seconds) {
    // A lambda, because SetScale() is overloaded and its bare address would be ambiguous.
    const auto set = [this](Vec2 scale) { scale_ = scale; };
    return Tween::To(*this, std::bind_front(&Widget::Scale, this), set, to, seconds);
}

Tween Widget::TweenRotate(float to, float seconds) {
    return Tween::To(*this, std::bind_front(&Widget::Rotation, this), std::bind_front(&Widget::SetRotation, this), to,
                     seconds);
}

Tween Widget::TweenFade(float to, float seconds) {
    return Tween::To(*this, std::bind_front(&Widget::Alpha, this), std::bind_front(&Widget::SetAlpha, this), to,
                     seconds);
}

void Widget::SetAttribute(std::string_view name, std::string_view value) {
    // Look attributes come first and need no layout; placement ones do. A name that nothing here
    // accepts throws.
    if (SetLookAttribute(name, value)) return;
    if (placement_.SetAttribute(name, value)) {
        OnPlacementChanged();
    } else if (name == "if") {
        included_ = IsTrue(value);
        OnPlacementChanged();
    } else if (name == "visible") {
        SetVisible(Flag(value, true));
    } else if (name == "touchable") {
        touchable_ = Flag(value, true);
    } else if (name == "enabled") {
        SetEnabled(Flag(value, true));
    } else if (name == "opaque") {
        opaque_ = Flag(value);
    } else if (name == "role") {
        role_ = RoleOf(value);
    } else {
        throw PackageError("this widget has no attribute '" + std::string(name) + "'");
    }
}

bool Widget::SetLookAttribute(std::string_view name, std::string_view value) {
    if (name == "pivot") {
        // Written directly, so corner_ stays where it is, whereas SetPivot() keeps Position().
        pivot_ = Pair(value, 0.5f);
    } else if (name == "anchored") {
        anchored_ = Flag(value);
    } else if (name == "scale") {
        scale_ = Pair(value, 1);
    } else if (name == "rotation") {
        rotation_ = Number(value);
    } else if (name == "spin") {
        spin_ = Number(value);
    } else if (name == "upright") {
        upright_ = Flag(value);
    } else if (name == "alpha") {
        alpha_ = Number(value, 1);
    } else if (name == "tint") {
        tint_ = ColorOf(value, Color::White());
    } else if (name == "greyed") {
        greyed_ = Flag(value);
    } else if (name == "bg") {
        SetBackground(value);
    } else {
        return false;
    }
    return true;
}

Widget* Widget::OwnGroup() const {
    Widget* group = group_.Get();
    // A membership lapses when the widget and its group no longer share a panel.
    return group && owner_ && group->owner_ == owner_ ? group : nullptr;
}

Widget* Widget::Outer() const {
    Widget* group = OwnGroup();
    return group ? group : owner_;
}

// The change spreads outwards only as far as it can alter a size.
void Widget::Relayout() {
    needsArranging_ = true;
    // While held, only the mark above is left, and arranging has to wait.
    if (layoutHolds_ > 0) return;
    Widget* home = LayoutHome();
    // Without a panel that can lay it out now, the widget sizes itself in the room it was last
    // offered. With no home at all, its position is kept too, as an anchored corner depends on the
    // size.
    if (!home || home->layoutHolds_ > 0) {
        const Vec2 position = Position();
        size_ = Layout::SizeOf(*this, room_);
        if (!home) corner_ = position - LocalOrigin();
    } else if (!StatesSize(0) || !StatesSize(1) || placement_.collapses) {
        home->Relayout();
    }
    // The mark may already have been cleared by the panel's layout, which saves arranging twice.
    if (std::exchange(needsArranging_, false)) ArrangeContent();
}

void Widget::OnPlacementChanged() {
    Widget* home = LayoutHome();
    if (home && home->layoutHolds_ == 0 && layoutHolds_ == 0) {
        // Starts at the panel even when both sizes are stated, because a new placement can move
        // the siblings.
        home->Relayout();
    } else {
        Relayout();
    }
}

void Widget::Paint(Painter& painter) const {
    if (!IsShownInParent()) return;
    const Painter::Scope scope(painter);
    // The members are painted by the panel, so the group's alpha, tint and grey are applied here.
    // Any alpha of zero or less skips the widget with its contents.
    for (const Widget* part = this; part; part = part->OwnGroup()) {
        if (part->alpha_ <= 0) return;
        painter.Fade(std::min(part->alpha_, 1.0f));
        painter.Tint(part->tint_);
        if (part->greyed_) painter.Grey();
    }
    painter.Transform(BoxToParent());
    if (upright_) {
        const Affine& toDesign = painter.CurrentTransform();
        // Measures how far the x axis is turned by all transforms so far, then turns back about
        // the centre.
        if (const float turned = std::atan2(toDesign.b, toDesign.a) / kRadiansPerDegree; turned != 0) {
            painter.Translate(size_ / 2.0f);
            painter.Rotate(-turned);
            painter.Translate(-size_ / 2.0f);
        }
    }
    if (const float pressed = PressedScale(); pressed != 1) {
        // Shrinks about the centre: at 0.9 a width of 100 moves in by 5 and runs from 5 to 95.
        painter.Translate(size_ * (1 - pressed) / 2.0f);
        painter.Scale(Vec2(pressed));
    }
    if (background_) painter.Draw(*background_, Box());
    PaintContent(painter);
}

void Widget::PaintContent(Painter& painter) const {
    for (const auto& child : children_) child->Paint(painter);
}

Widget* Widget::HitTest(Vec2 pointInParent) {
    // An untouchable or hidden group blocks its members too, though they are not its children.
    for (const Widget* part = this; part; part = part->OwnGroup()) {
        if (!part->touchable_ || !part->ShowsItself()) return nullptr;
    }
    const auto inverse = BoxToParent().Inverse();
    if (!inverse) return nullptr;
    const Vec2 point = inverse->Apply(pointInParent);
    // The contents are asked before the box is checked, so a child that sticks out can be hit
    // unless an override of HitContent() prevents it.
    if (Widget* inner = HitContent(point)) return inner;
    return Box().Contains(point) && CatchesTouches() ? this : nullptr;
}

Widget* Widget::HitContent(Vec2 point) {
    // Backwards, since the last child is drawn on top and must get the touch first.
    for (const auto& child : children_ | std::views::reverse) {
        if (Widget* hit = child->HitTest(point)) return hit;
    }
    return nullptr;
}

void Widget::Advance() {
    // Wraps to keep the angle small: 350 plus 20 becomes 10. A negative spin stays between -360
    // and 0.
    if (spin_ != 0) rotation_ = std::fmod(rotation_ + spin_ * Time::Delta(), 360.0f);
}

}  // namespace tarvexo
