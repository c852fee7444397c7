/*
 * Tries the sideways moves of each block on a copy of the layout and stops at the first that
 * leaves a full row after the fall.
 */
#include "game/puzzle/rules/move_hint.h"

#include <utility>

#include "game/puzzle/rules/board_rules.h"

namespace tarvexo {
namespace {

bool CompletesRow(BoardLayout blocks, int index, int column) {
    blocks[index].x = column;
    return !FullRows(Fallen(std::move(blocks))).empty();
}

}  // namespace

std::optional<MoveHint> FindMoveHint(const BoardLayout& blocks) {
    for (const int index : BottomUp(blocks)) {
        const Block& block = blocks[index];
        const ColumnRange range = IsValidMapPosition(blocks, block);
        // Both ends of the range are valid columns. A block at x 5 that completes a row at column
        // 3 gives a step of -2.
        for (int column = block.x - 1; column >= range.left; --column) {
            if (CompletesRow(blocks, index, column)) return MoveHint{block, column - block.x};
        }
        for (int column = block.x + 1; column <= range.right; ++column) {
            if (CompletesRow(blocks, index, column)) return MoveHint{block, column - block.x};
        }
    }
    return std::nullopt;
}

}  // namespace tarvexo
