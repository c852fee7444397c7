/*
 * Binds the reward tables to their workbooks. Two models, GpCardConst and ZQGpCardConst, name the
 * same workbook under different table names, and each copies its rows into a static holder of its
 * own through InitVOStatic and InitField.
 */
#include "game/app/tables/reward_tables.h"

namespace tarvexo {

TreasureBlockNewVOModel::TreasureBlockNewVOModel() : BaseVOModel("TreasureBlockNew", "B_新宝箱方块_A.xlsx") {}

DiamondOutputVOModel::DiamondOutputVOModel() : BaseVOModel("DiamondOutput", "J_钻石产出表_A.xlsx") {}

LongTermRewardVOModel::LongTermRewardVOModel() : BaseVOModel("LongTermReward", "C_长期奖励表_A.xlsx") {}

WindowPriorityVOModel::WindowPriorityVOModel() : BaseVOModel("WindowPriority", "T_弹窗优先级表_A.xlsx") {}

FlopVOModel::FlopVOModel() : BaseVOModel("Flop", "S_翻牌表_A.xlsx") {}

FlopDataVOModel::FlopDataVOModel() : BaseVOModel("FlopData", "F_翻牌手机碎片数值表_A.xlsx") {}

NewSlotVOModel::NewSlotVOModel() : BaseVOModel("NewSlot", "X_新老虎机表_A.xlsx") {}

GpCardVOModel::GpCardVOModel() : BaseVOModel("GpCard", "S_实物卡产出数值表_A.xlsx") {}

GpCardConstVOModel::GpCardConstVOModel() : BaseVOModel("GpCardConst", "S_实物卡常量表_A.xlsx") {}

void GpCardConstVOModel::InitVOStatic() {
    GpCardConstVOStatic::InitField();
}

// These fields are separate from the ones of the same name in ZQGpCardConstVOStatic, so code must
// pick the holder it means; setting one leaves the other as it was.
void GpCardConstVOStatic::InitField() {
    const auto& table = GpCardConstVOModel::Instance();
    maxReward = table.RequireVO(1).ToFloat();
    dayLimitRewardCount = table.RequireVO(2).ToInt();
    paypalIntervalTime = table.RequireVO(3).ToInt();
}

// Shares its workbook with GpCardConst, so an edit to that file can affect both models.
ZQGpCardConstVOModel::ZQGpCardConstVOModel() : BaseVOModel("ZQGpCardConst", "S_实物卡常量表_A.xlsx", KeyIndex::Yes) {}

void ZQGpCardConstVOModel::InitVOStatic() {
    ZQGpCardConstVOStatic::InitField();
}

void ZQGpCardConstVOStatic::InitField() {
    const auto& table = ZQGpCardConstVOModel::Instance();
    maxReward = table.RequireVO(1).ToFloat();
    dayLimitRewardCount = table.RequireVO(2).ToInt();
    // A list that does not decode throws here, after maxReward and dayLimitRewardCount are stored
    // but before rewardCD is, which then keeps its previous value.
    rewardRange = table.RequireVO(3).Decode<std::vector<float>>();
    rewardCD = table.RequireVO(4).ToFloat();
}

AzCardCountVOModel::AzCardCountVOModel() : BaseVOModel("AzCardCount", "Y_亚马逊卡产出数值表_A.xlsx") {}

}  // namespace tarvexo
