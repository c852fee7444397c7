// A block as the rules see it: plain data, with no scene behind it.
#pragma once

#include <vector>

#include "game/puzzle/board/block_types.h"

namespace tarvexo {

// Covers the columns x to x + size - 1 of row y. Column 0 is on the left, row 0 at the bottom.
struct Block {
    int x = 0;
    int y = 0;
    int size = 1;
    BlockType type = BlockType::CommonBlock;
    BlockColor color = BlockColor::Null;

    bool operator==(const Block&) const = default;
};

// The blocks of a board. The rules name a block by its index here.
using BoardLayout = std::vector<Block>;

}  // namespace tarvexo
