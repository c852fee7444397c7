// The movement of content behind a viewport: dragging, coasting, springing back from an edge, the wheel and animated
// jumps. It knows nothing of widgets; draw the content at minus Offset().
#pragma once

#include <optional>

#include "runtime/engine/draw/painter.h"
#include "runtime/engine/math.h"

namespace tarvexo {

class Scroller {
public:
    // May be called every frame. An offset that the new content no longer allows is pulled in.
    void SetExtent(Vec2 viewport, Vec2 content);

    // From zero to MaxOffset(), and a little beyond while pulled past an edge.
    Vec2 Offset() const { return offset_; }
    Vec2 MaxOffset() const { return max_; }
    void ScrollTo(Vec2 offset, bool animated = false);

    // Pointer positions, in the viewport's space. A press stops any movement. Drag gives true once the pointer has
    // travelled far enough along a scrollable axis to be a drag: from then on the press is no longer a tap.
    void Press(Vec2 point);
    bool Drag(Vec2 point);
    void Release();
    // Positive notches scroll towards the start. False when there is nothing to scroll.
    bool Wheel(float notches);

    // Call every frame with unscaled time. True in the one frame in which a movement comes to rest.
    bool Advance(float seconds);

    bool IsDragging() const { return dragging_; }
    bool IsMoving() const { return moving_; }

    // A thin position mark along the viewport's edge, when there is anything to scroll.
    void PaintIndicator(Painter& painter, Rect viewport) const;

    bool horizontal = false;
    bool vertical = true;

private:
    Vec2 Clamped(Vec2 offset) const;
    bool Coast(int axis, float seconds);

    Vec2 offset_{0, 0};
    Vec2 max_{0, 0};
    Vec2 velocity_{0, 0};
    Vec2 pressOffset_{0, 0};
    Vec2 lastOffset_{0, 0};  // at the previous frame, for the speed of a drag
    std::optional<Vec2> pressPoint_;
    std::optional<Vec2> target_;
    bool dragging_ = false;
    bool moving_ = false;
};

}  // namespace tarvexo
