/*
 * Finds a block's template by turning its type, or its colour for common blocks, into a key and
 * searching the look table for that key, the width and the skin. The path is a fixed prefix
 * followed by the id of the row found.
 */
#include "game/puzzle/generator/block_looks.h"

#include <array>
#include <string_view>

#include "game/app/constants/resource_paths.h"
#include "game/app/tables/board_tables.h"
#include "game/puzzle/board/game_const.h"

namespace tarvexo {
namespace {

std::string_view LookKey(const Block& block) {
    // Indexed by the number of the colour, so the order must follow that of the enum; at() throws
    // for a number above 5.
    constexpr std::array kByColor{"",
                                  GameConst::FirstBlockColorPrefix,
                                  GameConst::SecondBlockColorPrefix,
                                  GameConst::ThirdBlockColorPrefix,
                                  GameConst::FourthBlockColorPrefix,
                                  GameConst::FifthBlockColorPrefix};
    switch (block.type) {
        case BlockType::CommonBlock:
            return kByColor.at(static_cast<std::size_t>(block.color));
        case BlockType::FunctionBlock:
            return "function";
        case BlockType::TreasureBlock:
            return "giftBlock";
        case BlockType::DiamondBlock:
            return "diamondBlock";
        case BlockType::PaypalBlock:
            return "PaypalBlock";
        case BlockType::DiaBlock:
            return "DiaBlock";
        case BlockType::AwsBlock:
            return "AwsBlock";
        case BlockType::FlopBlock:
            return "FlopBlock";
        case BlockType::SlotBlock:
            return "SlotBlock";
        case BlockType::Null:
            break;
    }
    return {};
}

}  // namespace

std::string LookPath(const BlockResNewVO& look) {
    return PrefabPathConst::CommonBlockPathPrefix + std::to_string(look.id);
}

std::string LookPath(const Block& block, int skinID) {
    const std::string_view key = LookKey(block);
    const BlockResNewVO* last = nullptr;
    for (const BlockResNewVO& look : BlockResNewVOModel::Instance().GetList()) {
        // The search does not stop at a match: if rows 4 and 9 both fit, row 9 wins, so the order
        // of the table matters.
        if (look.skinID == skinID && look.size == block.size && look.color == key) last = &look;
    }
    return last ? LookPath(*last) : std::string();
}

}  // namespace tarvexo
