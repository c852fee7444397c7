// The search for a move that completes a row.
#pragma once

#include <optional>

#include "game/puzzle/rules/block.h"

namespace tarvexo {

struct MoveHint {
    Block block;
    int step = 0;  // columns to move it; negative is to the left
};

// The lowest block, then the leftmost, then the shortest move to the left before any to the right. A row counts when
// it is full after the first fall; later cascades are not looked at.
std::optional<MoveHint> FindMoveHint(const BoardLayout& blocks);

}  // namespace tarvexo
