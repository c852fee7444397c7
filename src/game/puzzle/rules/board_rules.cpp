/*
 * Answers questions about a board by drawing its blocks into a CellMap, a grid that holds the
 * index of the block on each cell. IsWellFormed builds that grid block by block and tests each
 * before filling it; the other functions rely on a board that would pass. Nothing is changed in
 * place: Fallen works on its own copy and keeps the order, so indices stay valid.
 */
#include "game/puzzle/rules/board_rules.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <utility>

namespace tarvexo {
namespace {

bool IsInsideGrid(const Block& block) {
    // The size is checked first, and the subtraction then cannot overflow, as x + size could for a
    // huge x.
    return block.size >= 1 && block.size <= GameConst::kMaxBlockWidth && block.x >= 0 &&
           block.x <= GameConst::MAX_COLMUNS - block.size && block.y >= 0 && block.y <= kTopRow;
}

}  // namespace

CellMap::CellMap(const BoardLayout& blocks) {
    for (auto& row : cells_) row.fill(kEmpty);
    for (int index = 0; index < std::ssize(blocks); ++index) Fill(blocks[index], index);
}

int CellMap::At(int column, int row) const {
    // Cells outside count as empty, so HasRoom is also true below the floor. Code that moves a
    // block has to test the border itself.
    return IsInsideGrid({.x = column, .y = row}) ? cells_[row][column] : kEmpty;
}

bool CellMap::HasRoom(const Block& block, int row) const {
    for (int column = block.x; column < block.x + block.size; ++column) {
        if (!IsEmpty(column, row)) return false;
    }
    return true;
}

int CellMap::CellsInRow(int row) const {
    return GameConst::MAX_COLMUNS - static_cast<int>(std::ranges::count(cells_.at(row), kEmpty));
}

void CellMap::Fill(const Block& block, int index) {
    for (int column = block.x; column < block.x + block.size; ++column) cells_.at(block.y).at(column) = index;
}

bool IsWellFormed(const BoardLayout& blocks) {
    CellMap cells({});
    for (int index = 0; index < std::ssize(blocks); ++index) {
        const Block& block = blocks[index];
        // The grid test must come first: HasRoom would accept cells outside, and Fill would throw
        // on them.
        if (!IsInsideGrid(block) || !cells.HasRoom(block, block.y)) return false;
        cells.Fill(block, index);
    }
    return true;
}

std::vector<int> BottomUp(const BoardLayout& blocks) {
    std::vector<int> order(blocks.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, {}, [&](int index) { return std::pair(blocks[index].y, blocks[index].x); });
    return order;
}

bool CanFall(const BoardLayout& blocks) {
    const CellMap cells(blocks);
    return std::ranges::any_of(blocks,
                               [&](const Block& block) { return block.y > 0 && cells.HasRoom(block, block.y - 1); });
}

BoardLayout Fallen(BoardLayout blocks) {
    // Whatever a block can land on has landed before it, so one pass is enough.
    CellMap landed({});
    // Two blocks of one column in rows 2 and 4 end in rows 0 and 1, the lower one landing first.
    for (const int index : BottomUp(blocks)) {
        Block& block = blocks[index];
        while (block.y > 0 && landed.HasRoom(block, block.y - 1)) --block.y;
        landed.Fill(block, index);
    }
    return blocks;
}

std::vector<int> FullRows(const BoardLayout& blocks) {
    const CellMap cells(blocks);
    std::vector<int> rows;
    for (int row = 0; row <= kTopRow; ++row) {
        if (cells.CheckIsRowFull(row)) rows.push_back(row);
    }
    return rows;
}

bool IsAtRest(const BoardLayout& blocks) {
    return !CanFall(blocks) && FullRows(blocks).empty();
}

int OccupiedRowCount(const BoardLayout& blocks) {
    std::set<int> rows;
    for (const Block& block : blocks) rows.insert(block.y);
    return static_cast<int>(rows.size());
}

// A block of size 2 at column 3, with other blocks at columns 1 and 6, can start at columns 2 to
// 4.
ColumnRange IsValidMapPosition(const BoardLayout& blocks, const Block& block) {
    const CellMap cells(blocks);
    ColumnRange range{block.x, block.x};
    while (range.left > 0 && cells.IsEmpty(range.left - 1, block.y)) --range.left;
    while (range.right + block.size < GameConst::MAX_COLMUNS && cells.IsEmpty(range.right + block.size, block.y)) {
        ++range.right;
    }
    return range;
}

}  // namespace tarvexo
