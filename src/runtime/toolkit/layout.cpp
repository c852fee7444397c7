/*
 * Sizes a container's members and gives them their corners. A constructor collects the members
 * into those that the flow arranges and those that float outside it. Measure and Arrange both run
 * Solve, which picks the free, line or grid method; Measure returns only the extent, while Arrange
 * also sizes the floating members and writes the results to the widgets. Sizing a member may call
 * its Measure, and placing it may call its ArrangeContent, so the work passes down the widget
 * tree.
 */
#include "runtime/toolkit/layout.h"

#include <algorithm>
#include <cmath>

#include "runtime/engine/draw/scroller.h"
#include "runtime/toolkit/widgets/group.h"
#include "runtime/toolkit/widgets/panel.h"

namespace tarvexo {
namespace {

using Unit = Placement::Unit;

constexpr int kX = 0;
constexpr int kY = 1;
// Room offered along a scrolling axis to a member of automatic size. It is finite, so that sums
// with it stay finite.
constexpr float kEndless = 1e6f;

// A negative pixel size is relative too, as it means the room less that amount.
bool IsRelative(Placement::Length length) {
    return length.unit == Unit::Fraction || length.unit == Unit::Fill ||
           (length.unit == Unit::Pixels && length.amount < 0);
}

// In a room of 300, -20 gives 280 and a fraction of 0.5 gives 150. SizeOf keeps automatic sizes
// away from here.
float SizeIn(Placement::Length length, float room) {
    if (length.unit != Unit::Pixels) return std::round(length.amount * room);
    return length.amount < 0 ? std::max(0.0f, room + length.amount) : length.amount;
}

// Unlike in a size, negative pixels here are a plain shift to the left or up.
float OffsetIn(Placement::Length length, float room) {
    return length.unit == Unit::Fraction ? length.amount * room : length.amount;
}

Vec2 Nudge(const Placement& placement, Vec2 box) {
    return {OffsetIn(placement.axes[kX].offset, box.x), OffsetIn(placement.axes[kY].offset, box.y)};
}

// How much of a free container a member of this size needs along one axis.
float Reach(const Placement& placement, int axis, float size) {
    const Placement::Axis& wish = placement.axes[axis];
    // An offset that is a fraction of the container cannot help to decide the container's size, so
    // it counts as 0.
    const float offset = wish.offset.unit == Unit::Pixels ? wish.offset.amount : 0;
    if (wish.centre.unit == Unit::Pixels) return wish.centre.amount + size / 2;
    if (!placement.anchor) return offset + size;
    const float anchor = (*placement.anchor)[axis];
    // A member shifted by 10 from the middle needs 10 more on both sides, as the container grows
    // evenly around it.
    if (anchor == 0.5f) return size + 2 * std::abs(offset);
    // Only a shift away from the anchored edge needs room: at anchor 1 a size of 50 needs 60 with
    // offset -10, but 50 with offset 10.
    return size + std::max(0.0f, anchor == 0 ? offset : -offset);
}

}  // namespace

Layout::Layout(Panel& panel) : container_(panel), flow_(panel.flow_) {
    if (panel.scroller_) {
        scrolls_[kX] = panel.scroller_->horizontal;
        scrolls_[kY] = panel.scroller_->vertical;
    }
    Collect(panel, nullptr);
}

// The members are children of the group's owner and are placed in its coordinates, so corners
// start from the group's own slot. A group without an owner has no members.
Layout::Layout(Group& group) : container_(group), flow_(group.flow_), origin_(group.slot_) {
    if (group.owner_) Collect(*group.owner_, &group);
}

void Layout::Collect(const Widget& panel, const Widget* group) {
    for (const auto& child : panel.children_) {
        // A panel passes null here, which leaves the members of its groups to those groups'
        // layouts.
        if (!child->LayoutHome() || child->OwnGroup() != group) continue;
        // A member that takes no room still gets a place, for code that asks where it is.
        const bool floats = !child->TakesRoom() || (flow_.kind != Flow::Kind::Free && child->placement_.anchor);
        (floats ? floating_ : members_).push_back({child.get()});
    }
}

Vec2 Layout::Measure(Vec2 room) {
    // An open axis stays open for the life of this object, which changes how SizeMember treats
    // relative sizes.
    for (const int axis : {kX, kY}) open_[axis] = !container_.StatesSize(axis);
    return Solve(glm::max(room - flow_.padding.Total(), 0.0f)) + flow_.padding.Total();
}

Vec2 Layout::Arrange() {
    const Vec2 box = container_.size_;
    const Vec2 inner = glm::max(box - flow_.padding.Total(), 0.0f);
    const Vec2 extent = Solve(inner);
    // Solve works inside the padding, so its corners are shifted here.
    for (Member& member : members_) member.corner += flow_.padding.before;
    const bool isFree = flow_.kind == Flow::Kind::Free;
    for (Member& member : floating_) {
        // Floating members are sized after Solve and add nothing to the extent. In a row, column
        // or grid they refer to the whole box, padding included.
        SizeMember(member, isFree ? inner : box);
        member.corner = isFree ? flow_.padding.before + FreeCorner(member, inner) : FreeCorner(member, box);
    }
    for (const auto* members : {&members_, &floating_}) {
        for (const Member& member : *members) {
            // Stored before Place, which may arrange the widget's content at once.
            member.widget->room_ = member.room;
            Place(*member.widget, glm::round(origin_ + member.corner), member.size);
        }
    }
    return extent + flow_.padding.Total();
}

// Stated axes are settled first, so that Measure knows them: a text of width 200 and automatic
// height is measured at 200. Measured sizes are rounded up, so that a fraction of a pixel cuts
// nothing off.
Vec2 Layout::SizeOf(Widget& widget, Vec2 room) {
    Vec2 size = room;
    bool measures[2];
    for (const int axis : {kX, kY}) {
        const Placement::Length wish = widget.placement_.axes[axis].size;
        measures[axis] = wish.unit == Unit::Auto;
        if (!measures[axis]) size[axis] = SizeIn(wish, room[axis]);
    }
    if (!measures[kX] && !measures[kY]) return size;
    const Vec2 measured = glm::ceil(widget.Measure(size));
    return {measures[kX] ? measured.x : size.x, measures[kY] ? measured.y : size.y};
}

void Layout::Place(Widget& widget, Vec2 corner, Vec2 size) {
    const bool isGroup = dynamic_cast<Group*>(&widget) != nullptr;
    // A group is arranged even when its size is unchanged, because its members do not move along
    // with its slot by themselves.
    const bool arranges = isGroup || widget.needsArranging_ || widget.size_ != size;
    // If the slot goes from 10 to 30 while a transition holds the corner at 15, the corner becomes
    // 35.
    widget.corner_ += corner - widget.slot_;
    widget.slot_ = corner;
    widget.size_ = size;
    if (!arranges) return;
    // Cleared first, so that a request made during the arranging is not lost.
    widget.needsArranging_ = false;
    widget.ArrangeContent();
}

bool Layout::IsInFlow(const Widget& widget) {
    if (!widget.LayoutHome() || widget.placement_.anchor) return false;
    const auto* group = static_cast<const Group*>(widget.OwnGroup());
    return (group ? group->flow_ : static_cast<const Panel*>(widget.owner_)->flow_).kind != Flow::Kind::Free;
}

// A container that is finding its own height, or a free one its width, has nothing for a member to take a share of.
// Only "fill" widens it, so that a row of full width may sit in a column of no stated width.
void Layout::SizeMember(Member& member, Vec2 room) const {
    const Placement& placement = member.widget->placement_;
    for (const int axis : {kX, kY}) {
        const Placement::Length wish = placement.axes[axis].size;
        if (wish.unit == Unit::Auto && scrolls_[axis]) room[axis] = kEndless;
        const bool widens = axis == kX && (wish.unit == Unit::Fill || flow_.kind != Flow::Kind::Free);
        // A height of 50% in a column of open height thus counts as 0 while measuring, and takes
        // its real share once the height is known.
        if (open_[axis] && IsRelative(wish) && !widens) room[axis] = 0;
    }
    member.room = room;
    member.size = SizeOf(*member.widget, room);
}

Vec2 Layout::Solve(Vec2 inner) {
    switch (flow_.kind) {
        case Flow::Kind::Row:
            return SolveLine(inner, kX);
        case Flow::Kind::Column:
            return SolveLine(inner, kY);
        case Flow::Kind::Grid:
            return SolveGrid(inner);
        case Flow::Kind::Free:
            break;
    }
    return SolveFree(inner);
}

Vec2 Layout::SolveFree(Vec2 inner) {
    Vec2 extent(0, 0);
    for (Member& member : members_) {
        SizeMember(member, inner);
        member.corner = FreeCorner(member, inner);
        for (const int axis : {kX, kY}) {
            extent[axis] = std::max(extent[axis], Reach(member.widget->placement_, axis, member.size[axis]));
        }
    }
    // Content that is taller than a scrolling panel is centred in its own extent, not in the panel.
    const Vec2 box(scrolls_[kX] ? std::max(inner.x, extent.x) : inner.x,
                   scrolls_[kY] ? std::max(inner.y, extent.y) : inner.y);
    // Sizes stay as they are; only corners depend on the box. A centred member of 500 in a
    // scrolling room of 300 starts at 0, not at -100.
    if (box != inner) {
        for (Member& member : members_) member.corner = FreeCorner(member, box);
    }
    return extent;
}

// A centre wins over an anchor and ignores the offset; an anchor wins over a plain offset. With
// neither, an automatic offset centres the member. Anchor 1 with offset -10 puts a size of 100 in
// a box of 300 at 190.
Vec2 Layout::FreeCorner(const Member& member, Vec2 box) {
    const Placement& placement = member.widget->placement_;
    Vec2 corner = Nudge(placement, box);
    for (const int axis : {kX, kY}) {
        const Placement::Axis& wish = placement.axes[axis];
        const float spare = box[axis] - member.size[axis];
        if (wish.centre.unit != Unit::Auto) {
            corner[axis] = OffsetIn(wish.centre, box[axis]) - member.size[axis] / 2;
        } else if (placement.anchor) {
            corner[axis] += spare * (*placement.anchor)[axis];
        } else if (wish.offset.unit == Unit::Auto) {
            corner[axis] = spare / 2;
        }
    }
    return corner;
}

// Members that fill share what the others leave. In a row that is too narrow, those of no stated width give way.
void Layout::ShareLine(Vec2 inner, int main) {
    const auto unitOf = [main](const Member& member) { return member.widget->placement_.axes[main].size.unit; };
    const auto fillers = std::ranges::count(members_, Unit::Fill, unitOf);
    // Needs at least one member, since the unsigned count would wrap; SolveLine sees to that.
    float spare = inner[main] - flow_.gap[main] * static_cast<float>(members_.size() - 1);
    float yielding = 0;
    for (Member& member : members_) {
        if (unitOf(member) == Unit::Fill) continue;
        SizeMember(member, inner);
        spare -= member.size[main];
        if (unitOf(member) == Unit::Auto) yielding += member.size[main];
    }
    // Only widths are squeezed, and not where the row can scroll instead.
    const bool squeezes = spare < 0 && yielding > 0 && main == kX && !scrolls_[kX];
    for (Member& member : members_) {
        Vec2 room = inner;
        if (unitOf(member) == Unit::Fill) {
            // Rounded down, so that the shares together never exceed the spare room.
            room[main] = std::floor(std::max(0.0f, spare) / static_cast<float>(fillers));
        } else if (squeezes && unitOf(member) == Unit::Auto) {
            // Widths of 150 and 100 in a room of 200 leave spare at -50 of 250, so each keeps 0.8:
            // 120 and 80. Sizing them again lets their heights follow the new widths.
            room[main] = std::floor(member.size[main] * std::max(0.0f, 1 + spare / yielding));
        } else {
            continue;
        }
        SizeMember(member, room);
    }
}

Vec2 Layout::SolveLine(Vec2 inner, int main) {
    if (members_.empty()) return {0, 0};
    ShareLine(inner, main);
    const int cross = 1 - main;
    const auto gaps = static_cast<float>(members_.size() - 1);
    Vec2 extent(0, 0);
    extent[main] = flow_.gap[main] * gaps;
    for (const Member& member : members_) {
        extent[main] += member.size[main];
        extent[cross] = std::max(extent[cross], member.size[cross]);
    }

    const float spare = inner[main] - extent[main];
    // With one member there is no gap to widen and nothing to divide by. Three members of 60 with
    // gaps of 10 in 300 leave 100 spare, so each gap becomes 60.
    const bool spreads = flow_.spread && spare > 0 && gaps > 0;
    float next = spreads ? 0 : Start(main, spare);
    for (Member& member : members_) {
        member.corner[main] = next;
        member.corner[cross] = Start(cross, inner[cross] - member.size[cross]);
        // The nudge is left out of `next`, so the neighbours stay where they are.
        member.corner += Nudge(member.widget->placement_, inner);
        next += member.size[main] + flow_.gap[main] + (spreads ? spare / gaps : 0);
    }
    return extent;
}

Vec2 Layout::SolveGrid(Vec2 inner) {
    if (members_.empty()) return {0, 0};
    Vec2 room = inner;
    // Each column but the last brings a gap: a width of 320 with gaps of 10 and 3 columns gives
    // (320 + 10) / 3 - 10 = 100.
    if (flow_.columns > 0)
        room.x = std::floor((inner.x + flow_.gap.x) / static_cast<float>(flow_.columns) - flow_.gap.x);
    Vec2 cell(1, 1);
    for (Member& member : members_) {
        SizeMember(member, glm::max(room, 0.0f));
        cell = glm::max(cell, member.size);
    }

    // A negative gap could cancel the cell, so the step is kept at 1 or more for the division
    // below.
    const Vec2 step = glm::max(cell + flow_.gap, 1.0f);
    const int count = static_cast<int>(members_.size());
    // No more columns than members, so that a short row is aligned by what it holds.
    const int fitting = std::clamp(static_cast<int>((inner.x + flow_.gap.x) / step.x), 1, count);
    const int columns = flow_.columns > 0 ? flow_.columns : fitting;
    // Rows round up: 7 members in 3 columns make (7 + 2) / 3 = 3 rows. The gap after the last cell
    // is taken off.
    const Vec2 extent = Vec2(columns, (count + columns - 1) / columns) * step - flow_.gap;
    const Vec2 start(Start(kX, inner.x - extent.x), Start(kY, inner.y - extent.y));
    for (int i = 0; i < count; ++i) {
        Member& member = members_[i];
        member.corner = start + Vec2(i % columns, i / columns) * step + (cell - member.size) / 2.0f +
                        Nudge(member.widget->placement_, inner);
    }
    return extent;
}

float Layout::Start(int axis, float spare) const {
    // Content too long for a scrolling axis starts at 0, so its beginning can be reached.
    // Elsewhere a spare of -40 aligned at 0.5 starts at -20.
    return (scrolls_[axis] ? std::max(0.0f, spare) : spare) * flow_.align[axis];
}

}  // namespace tarvexo
