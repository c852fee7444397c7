/*
 * Converts blocks to and from the player record, and decides whether a stored game may be resumed.
 * FindFault checks the level and score first, then rebuilds the layout record by record, and last
 * applies the board rules to the whole of it. The first failed check gives the reason.
 */
#include "game/puzzle/save/saved_board.h"

#include <algorithm>
#include <utility>

#include "game/app/tables/board_tables.h"
#include "game/puzzle/board/board_space.h"
#include "game/puzzle/generator/block_looks.h"
#include "game/puzzle/rules/board_rules.h"

namespace tarvexo {
namespace {

// Both tests are ranges over the enum values, so a new kind or colour outside these bounds is
// refused until they are widened. Null passes as a colour because generated blocks that are not
// common carry it.
bool HasKnownKind(const Block& block) {
    return block.type >= BlockType::CommonBlock && block.type <= BlockType::SlotBlock &&
           block.color >= BlockColor::Null && block.color <= BlockColor::Fifth;
}

bool HasKnownLook(const SaveBlockData& record, const std::vector<BlockResNewVO>& looks) {
    return std::ranges::any_of(looks, [&](const BlockResNewVO& look) {
        return look.size == record.size && LookPath(look) == record.prefabPtah;
    });
}

}  // namespace

// The initialisers must follow the order in which the record declares its fields, which puts y
// before x.
SaveBlockData ToSaveRecord(const Block& block, std::string prefabPath) {
    const glm::vec3 position = BlockPosition(block);
    return {.positionX = position.x,
            .positionY = position.y,
            .positionZ = position.z,
            .blockColor = static_cast<int>(block.color),
            .prefabPtah = std::move(prefabPath),
            .y = block.y,
            .x = block.x,
            .size = block.size,
            .blockType = static_cast<int>(block.type)};
}

// The casts check nothing, so an unknown number passes through here; FindFault tests the result
// with HasKnownKind.
Block FromSaveRecord(const SaveBlockData& record) {
    return {record.x, record.y, record.size, static_cast<BlockType>(record.blockType),
            static_cast<BlockColor>(record.blockColor)};
}

std::optional<std::string> FindFault(const SavedGame& save, const std::vector<BlockResNewVO>& looks, int levelCount) {
    if (save.level < 1 || save.level > levelCount) return "its level does not exist";
    if (save.score < 0) return "its score is negative";
    BoardLayout blocks;
    for (const SaveBlockData& record : save.blocks) {
        if (!HasKnownLook(record, looks)) return "a block has no look of its width";
        if (!HasKnownKind(blocks.emplace_back(FromSaveRecord(record)))) return "a block has an unknown kind or colour";
    }
    if (!IsWellFormed(blocks)) return "blocks overlap or lie outside the grid";
    if (!IsAtRest(blocks)) return "a block floats or a row is full";
    if (CellMap(blocks).CellsInRow(kTopRow) > 0) return "the game is already lost";
    return std::nullopt;
}

}  // namespace tarvexo
