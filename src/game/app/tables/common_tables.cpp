/*
 * Binds the tables of single values and texts to their workbooks. AppCommon is also copied into
 * static fields by InitField, whereas Common is looked up by text key on each call of
 * CommonVOModel::Value.
 */
#include "game/app/tables/common_tables.h"

namespace tarvexo {

AppCommonVOModel::AppCommonVOModel() : BaseVOModel("AppCommon", "T_应用通用表_A.xlsx") {}

void AppCommonVOModel::InitVOStatic() {
    AppCommonVOStatic::InitField();
}

void AppCommonVOStatic::InitField() {
    const auto& table = AppCommonVOModel::Instance();
    InviteReward = table.RequireVO(1).ToInt();
    ShowBanner = table.RequireVO(2).ToInt();
    // Row 3 is also fetched whole by RewardRangeRow, so moving it means changing the id in both
    // places.
    rewardRange = table.RequireVO(3).Decode<std::vector<int>>();
}

CommonVOModel::CommonVOModel() : BaseVOModel("Common", "T_通用表_A.xlsx", KeyIndex::Yes) {}

ZQLanguageVOModel::ZQLanguageVOModel() : BaseVOModel("ZQLanguage", "X_新语言表_A.xlsx", KeyIndex::Yes) {}

ShareConfigVOModel::ShareConfigVOModel() : BaseVOModel("ShareConfig", "S_社媒入口_C.xlsx") {}

}  // namespace tarvexo
