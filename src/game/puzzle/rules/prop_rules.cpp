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
    Random::Shuffle(picks);
    if (picks.size() > 1) picks.resize(picks.size() / 2);
    return picks;
}

void AddBlows(std::vector<HammerBlow>& blows, const BoardLayout& blocks, int width,
              std::initializer_list<int> pieceWidths) {
    for (const int target : PickHalf(blocks, width)) {
        HammerBlow& blow = blows.emplace_back(HammerBlow{target, {}});
        Block piece = blocks[target];
        for (const int pieceWidth : pieceWidths) {
            piece.size = pieceWidth;
            blow.pieces.push_back(piece);
            piece.x += pieceWidth;
        }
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
    return std::ranges::max({First, Second, Third, Fourth, Fifth}, {}, countOf);
}

std::vector<HammerBlow> PlanDecompose(const BoardLayout& blocks) {
    int widest = 0;
    for (const int index : CommonBlocks(blocks)) widest = std::max(widest, blocks[index].size);

    std::vector<HammerBlow> blows;
    switch (static_cast<BlockID>(widest)) {
        case BlockID::BlockFour:
            AddBlows(blows, blocks, 4, {1, 1, 1, 1});
            AddBlows(blows, blocks, 3, {1, 2});
            break;
        case BlockID::BlockThree:
            AddBlows(blows, blocks, 3, {1, 1, 1});
            break;
        case BlockID::BlockTwo:
            AddBlows(blows, blocks, 2, {1, 1});
            break;
        case BlockID::BlockOne:
            AddBlows(blows, blocks, 1, {});
            break;
        case BlockID::Null:
            break;
    }
    return blows;
}

}  // namespace tarvexo
