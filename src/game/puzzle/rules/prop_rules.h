// Which blocks the props take. Props only ever choose common blocks. Chance comes from the game's Random.
#pragma once

#include <vector>

#include "game/puzzle/rules/block.h"

namespace tarvexo {

// Their indices, in the order of the layout.
std::vector<int> CommonBlocks(const BoardLayout& blocks);

// The colour with the most blocks; of equals, the first.
BlockColor AbsorbColor(const BoardLayout& blocks);

// One blow of the hammer. A single cell leaves no pieces.
struct HammerBlow {
    int target = 0;
    BoardLayout pieces;
};

// Half of the widest blocks, in the order in which they are hit. Blocks of width 4 bring half of those of width 3 with
// them, which then only lose one cell.
std::vector<HammerBlow> PlanDecompose(const BoardLayout& blocks);

}  // namespace tarvexo
