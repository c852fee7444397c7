// Brings blocks into play and takes them out: the preview row under the board, a new player's first board, a saved
// board and the pieces that the hammer leaves.
#pragma once

#include <string>
#include <vector>

#include "game/puzzle/generator/special_blocks.h"
#include "game/puzzle/rules/row_generator.h"
#include "game/puzzle/world/board_system.h"

namespace tarvexo {

struct SaveBlockData;

class CreateSyatem final : public BoardSystem {
public:
    using BoardSystem::BoardSystem;

    void Init() override;

    // The row that rises next.
    const BoardLayout& Preview() const { return blockForebodeEntities; }
    // Draws and shows a preview row.
    void CheckCreateEntity();
    // Brings the preview row into row 0, which must be empty.
    void CreateEntity();

    // Lays out the fixed first board and opens the turn on its hint.
    void NewPlayer();
    // Frees the blocks of that board that could not be dragged.
    void InitListener();
    // The records must have passed FindFault.
    void InitMaps(const std::vector<SaveBlockData>& records);

    // In the current skin, into cells that must be empty. A block without a look ends the list.
    void AddBlocks(const BoardLayout& blocks, bool isCanMove = true);
    // The block stays in memory until the end of the frame. Removing it again does nothing.
    void RemoveEntity(BlockEntity& block);

private:
    void LoadLocalData();
    // The markers of the preview row.
    void CreateForebode();
    void AddBlockAttributes(const Block& block, std::string path, bool isCanMove);

    CreateSystemData createSystemData;
    int skinID_ = 0;
    SpecialBlocks specialBlocks_;
    BoardLayout blockForebodeEntities;
    std::vector<Handle<SceneObject>> foreBodeGo;
};

}  // namespace tarvexo
