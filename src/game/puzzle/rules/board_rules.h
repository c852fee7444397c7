// Gravity, full rows and sliding. Except for IsWellFormed, each function expects a well-formed board.
#pragma once

#include <array>
#include <vector>

#include "game/puzzle/board/game_const.h"
#include "game/puzzle/rules/block.h"

namespace tarvexo {

// A block that comes to rest in this row loses the game.
inline constexpr int kTopRow = GameConst::MAX_ROWS - 1;

// Which block of a layout covers each cell.
class CellMap {
public:
    static constexpr int kEmpty = -1;

    explicit CellMap(const BoardLayout& blocks);

    // The block's index. A cell outside the grid is empty.
    int At(int column, int row) const;
    bool IsEmpty(int column, int row) const { return At(column, row) == kEmpty; }
    // Whether the cells that the block would cover in that row are all empty.
    bool HasRoom(const Block& block, int row) const;
    int CellsInRow(int row) const;
    bool CheckIsRowFull(int row) const { return CellsInRow(row) == GameConst::MAX_COLMUNS; }

    void Fill(const Block& block, int index);

private:
    std::array<std::array<int, GameConst::MAX_COLMUNS>, GameConst::MAX_ROWS> cells_;
};

// Every block has a legal width and lies inside the grid, and no two overlap.
bool IsWellFormed(const BoardLayout& blocks);

// The indices row by row from the bottom, and in a row from the left.
std::vector<int> BottomUp(const BoardLayout& blocks);

bool CanFall(const BoardLayout& blocks);
// The same blocks in the same order, each as low as it can go.
BoardLayout Fallen(BoardLayout blocks);
// From the bottom up.
std::vector<int> FullRows(const BoardLayout& blocks);
// No block can fall and no row is full.
bool IsAtRest(const BoardLayout& blocks);
int OccupiedRowCount(const BoardLayout& blocks);

// The columns at which a block can start without passing another, both included.
struct ColumnRange {
    int left = 0;
    int right = 0;
};
ColumnRange IsValidMapPosition(const BoardLayout& blocks, const Block& block);

}  // namespace tarvexo
