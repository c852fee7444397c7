// What the screens show, as parts of the design, for a passing message that must stand clear of it: their texts,
// controls and pictures, also those that a popup's mask dims for now, which the mask's going would uncover beneath the
// message. Anything as large as the whole design is a background, a mask or a catcher behind a popup, and shows
// nothing of its own.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "runtime/engine/math.h"

namespace tarvexo {

class ShownAreas {
public:
    // Of every shown overlay now, leaving out the paths that start with one of `own`.
    explicit ShownAreas(std::initializer_list<std::string_view> own);

    // How much of what is shown the box would hide. What the player is busy with weighs far more than what a mask
    // dims, and a box that leaves the design is worst.
    float Hidden(const Rect& box) const;

    // Where a box of this size hides nothing, on the lowest line from `lowest` up by `step`: centred across the
    // design, else against its left or right edge; else where it hides least. `rise` is how far the box moves up
    // while it shows, all of which must be clear. Gives the box's place when it stands, without the rise.
    Rect ClearestPlace(Vec2 size, float lowest, float step, float rise = 0) const;
    // Of that place, as only the line matters to a box that stays centred.
    float ClearestBottom(Vec2 size, float lowest, float step, float rise = 0) const {
        return ClearestPlace(size, lowest, step, rise).Bottom();
    }

private:
    struct Area {
        Rect rect;
        bool covered;
    };
    std::vector<Area> areas_;
};

}  // namespace tarvexo
