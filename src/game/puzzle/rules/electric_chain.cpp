/*
 * Works out which blocks an electric discharge hits. A function block that is reached joins the
 * kept list and discharges in its turn, while other blocks land in the zapped list. The chain
 * starts either from function blocks that survived a clear or from a single struck block.
 */
#include "game/puzzle/rules/electric_chain.h"

#include <algorithm>
#include <utility>

#include "game/puzzle/rules/board_rules.h"

namespace tarvexo {
namespace {

bool Holds(const std::vector<int>& list, int item) {
    return std::ranges::find(list, item) != list.end();
}

// One entry for each occupied cell: left, right, above, below.
std::vector<int> Neighbours(const CellMap& cells, const Block& block) {
    // A wide neighbour above or below appears once for each cell it shares, so callers have to
    // filter repeats.
    std::vector<int> found{cells.At(block.x - 1, block.y), cells.At(block.x + block.size, block.y)};
    for (const int row : {block.y + 1, block.y - 1}) {
        for (int column = block.x; column < block.x + block.size; ++column) found.push_back(cells.At(column, row));
    }
    std::erase(found, CellMap::kEmpty);
    return found;
}

void AddFunctionBlock(const BoardLayout& blocks, int source, ElectricChain& chain) {
    for (const int hit : Neighbours(CellMap(blocks), blocks[source])) {
        if (blocks[hit].type == BlockType::FunctionBlock && !Holds(chain.kept, hit)) {
            chain.kept.push_back(hit);
        } else if (!Holds(chain.zapped, hit)) {
            chain.zapped.push_back(hit);
        }
    }
}

ElectricChain Spread(const BoardLayout& blocks, ElectricChain chain) {
    // By index, because each discharge may lengthen the list.
    for (std::size_t next = 0; next < chain.kept.size(); ++next) AddFunctionBlock(blocks, chain.kept[next], chain);
    return chain;
}

}  // namespace

bool CheckFunctionBlockUpOrDown(const BoardLayout& blocks, const Block& block, const std::vector<int>& clearedRows) {
    if (block.type != BlockType::FunctionBlock) return false;
    const CellMap cells(blocks);
    // Rows that were just cleared do not count, nor do the floor and the space above the grid,
    // where HasRoom finds only empty cells.
    const auto touches = [&](int row) { return !Holds(clearedRows, row) && !cells.HasRoom(block, row); };
    return touches(block.y + 1) || touches(block.y - 1);
}

ElectricChain ChainFromSurvivors(const BoardLayout& blocks, std::vector<int> survivors) {
    return Spread(blocks, {.kept = std::move(survivors)});
}

ElectricChain ChainFromStrike(const BoardLayout& blocks, int target) {
    ElectricChain chain;
    AddFunctionBlock(blocks, target, chain);
    // AddFunctionBlock lists only the neighbours, so the target itself is added here, before the
    // chain spreads.
    chain.zapped.push_back(target);
    return Spread(blocks, std::move(chain));
}

}  // namespace tarvexo
