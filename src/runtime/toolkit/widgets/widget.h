// Anything on a screen. A widget is owned by its panel and watched by everyone else through a Handle. Positions are
// design pixels in the parent panel, y down; rows, columns and groups do not count as parents.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/engine/lifetime/delegate.h"
#include "runtime/engine/lifetime/payload.h"
#include "runtime/engine/lifetime/tracked.h"
#include "runtime/engine/math.h"
#include "runtime/engine/tween/tween.h"
#include "runtime/toolkit/placement.h"

namespace tarvexo {

struct Graphic;
class Group;
class Painter;
class Panel;
class Widget;

struct ClickEvent {
    // Keeps the click from the widgets further out.
    void StopBubbling() const { stopped = true; }

    Handle<Widget> sender;  // whose handler is running
    Handle<Widget> target;  // the innermost widget under the pointer
    Vec2 position{0, 0};    // on the root
    mutable bool stopped = false;
};

using ClickHandler = Delegate<void(const ClickEvent&)>;

class Widget : public Tracked {
public:
    // What a child means to the button or progress bar around it.
    enum class Role { None, Title, Icon, Bar };

    Widget();
    ~Widget() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Handle<Panel> Parent() const;
    bool IsOnStage() const;
    // Leaves its panel for good, and its tweens, transitions and click handlers end. As with a scene object, handles
    // hold until the end of the frame, so a handler may close its screen and go on. A widget without a parent is
    // freed by whoever holds its unique_ptr.
    void Dispose();
    bool IsDisposed() const { return disposed_; }

    // The top left corner, or the pivot when that is the anchor. A position set by code survives later layout.
    Vec2 Position() const { return corner_ + LocalOrigin(); }
    virtual void SetPosition(Vec2 position);
    float X() const { return Position().x; }
    float Y() const { return Position().y; }
    void SetX(float x) { SetPosition({x, Y()}); }
    void SetY(float y) { SetPosition({X(), y}); }
    // Displaces what is drawn and hit, but not Position(). Transitions shift and shake with it.
    Vec2 Shift() const { return shift_; }
    void SetShift(Vec2 shift) { shift_ = shift; }

    Vec2 Size() const { return size_; }
    float Width() const { return size_.x; }
    float Height() const { return size_.y; }
    Vec2 ActualSize() const { return size_ * scale_; }
    void SetSize(Vec2 size) { FixSize(size.x, size.y); }
    void SetWidth(float width) { FixSize(width, std::nullopt); }
    void SetHeight(float height) { FixSize(std::nullopt, height); }

    // Scale and rotation turn about the pivot, a fraction of the size: the centre unless set.
    Vec2 Pivot() const { return pivot_; }
    bool PivotIsAnchor() const { return anchored_; }
    void SetPivot(Vec2 pivot, bool asAnchor = false);
    Vec2 Scale() const { return scale_; }
    void SetScale(Vec2 scale) { scale_ = scale; }
    void SetScale(float scale) { scale_ = {scale, scale}; }
    float Rotation() const { return rotation_; }  // degrees, clockwise
    void SetRotation(float degrees) { rotation_ = degrees; }
    // An upright widget is drawn level about its centre however its containers turn, so that its text reads
    // right on a wheel. It is placed and hit as usual.
    bool Upright() const { return upright_; }
    void SetUpright(bool upright) { upright_ = upright; }

    // Local coordinates start at Position(). The screen is the root with y up.
    Vec2 LocalToRoot(Vec2 local = {0, 0}) const;
    Vec2 RootToLocal(Vec2 point) const;
    Vec2 LocalToScreen(Vec2 local = {0, 0}) const;
    Vec2 ScreenToLocal(Vec2 point) const;
    Rect RootBounds() const;
    Vec2 RootCenter() const;

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    void SetTint(Color tint) { tint_ = tint; }
    // A theme shape ("slab:mint") or a picture, stretched behind the widget; empty for none.
    void SetBackground(std::string_view graphic);
    // The code's own switch. Pages, groups and parents may hide the widget as well: IsShown() knows them all.
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool IsShown() const;

    // Touches pass through an untouchable widget and all that is in it.
    bool Touchable() const { return touchable_; }
    void SetTouchable(bool touchable) { touchable_ = touchable; }
    // Greyed only looks disabled; a widget that is not enabled is greyed and untouchable.
    bool Greyed() const { return greyed_; }
    void SetGreyed(bool greyed) { greyed_ = greyed; }
    bool Enabled() const { return touchable_ && !greyed_; }
    void SetEnabled(bool enabled);
    // An opaque widget keeps a touch anywhere in its box from what lies beneath. So do buttons, inputs, scrolling
    // panels and anything with a click handler; touches pass through the rest.
    bool Opaque() const { return opaque_; }
    void SetOpaque(bool opaque) { opaque_ = opaque; }

    // A click bubbles from the widget that was hit through its groups and panels. OnClick adds a handler unless an
    // equal one is there; SetOnClick replaces all, which suits an item renderer.
    void OnClick(ClickHandler handler);
    void SetOnClick(ClickHandler handler);
    void RemoveOnClick(const ClickHandler& handler);
    void ClearOnClick();

    // Siblings with a higher order stay above those with a lower one.
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);

    // Each starts at once, eases out unless told otherwise, and ends with the widget.
    Tween TweenMove(Vec2 to, float seconds);
    Tween TweenMoveX(float to, float seconds);
    Tween TweenMoveY(float to, float seconds);
    Tween TweenScale(Vec2 to, float seconds);
    Tween TweenRotate(float to, float seconds);
    Tween TweenFade(float to, float seconds);

    // Sets an attribute as the XML writes it; empty text is its default. Throws for a bad colour or picture.
    virtual void SetAttribute(std::string_view name, std::string_view value);

    Payload data;  // the caller's own

protected:
    friend class Group;
    friend class Layout;
    friend class List;
    friend class Loader;
    friend class Panel;
    friend class PageBinding;
    friend class Stage;
    friend class Transition;
    friend class WidgetBuilder;
    friend class WidgetInspector;

    // The size it would like, given at most `room`.
    virtual Vec2 Measure(Vec2 /*room*/) { return {0, 0}; }
    // Its size or place has been settled: arrange what is inside.
    virtual void ArrangeContent() {}
    virtual bool IsEmpty() const { return false; }
    // Something that layout depends on has changed.
    void Relayout();

    // In the widget's own box, whose top left is (0, 0).
    virtual void PaintContent(Painter& painter) const;
    virtual Widget* HitContent(Vec2 point);
    virtual bool CatchesTouches() const { return opaque_ || HasClickHandlers(); }
    // Once a frame, while it is on the stage and says that it animates.
    virtual bool Animates() const { return spin_ != 0; }
    virtual void Advance();
    virtual void OnDisposed();
    virtual void OnPressChanged(bool /*pressed*/) {}
    virtual void OnClicked() {}  // before its handlers
    virtual float PressedScale() const { return 1; }
    virtual Vec2 ScrollOffset() const { return {0, 0}; }

    bool HasClickHandlers() const;
    bool StatesSize(int axis) const { return placement_.axes[axis].size.unit != Placement::Unit::Auto; }
    Rect Box() const { return {0, 0, size_.x, size_.y}; }
    Affine BoxToRoot() const;

private:
    Vec2 LocalOrigin() const { return anchored_ ? pivot_ * size_ : Vec2(0, 0); }
    Affine BoxToParent() const;
    Affine Distortion() const;
    void FixSize(std::optional<float> width, std::optional<float> height);
    void SetShownByPage(bool shown);
    bool ShowsItself() const { return visible_ && shownByPage_ && included_; }
    bool IsShownInParent() const;
    bool TakesRoom() const;
    bool SetLookAttribute(std::string_view name, std::string_view value);
    // The panel that lays it out and the group that it is a member of, or null.
    Widget* LayoutHome() const { return owner_ && layoutHome_ == owner_ ? owner_ : nullptr; }
    Widget* OwnGroup() const;
    void OnPlacementChanged();
    // The next widget out, for bubbling.
    Widget* Outer() const;
    void Paint(Painter& painter) const;
    Widget* HitTest(Vec2 pointInParent);

    std::string name_;
    Role role_ = Role::None;
    Widget* owner_ = nullptr;
    Handle<Widget> group_;  // counts only while it has the same owner
    std::vector<std::unique_ptr<Widget>> children_;

    Placement placement_;
    Handle<Widget> layoutHome_;  // the panel whose XML placed it; in any other it stays where code puts it
    int layoutHolds_ = 0;
    bool needsArranging_ = true;
    Vec2 room_{kDesignWidth, kDesignHeight};  // what layout last offered it
    Vec2 slot_{0, 0};                         // where layout last put the corner
    Vec2 corner_{0, 0};
    Vec2 size_{0, 0};
    Vec2 shift_{0, 0};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    float spin_ = 0;
    float alpha_ = 1;
    Color tint_{1, 1, 1, 1};
    std::unique_ptr<Graphic> background_;
    int sortingOrder_ = 0;

    bool disposed_ = false;
    bool anchored_ = false;
    bool upright_ = false;
    bool visible_ = true;
    bool shownByPage_ = true;
    bool included_ = true;
    bool touchable_ = true;
    bool greyed_ = false;
    bool opaque_ = false;
    Event<const ClickEvent&> clicked_;
};

}  // namespace tarvexo
