// Draws the blocks of a new row. Chance comes from the game's Random.
#pragma once

#include <array>

#include "game/puzzle/board/game_const.h"
#include "game/puzzle/rules/block.h"

namespace tarvexo {

struct WidthWeight {
    float probability = 0;
    float reduce = 0;  // what the weight loses each time the width wins a draw
};

// Indexed by width - 1.
using BlockDictionary = std::array<WidthWeight, GameConst::kMaxBlockWidth>;

struct CreateSystemData {
    // A row fills at least the first and fewer than the second, which is at most 8: no row arrives full.
    int minCreateNum = 0;
    int maxCreateNum = 0;
    BlockDictionary widths{};  // for the widths 1 to 4
    float functionBlockProbability = 0;
    float functionBlockIncrease = 0;  // after each block of the row that is not electric
    int functionBlockCount = 0;       // electric blocks in a row, at most
};

// The blocks lie in row 0. Unless `special` is Null, the first is a single cell of that kind.
BoardLayout GenerateRow(const CreateSystemData& data, BlockType special = BlockType::Null);

// One of the first four.
BlockColor RandomBlockColor();

}  // namespace tarvexo
