/*
 * Plans what the props do to the common blocks without touching the layout: callers get indices, a
 * colour or a list of blows. PlanDecompose finds the widest common width, PickHalf draws its
 * targets at random, and a split function lays out the pieces that replace each target.
 */
#include "game/puzzle/rules/prop_rules.h"

#include <algorithm>
#include <initializer_list>

#include "game/puzzle/board/game_const.h"
#include "runtime/engine/random.h"

namespace tarvexo {
namespace {

// Rounded down, but one of one.
std::vector<int> PickHalf(const BoardLayout& blocks, int width) {
    std::vector<int> picks = CommonBlocks(blocks);
    std::erase_if(picks, [&](int index) { return blocks[index].size != width; });
    // Shuffled before the cut, so chance decides which blocks stay: of 5 matches 2 remain, of none
    // none.
    Random::Shuffle(picks);
    if (picks.size() > 1) picks.resize(picks.size() / 2);
    return picks;
}

// The pieces lie side by side from the block's own x and keep its row, type and colour.
BoardLayout Pieces(const Block& block, std::initializer_list<int> pieceWidths) {
    BoardLayout pieces;
    Block piece = block;
    for (const int pieceWidth : pieceWidths) {
        piece.size = pieceWidth;
        pieces.push_back(piece);
        piece.x += pieceWidth;
    }
    return pieces;
}

// A single cell for each of the block's.
BoardLayout AddCreateOneSizeBlock(const Block& block) {
    // Lays out four cells and cuts the surplus, so the width must not exceed 4. A block of width 2
    // at x 3 keeps the cells at 3 and 4.
    BoardLayout pieces = Pieces(block, {1, 1, 1, 1});
    pieces.resize(block.size);
    return pieces;
}

// A block of width 3 becomes one of 1 and one of 2.
BoardLayout ThreeAddCreateOneOrTwo(const Block& block) {
    return Pieces(block, {1, 2});
}

// A null split leaves no pieces.
void AddBlows(std::vector<HammerBlow>& blows, const BoardLayout& blocks, int width,
              BoardLayout (*split)(const Block&)) {
    for (const int target : PickHalf(blocks, width)) {
        blows.push_back({target, split ? split(blocks[target]) : BoardLayout{}});
    }
}

}  // namespace

std::vector<int> CommonBlocks(const BoardLayout& blocks) {
    std::vector<int> found;
    for (int index = 0; index < std::ssize(blocks); ++index) {
        if (blocks[index].type == BlockType::CommonBlock) found.push_back(index);
    }
    return found;
}

BlockColor AbsorbColor(const BoardLayout& blocks) {
    const auto countOf = [&](BlockColor color) {
        return std::ranges::count(CommonBlocks(blocks), color, [&](int index) { return blocks[index].color; });
    };
    using enum BlockColor;
    // Without common blocks every count is 0 and the result is First.
    return std::ranges::max({First, Second, Third, Fourth, Fifth}, {}, countOf);
}

std::vector<HammerBlow> PlanDecompose(const BoardLayout& blocks) {
    // Stays 0 when there are no common blocks, and the plan is then empty.
    int widest = 0;
    for (const int index : CommonBlocks(blocks)) widest = std::max(widest, blocks[index].size);

    // Targets are indices into the layout as passed in, so removing a block from it before the
    // last blow would shift them.
    std::vector<HammerBlow> blows;
    switch (static_cast<BlockID>(widest)) {
        case BlockID::BlockFour:
            AddBlows(blows, blocks, 4, &AddCreateOneSizeBlock);
            AddBlows(blows, blocks, 3, &ThreeAddCreateOneOrTwo);
            break;
        case BlockID::BlockThree:
            AddBlows(blows, blocks, 3, &AddCreateOneSizeBlock);
            break;
        case BlockID::BlockTwo:
            AddBlows(blows, blocks, 2, &AddCreateOneSizeBlock);
            break;
        case BlockID::BlockOne:
            AddBlows(blows, blocks, 1, nullptr);
            break;
        case BlockID::Null:
            break;
    }
    return blows;
}

}  // namespace tarvexo
