// Works out the sizes and places of one container's members: a panel's, or a group's. A member is moved by as much
// as its slot has moved, so whatever code or a transition added to its position stays.
#pragma once

#include <vector>

#include "runtime/toolkit/widgets/widget.h"

namespace tarvexo {

class Layout {
public:
    // While one exists the widget puts off its own layout; whoever made it calls Relayout afterwards.
    class Hold {
    public:
        explicit Hold(Widget& widget) : widget_(widget) { ++widget.layoutHolds_; }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold() {
            if (widget_) --widget_->layoutHolds_;
        }

    private:
        Handle<Widget> widget_;
    };

    explicit Layout(Panel& panel);
    explicit Layout(Group& group);

    // What the members need, padding included.
    Vec2 Measure(Vec2 room);
    // Places the members in the container as it now is, and gives the size that they cover.
    Vec2 Arrange();

    static Vec2 SizeOf(Widget& widget, Vec2 room);
    static void Place(Widget& widget, Vec2 corner, Vec2 size);
    static bool IsInFlow(const Widget& widget);

private:
    struct Member {
        Widget* widget;
        Vec2 room{0, 0};
        Vec2 size{0, 0};
        Vec2 corner{0, 0};
    };

    void Collect(const Widget& panel, const Widget* group);
    void SizeMember(Member& member, Vec2 room) const;
    // Each sizes the members, gives their extent, and places them within `inner`.
    Vec2 Solve(Vec2 inner);
    Vec2 SolveFree(Vec2 inner);
    Vec2 SolveLine(Vec2 inner, int main);
    Vec2 SolveGrid(Vec2 inner);
    void ShareLine(Vec2 inner, int main);
    float Start(int axis, float spare) const;
    static Vec2 FreeCorner(const Member& member, Vec2 box);

    Widget& container_;
    const Flow& flow_;
    Vec2 origin_{0, 0};
    bool scrolls_[2] = {false, false};
    bool open_[2] = {false, false};  // the container's size on this axis is being found, and is only a limit
    std::vector<Member> members_;
    std::vector<Member> floating_;
};

}  // namespace tarvexo
