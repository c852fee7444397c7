// Gives an object a rectangle, in design pixels with y down, and places it within the nearest rectangle above it (or
// the screen). It sets the object's local position, so code and tweens may still move the object from there.
#pragma once

#include <optional>

#include "runtime/engine/visual/visual.h"

namespace tarvexo {

class CanvasRect : public Visual {
public:
    enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

    static void Describe(FieldList& fields);

    // The object's rectangle about its own origin. An object without one shares the nearest above it.
    static Rect AreaOf(const SceneObject& object);

    // x and y lead inwards from the anchor's edge, or right and down from a middle. A width or height of zero or less
    // is added to the parent's.
    Rect Placement() const { return placement_; }
    void SetPlacement(Rect placement, Anchor anchor);
    void SetPlacement(Rect placement) { SetPlacement(placement, anchor_); }

    // The point about which it scales and turns, from (0, 0) at the top left to (1, 1).
    void SetPivot(Vec2 pivot);

    Vec2 Size() const { return Area().Size(); }
    // About the pivot: the object does not move.
    void SetSize(Vec2 size);
    void SetHeight(float height) { SetPlacement({placement_.x, placement_.y, placement_.width, height}); }

    Rect Area() const override;
    void Bequeath(Inheritance& inheritance) const override { inheritance.inPixels = true; }
    void OnCreated() override { Refresh(); }
    // Follows a change of parent.
    void OnLateFrame() override;

private:
    Rect ParentArea() const;
    Vec2 SizeWithin(Vec2 parent) const;
    Vec2 AnchorShare() const;
    void Refresh();

    Rect placement_;
    Anchor anchor_ = Anchor::TopLeft;
    Vec2 pivot_{0.5f, 0.5f};
    // What the last layout saw and did; the position is set again only when the layout gives another.
    Handle<SceneObject> laidOutIn_;
    bool laidOut_ = false;
    Vec2 position_{0, 0};
    Vec2 size_{0, 0};
};

// Lets a widget's element carry `rect`, `anchor` and `pivot` itself, in place of a <CanvasRect> beside it.
class RectShorthand {
public:
    static void Describe(FieldList& fields);

    virtual ~RectShorthand() = default;

protected:
    // For OnCreated.
    void MakeRect(SceneObject& object) const;

private:
    std::optional<Rect> rect_;
    std::optional<CanvasRect::Anchor> anchor_;
    std::optional<Vec2> pivot_;
};

// The base of the widgets that fill their object's rectangle.
class CanvasWidget : public Visual, public RectShorthand {
public:
    static void Describe(FieldList& fields);

    void OnCreated() override { MakeRect(Object()); }
    Rect Area() const override { return CanvasRect::AreaOf(Object()); }

protected:
    // A world point in the space of Area().
    Vec2 ToArea(Vec3 worldPoint) const;
};

}  // namespace tarvexo
