/*
 * Binds each activity model to a table name and a workbook by handing both to BaseVOModel; the row
 * layouts stand in the header. The Christmas constants go one step further: InitVOStatic copies
 * their rows into static fields, which can then be read without a lookup.
 */
#include "game/app/tables/activity_tables.h"

namespace tarvexo {

CheckInVOModel::CheckInVOModel() : BaseVOModel("CheckIn", "Q_签到表_A.xlsx") {}

CheckInDailyVOModel::CheckInDailyVOModel() : BaseVOModel("CheckInDaily", "Q_签到数值表_A.xlsx") {}

ChristmasSignVOModel::ChristmasSignVOModel() : BaseVOModel("ChristmasSign", "S_圣诞签到配置表_A.xlsx") {}

ChristmasSpinConstVOModel::ChristmasSpinConstVOModel()
    : BaseVOModel("ChristmasSpinConst", "S_圣诞活动常量表_A.xlsx", KeyIndex::Yes) {}

// Forwards to the static holder, which reads back through Instance(), so the rows have to be
// loaded by the time this hook runs.
void ChristmasSpinConstVOModel::InitVOStatic() {
    ChristmasSpinConstVOStatic::InitField();
}

// Rows are found by id, so renumbering them in the workbook puts values into the wrong fields. The
// fields are copies and change only when this runs again.
void ChristmasSpinConstVOStatic::InitField() {
    const auto& table = ChristmasSpinConstVOModel::Instance();
    christmasSpinMaxCount = table.RequireVO(1).ToInt();
    christmasSpinFreeCount = table.RequireVO(2).ToInt();
    // Text that is not a number gives 0 here, as with ToInt above, while the list below throws on
    // bad text and keeps its former content.
    christmasOpenOrClose = table.RequireVO(3).Decode<int>();
    christmasPuzzleRange = table.RequireVO(4).Decode<std::vector<float>>();
}

ChristmasSpinDataVOModel::ChristmasSpinDataVOModel()
    : BaseVOModel("ChristmasSpinData", "S_圣诞活动转盘数值表_A.xlsx") {}

ChristmasSpinVOModel::ChristmasSpinVOModel() : BaseVOModel("ChristmasSpin", "S_圣诞活动转盘_A.xlsx") {}

ChristmasTaskVOModel::ChristmasTaskVOModel() : BaseVOModel("ChristmasTask", "S_圣诞活动任务表_A.xlsx") {}

DailyChallengeVOModel::DailyChallengeVOModel() : BaseVOModel("DailyChallenge", "M_每日挑战表_A.xlsx") {}

DailyChallengeCoefficientVOModel::DailyChallengeCoefficientVOModel()
    : BaseVOModel("DailyChallengeCoefficient", "M_每日挑战难度表_A.xlsx") {}

ZQSpinVOModel::ZQSpinVOModel() : BaseVOModel("ZQSpin", "Z_新转盘表_A.xlsx") {}

OpenseverrewadsVOModel::OpenseverrewadsVOModel() : BaseVOModel("Openseverrewads", "K_开服奖励表_A.xlsx") {}

OfflineIncomeVOModel::OfflineIncomeVOModel() : BaseVOModel("OfflineIncome", "L_离线收益_A.xlsx") {}

PiggyBankNewVOModel::PiggyBankNewVOModel() : BaseVOModel("PiggyBankNew", "C_新存钱罐_A.xlsx") {}

}  // namespace tarvexo
