// The row whose column "staticValue" is cited by a credit that has no table cell of its own.
#pragma once

#include "game/app/tables/common_tables.h"

namespace tarvexo {

inline const AppCommonVO& RewardRangeRow() {
    constexpr int kId = 3;
    return AppCommonVOModel::Instance().RequireVO(kId);
}

}  // namespace tarvexo
