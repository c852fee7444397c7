/*
 * Puts blocks on the board and takes them off. A new row comes in two stages: CheckCreateEntity
 * draws it and shows markers, and CreateEntity later turns that same pending row into entities.
 * NewPlayer and InitMaps first fill the board, from a fixed table or a save, and then prepare a
 * pending row. Blocks from all these sources pass through AddBlockAttributes, and
 * world.blockEntities owns them until RemoveEntity.
 */
#include "game/puzzle/generator/create_syatem.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

#include "framework/core/event/dispatchers.h"
#include "game/app/constants/resource_paths.h"
#include "game/app/messages/game_play_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/tables/board_tables.h"
#include "game/puzzle/board/block_entity.h"
#include "game/puzzle/board/board_space.h"
#include "game/puzzle/generator/block_looks.h"
#include "game/puzzle/save/saved_board.h"
#include "game/puzzle/world/battle_data_mgr.h"
#include "game/puzzle/world/board_systems.h"
#include "runtime/engine/log.h"
#include "runtime/engine/scene/scene_object.h"

namespace tarvexo {
namespace {

// Indexed by width minus one: width 1 takes entry 0 and width 4 entry 3. Other widths make at()
// throw.
constexpr std::array kMarkerByWidth{PrefabPathConst::BlockForebodeOnePath, PrefabPathConst::BlockForebodeTwoPath,
                                    PrefabPathConst::BlockForebodeThreePath, PrefabPathConst::BlockForebodeFourPath};

}  // namespace

void CreateSyatem::Init() {
    skinID_ = PreferencesMgr::Instance().CurSkinID();
    LoadLocalData();
}

// Once a game, before a saved level is applied: every game generates with the rows of level 1.
void CreateSyatem::LoadLocalData() {
    const LevelVO& level = BattleDataMgr::Instance().CurLevelVO();
    const CommonBlockCreateVO& widths = CommonBlockCreateVOModel::Instance().RequireVO(level.commonBlock);
    const SpecialBlockCreateVO& special = SpecialBlockCreateVOModel::Instance().RequireVO(level.specialBlock);
    createSystemData = {.minCreateNum = level.createMinValue,
                        .maxCreateNum = level.createMaxValue,
                        .widths = {{{widths.oneBlockProbability, widths.oneBlockReduce},
                                    {widths.twoBlockProbability, widths.twoBlockReduce},
                                    {widths.threeBlockProbability, widths.threeBlockReduce},
                                    {widths.fourBlockProbability, widths.fourBlockReduce}}},
                        .functionBlockProbability = special.functionBlockProbability,
                        .functionBlockIncrease = special.functionBlockIncrease,
                        .functionBlockCount = special.functionBlockCount};
}

void CreateSyatem::CheckCreateEntity() {
    // Take is given the present layout, so blocks that belong on the board must be added before
    // this call.
    blockForebodeEntities = GenerateRow(createSystemData, specialBlocks_.Take(world.Layout()));
    CreateForebode();
}

void CreateSyatem::CreateForebode() {
    for (const Block& block : blockForebodeEntities) {
        // Only the column comes from the block; markers share one fixed height, whatever row the
        // block is in.
        const Vec3 place{BlockPosition(block).x, GameConst::BlockForebodePosY, 0.0f};
        foreBodeGo.emplace_back(Systems().gameObjectSystem.Spawn(kMarkerByWidth.at(block.size - 1), place));
    }
}

void CreateSyatem::CreateEntity() {
    // The exchange empties the pending row as it is used, so a second call without a new
    // CheckCreateEntity adds no blocks.
    AddBlocks(std::exchange(blockForebodeEntities, {}));
    GameObjectSystem::DiscardAll(foreBodeGo);
}

void CreateSyatem::NewPlayer() {
    for (const FiexdBlockVO& fixed : FiexdBlockVOModel::Instance().GetList()) {
        // One block at a time, because each table row says for itself whether its block can move.
        // Those that cannot get no input listener until InitListener.
        AddBlocks({{fixed.positionX, fixed.positionY, fixed.size, BlockType::CommonBlock, RandomBlockColor()}},
                  fixed.isCanMove);
    }
    CheckCreateEntity();
    CtrlDispatcher::Instance().Dispatch(UICtrlMsg_Logic::BattleUI_RefreshNewPlayBlock, true);
    world.OpenTurn();
    GamePlayDispatcher::Instance().Dispatch(GamePlayMsg::ShowBlockMoveHintWithHand);
}

void CreateSyatem::InitListener() {
    for (const auto& block : world.blockEntities) {
        // Sets the flag and tests its old value in one step, so only blocks that were locked get a
        // listener. Calling this again registers nothing twice.
        if (!std::exchange(block->isCanMove, true)) Systems().inputSystem.InitListener(*block);
    }
}

void CreateSyatem::InitMaps(const std::vector<SaveBlockData>& records) {
    // Uses the template path from the save instead of looking one up, so these blocks do not
    // depend on the current skin. All of them can move.
    for (const SaveBlockData& record : records) AddBlockAttributes(FromSaveRecord(record), record.prefabPtah, true);
    CheckCreateEntity();
}

void CreateSyatem::AddBlocks(const BoardLayout& blocks, bool isCanMove) {
    for (const Block& block : blocks) {
        std::string path = LookPath(block, skinID_);
        if (path.empty()) {
            Log::Error(fmt::format("Skin {} has no look for a block of kind {} and width {}", skinID_,
                                   static_cast<int>(block.type), block.size));
            // Ends the whole batch: blocks before this one stay on the board, and those after it
            // are not added.
            return;
        }
        AddBlockAttributes(block, std::move(path), isCanMove);
    }
}

void CreateSyatem::AddBlockAttributes(const Block& block, std::string path, bool isCanMove) {
    auto entity = Create<BlockEntity>(block, std::move(path));
    entity->isCanMove = isCanMove;
    Systems().gameObjectSystem.Add(*entity);
    entity->Init();
    if (isCanMove) Systems().inputSystem.InitListener(*entity);
    // Moving the pointer does not move the entity, so references to it taken by the calls above
    // remain valid.
    world.blockEntities.push_back(std::move(entity));
}

void CreateSyatem::RemoveEntity(BlockEntity& block) {
    auto& blocks = world.blockEntities;
    const auto found = std::ranges::find(blocks, &block, &std::unique_ptr<BlockEntity>::get);
    // The search is by address; a block that is not on the board is ignored.
    if (found == blocks.end()) return;
    GameObjectSystem::Discard(block.gameObjectComponent.gameObject);
    // Ownership is handed over before the erase, which then removes only the slot. Erasing shifts
    // the later entries, so this must not be called from a loop that is walking
    // world.blockEntities.
    Retire(std::move(*found));
    blocks.erase(found);
}

}  // namespace tarvexo
