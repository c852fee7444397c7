/*
 * Moves and lays out widgets that belong to a group but are children of its owner, so members are
 * found by comparing OwnGroup() with the group.
 */
#include "runtime/toolkit/widgets/group.h"

#include "runtime/toolkit/layout.h"

namespace tarvexo {

void Group::SetPosition(Vec2 position) {
    // Taken before the base call changes Position(), or the members would not move.
    const Vec2 step = position - Position();
    Widget::SetPosition(position);
    if (!owner_) return;
    for (const auto& sibling : owner_->children_) {
        if (sibling->OwnGroup() == this) sibling->SetPosition(sibling->Position() + step);
    }
}

void Group::SetAttribute(std::string_view name, std::string_view value) {
    if (flow_.SetAttribute(name, value)) {
        Relayout();
    } else {
        Widget::SetAttribute(name, value);
    }
}

Vec2 Group::Measure(Vec2 room) {
    return Layout(*this).Measure(room);
}

void Group::ArrangeContent() {
    Layout(*this).Arrange();
}

}  // namespace tarvexo
