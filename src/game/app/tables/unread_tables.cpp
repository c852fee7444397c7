/*
 * Binds each table model to its table name and workbook, and copies the gift-card constants out of
 * their rows into static fields, so that they can be read without a lookup.
 */
#include "game/app/tables/unread_tables.h"

namespace tarvexo {

BlockResVOModel::BlockResVOModel() : BaseVOModel("BlockRes", "F_方块资源表_A.xlsx") {}

DiamondRedeemVOModel::DiamondRedeemVOModel() : BaseVOModel("DiamondRedeem", "Z_钻石兑换表_A.xlsx") {}

GiftCardConstVOModel::GiftCardConstVOModel() : BaseVOModel("GiftCardConst", "L_礼品卡常量表_A.xlsx", KeyIndex::Yes) {}

// The rows must be loaded by the time this runs, since InitField looks them up through the model's
// instance.
void GiftCardConstVOModel::InitVOStatic() {
    GiftCardConstVOStatic::InitField();
}

// Rows are cited by number, so ids 1 to 7 must keep their meaning in the workbook. Each cell is
// converted to the type of its field; row 3 alone is a list.
void GiftCardConstVOStatic::InitField() {
    const auto& table = GiftCardConstVOModel::Instance();
    maxReward = table.RequireVO(1).ToFloat();
    dayLimitRewardCount = table.RequireVO(2).ToInt();
    rewardRange = table.RequireVO(3).Decode<std::vector<float>>();
    rewardCD = table.RequireVO(4).ToFloat();
    redeemNeedCashPuzzle = table.RequireVO(5).ToInt();
    redeemEntranceType = table.RequireVO(6).ToInt();
    orderIsAllInLine = table.RequireVO(7).ToInt();
}

GiftCardVOModel::GiftCardVOModel() : BaseVOModel("GiftCard", "L_礼品卡订单条件表_A.xlsx") {}

LanguageVOModel::LanguageVOModel() : BaseVOModel("Language", "Y_语言表_A.xlsx", KeyIndex::Yes) {}

MoneySpinVOModel::MoneySpinVOModel() : BaseVOModel("MoneySpin", "X_现金转盘表_A.xlsx") {}

PiggyBankVOModel::PiggyBankVOModel() : BaseVOModel("PiggyBank", "C_存钱罐_A.xlsx") {}

PPCostVOModel::PPCostVOModel() : BaseVOModel("PPCost", "P_PP卡消耗表_A.xlsx") {}

SlotVOModel::SlotVOModel() : BaseVOModel("Slot", "L_老虎机表_A.xlsx") {}

SpinVOModel::SpinVOModel() : BaseVOModel("Spin", "Z_转盘表_A.xlsx") {}

TaskVOModel::TaskVOModel() : BaseVOModel("Task", "R_任务表_A.xlsx") {}

TreasureBlockVOModel::TreasureBlockVOModel() : BaseVOModel("TreasureBlock", "B_宝箱方块_A.xlsx") {}

}  // namespace tarvexo
