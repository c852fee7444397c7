// Rations the blocks that pay a reward. Every kind is available when a game begins, and cools down after each use.
#pragma once

#include <set>

#include "game/puzzle/rules/block.h"
#include "runtime/engine/lifetime/tracked.h"

namespace tarvexo {

class SpecialBlocks final : public Tracked {
public:
    // The kind that the next row gets, whose cool-down starts now; Null when none is due.
    BlockType Take(const BoardLayout& board);

private:
    std::set<BlockType> coolingDown_;
};

}  // namespace tarvexo
