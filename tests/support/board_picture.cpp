/*
 * Translates between drawn boards and block lists, and builds a saved game's record from a
 * drawing. One symbol table serves both directions: parsing looks up a letter to get a type and
 * colour, and drawing looks up a type and colour to get a letter. A picture starts at the top
 * while a layout counts y from the bottom, so both directions flip the rows. A character or block
 * with no entry in the table throws std::invalid_argument.
 */
#include "support/board_picture.h"

#include <algorithm>
#include <stdexcept>

#include "game/puzzle/board/game_const.h"
#include "support/table_overrides.h"

namespace tarvexo {
namespace {

struct Symbol {
    char letter;
    BlockType type;
    BlockColor color;
    const char* lookKey;
};

// Lookups return the first match. 'e' and 'f' share a type and colour, so both parse to the same
// kind of block and the earlier entry decides how it is drawn.
constexpr Symbol kSymbols[] = {
    {'a', BlockType::CommonBlock, BlockColor::First, "firstCommon"},
    {'b', BlockType::CommonBlock, BlockColor::Second, "secondCommon"},
    {'c', BlockType::CommonBlock, BlockColor::Third, "thirdCommon"},
    {'d', BlockType::CommonBlock, BlockColor::Fourth, "fourthCommon"},
    {'e', BlockType::FunctionBlock, BlockColor::Null, "function"},
    {'f', BlockType::FunctionBlock, BlockColor::Null, "function"},
    {'g', BlockType::TreasureBlock, BlockColor::Null, "giftBlock"},
    {'m', BlockType::DiamondBlock, BlockColor::Null, "diamondBlock"},
    {'P', BlockType::PaypalBlock, BlockColor::Null, "PaypalBlock"},
    {'D', BlockType::DiaBlock, BlockColor::Null, "DiaBlock"},
    {'A', BlockType::AwsBlock, BlockColor::Null, "AwsBlock"},
    {'F', BlockType::FlopBlock, BlockColor::Null, "FlopBlock"},
    {'S', BlockType::SlotBlock, BlockColor::Null, "SlotBlock"},
};

template <class Matches>
const Symbol& FindSymbol(Matches matches) {
    const auto* found = std::ranges::find_if(kSymbols, matches);
    if (found == std::end(kSymbols)) throw std::invalid_argument("no such block in a board picture");
    return *found;
}

const Symbol& SymbolOf(const Block& block) {
    return FindSymbol([&](const Symbol& symbol) { return symbol.type == block.type && symbol.color == block.color; });
}

// Takes the first row of the first skin with exactly this width and colour key. A run drawn wider
// than the table has therefore passes ParseBoard and throws here.
std::string LookOf(const Block& block, const Json& looks) {
    for (const Json& look : looks.AsArray()) {
        if (look["skinID"] == 1 && look["size"] == block.size && look["color"] == SymbolOf(block).lookKey) {
            return "Skeleton/" + look["id"].Text();
        }
    }
    throw std::invalid_argument("a block of that kind cannot be that wide");
}

}  // namespace

BoardLayout ParseBoard(const BoardPicture& picture) {
    BoardLayout blocks;
    for (int y = 0; y < std::ssize(picture); ++y) {
        // With three rows, y = 0 reads picture[2], the bottom line, and y = 2 reads picture[0].
        const std::string& row = picture[picture.size() - 1 - y];
        for (int x = 0; x < std::ssize(row); ++x) {
            if (row[x] == '.') continue;
            // The last block added is the one the character on the left belongs to, so it can
            // simply be widened. "aaaP" gives a block of size 3 at x 0 and one of size 1 at x 3.
            // Two electric blocks side by side need both letters: "eeff" is two blocks, "eeee"
            // one.
            if (x > 0 && row[x - 1] == row[x]) {
                ++blocks.back().size;
                continue;
            }
            const Symbol& symbol = FindSymbol([&](const Symbol& each) { return each.letter == row[x]; });
            blocks.push_back({x, y, 1, symbol.type, symbol.color});
        }
    }
    return blocks;
}

BoardPicture DrawBoard(const BoardLayout& blocks) {
    // Rows grow only up to the highest block, so empty rows above it are left out and an empty
    // layout gives an empty picture.
    BoardPicture rows;
    for (const Block& block : blocks) {
        while (std::ssize(rows) <= block.y) rows.emplace_back(GameConst::MAX_COLMUNS, '.');
        rows.at(block.y).replace(block.x, block.size, block.size, SymbolOf(block).letter);
    }
    std::ranges::reverse(rows);
    return rows;
}

Json::Object SavedGameRecord(const BoardPicture& picture, int score, int level) {
    const Json looks = ShippedTable("BlockResNew");
    Json::Array records;
    // For {"aa......", "bbbP..cc"} the records are, in order, b at (0, 0) with size 3, P at (3,
    // 0), c at (6, 0) with size 2 and a at (0, 1) with size 2.
    for (const Block& block : ParseBoard(picture)) {
        records.emplace_back(Json::Object{{"blockColor", static_cast<int>(block.color)},
                                          {"prefabPtah", LookOf(block, looks)},
                                          {"y", block.y},
                                          {"x", block.x},
                                          {"size", block.size},
                                          {"blockType", static_cast<int>(block.type)}});
    }
    return {{"blockEntities", records}, {"customsScore", score}, {"customsLevel", level}, {"isNewPlayer", false}};
}

}  // namespace tarvexo
