// The board as the player record stores it. The record comes from the server, so nothing in it is trusted.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/app/prefs/record_elements.h"
#include "game/puzzle/rules/block.h"

namespace tarvexo {

struct BlockResNewVO;

struct SavedGame {
    std::vector<SaveBlockData> blocks;
    int level = 1;
    int score = 0;
};

SaveBlockData ToSaveRecord(const Block& block, std::string prefabPath);
// The stored position is not read: it follows from the cell.
Block FromSaveRecord(const SaveBlockData& record);

// Why no turn can have begun like this, or nothing for a save that may be resumed.
std::optional<std::string> FindFault(const SavedGame& save, const std::vector<BlockResNewVO>& looks, int levelCount);

}  // namespace tarvexo
