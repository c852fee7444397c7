// Which electric blocks outlast a clear, and how their discharge spreads from neighbour to neighbour.
#pragma once

#include <vector>

#include "game/puzzle/rules/block.h"

namespace tarvexo {

// Indices into the layout. An electric block that is hit again after it joined `kept` stands in both lists, and then
// counts twice.
struct ElectricChain {
    std::vector<int> kept{};    // the electric blocks that discharge, in the order found
    std::vector<int> zapped{};  // the blocks that they hit
};

// Whether the block is electric and touches, above or below, a block outside the cleared rows.
bool CheckFunctionBlockUpOrDown(const BoardLayout& blocks, const Block& block, const std::vector<int>& clearedRows);

// From the blocks that survived a clear, once the rest of their rows is gone.
ElectricChain ChainFromSurvivors(const BoardLayout& blocks, std::vector<int> survivors);
// From the common block that the electric prop strikes.
ElectricChain ChainFromStrike(const BoardLayout& blocks, int target);

}  // namespace tarvexo
