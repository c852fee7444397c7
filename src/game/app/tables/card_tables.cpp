/*
 * Binds the redemption tables to their workbooks and unpacks two of them, NewModel and
 * PpCardConst, into static fields. For those two, InitVOStatic calls InitField, which fetches rows
 * by id from the model's own Instance() and converts the text of each one.
 */
#include "game/app/tables/card_tables.h"

namespace tarvexo {

AzCardVOModel::AzCardVOModel() : BaseVOModel("AzCard", "C_Card表_A.xlsx") {}

NewModelVOModel::NewModelVOModel() : BaseVOModel("NewModel", "X_新模式实物卡常量表_A.xlsx", KeyIndex::Yes) {}

void NewModelVOModel::InitVOStatic() {
    NewModelVOStatic::InitField();
}

// Assigns in row order with no rollback. Numbers fall back to 0 on unreadable text, so a cell
// holding 5 or "5" gives 5 and one holding abc gives 0.
void NewModelVOStatic::InitField() {
    const auto& table = NewModelVOModel::Instance();
    IsOpenNewModel = table.RequireVO(1).ToInt();
    newModelNeedAccount = table.RequireVO(2).ToInt();
    newModelTime = table.RequireVO(3).Decode<int>();
    newGiftCardProcessingTime = table.RequireVO(4).Decode<int>();
    newPaypalProcessingVideo = table.RequireVO(5).Decode<int>();
    newPaypalPendingTime = table.RequireVO(6).Decode<int>();
    newPaypalPendingVideo = table.RequireVO(7).Decode<int>();
    aZMax = table.RequireVO(8).ToFloat();
    // The one row here whose bad text throws. Rows 1 to 8 are then already stored, while rows 10
    // to 14 keep their earlier values, 0 on a first load.
    aZRewardRange = table.RequireVO(9).Decode<std::vector<float>>();
    isPaypalNewModelOpen = table.RequireVO(10).Decode<int>();
    isAmazonNewModelOpen = table.RequireVO(11).Decode<int>();
    dailyMoneyLimit = table.RequireVO(12).ToFloat();
    giftCardPendingReduceTime = table.RequireVO(13).ToFloat();
    newGiftCardPendingScore = table.RequireVO(14).Decode<int>();
}

DailyMoneyVOModel::DailyMoneyVOModel() : BaseVOModel("DailyMoney", "M_每日现金表_A.xlsx") {}

PpCardVOModel::PpCardVOModel() : BaseVOModel("PpCard", "P_PP卡兑换条件表_A.xlsx") {}

PpCardConstVOModel::PpCardConstVOModel() : BaseVOModel("PpCardConst", "P_PP卡常量表_A.xlsx") {}

void PpCardConstVOModel::InitVOStatic() {
    PpCardConstVOStatic::InitField();
}

void PpCardConstVOStatic::InitField() {
    const auto& table = PpCardConstVOModel::Instance();
    // Needs a JSON object of numbers: {"US": 1.5} makes propUseCountRate["US"] 1.5. The map is
    // replaced whole, and only after decoding succeeds, so text that throws leaves the old one in
    // place.
    propUseCountRate = table.RequireVO(1).Decode<std::map<std::string, float>>();
}

PpCardConditionVOModel::PpCardConditionVOModel() : BaseVOModel("PpCardCondition", "P_PP卡兑换开启条件表_A.xlsx") {}

OrderLineVOModel::OrderLineVOModel() : BaseVOModel("OrderLine", "D_订单排队表_A.xlsx") {}

RedeemVOModel::RedeemVOModel() : BaseVOModel("Redeem", "P_PP卡兑换_A.xlsx") {}

}  // namespace tarvexo
