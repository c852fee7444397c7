/*
 * Turns the kind of a removed block into its effect: task progress, a saved count or a reward call
 * to the session. It keeps no record of the blocks it has handled, so each call takes full effect.
 */
#include "game/puzzle/battle/eliminate_system.h"

#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/tarvex_global.h"
#include "game/app/session/task_achievement_global.h"
#include "game/app/tables/reward_tables.h"
#include "game/puzzle/board/block_entity.h"

namespace tarvexo {
namespace {

// Rows count from 1 and wrap: with 5 rows, 4 becomes 5 and 5 becomes 1. An empty list or a stored
// value below 0 also gives 1.
void AdvanceSlotIndex() {
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    const int next = prefs.SlotIndex() + 1;
    const bool isRow = next >= 1 && next <= std::ssize(NewSlotVOModel::Instance().GetList());
    prefs.SetSlotIndex(isRow ? next : 1);
}

}  // namespace

void EliminateSystem::Output(const BlockEntity& block) {
    TarvexGlobal& session = TarvexGlobal::Instance();
    TaskAchievementGlobal& tasks = TaskAchievementGlobal::Instance();
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    switch (block.Type()) {
        case BlockType::FunctionBlock:
            tasks.SaveTaskOffset(TaskKey::Collecting_function_N_blocks, 1);
            break;
        case BlockType::TreasureBlock:
            session.BoxBlockReward();
            tasks.SaveTaskOffset(TaskKey::Collecting_Gift_N_blocks, 1);
            break;
        case BlockType::DiamondBlock:
            // Counts cells, not blocks: a diamond block of width 3 adds 3.
            prefs.SetRemoveDiamondBlockCount(prefs.RemoveDiamondBlockCount() + block.Width());
            break;
        case BlockType::PaypalBlock:
            session.PPBlockReward(PaypalNumber::ppBlock);
            break;
        case BlockType::DiaBlock:
            session.DiaBlockReward(DiamonsNumber::DiaBlock);
            break;
        case BlockType::AwsBlock:
            session.AWSBlockReward(AWSNumber::awsBlock);
            break;
        case BlockType::FlopBlock:
            session.CashBlockReward();
            break;
        case BlockType::SlotBlock:
            // The index moves first, so the reward call runs with the new row already saved.
            AdvanceSlotIndex();
            session.SlotBlockReward();
            break;
        // These kinds have no effect here.
        case BlockType::CommonBlock:
        case BlockType::Null:
            break;
    }
}

}  // namespace tarvexo
