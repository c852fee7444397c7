/*
 * Resets the game's state, restores it from the preferences, and derives the current level's
 * values from the tables. Both ways in set the level before LoadLocalData, which depends on it.
 */
#include "game/puzzle/world/battle_data_mgr.h"

#include <algorithm>

#include "game/app/prefs/preferences_mgr.h"
#include "game/app/tables/board_tables.h"
#include "game/app/tables/common_tables.h"

namespace tarvexo {

void BattleDataMgr::Init() {
    // This also clears the combo and row counts; the highest level is static and survives.
    battleData = {};
    battleData.SetCurLevel(1);
    treasureBlockVO = nullptr;
    LoadLocalData();
}

void BattleDataMgr::LoadLocalData() {
    const LevelVO& level = CurLevelVO();
    battleData.curPassCondition = level.passCondition;
    battleData.curPaddedNum = level.paddedNumber;
    const float cellWorth = static_cast<float>(battleData.CurLevel()) * CommonVOModel::Value("FixedValue");
    // The cast drops the fraction: level 3 with a FixedValue of 2.5 gives 7.5, so 7 points.
    battleData.fixedValue = static_cast<int>(cellWorth);
}

void BattleDataMgr::LoadNetData() {
    const PreferencesMgr& prefs = PreferencesMgr::Instance();
    battleData.SetCurLevel(prefs.CustomsLevel());
    battleData.SetCurScore(prefs.CustomsScore());
    LoadLocalData();
}

bool BattleDataMgr::CheckLevel() const {
    return battleData.CurLevel() < std::ssize(LevelVOModel::Instance().GetList());
}

const LevelVO& BattleDataMgr::CurLevelVO() const {
    return LevelVOModel::Instance().RequireVO(std::max(battleData.CurLevel(), 1));
}

}  // namespace tarvexo
