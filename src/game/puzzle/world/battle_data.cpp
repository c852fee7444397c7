/*
 * Applies score and level changes in play: the new value is stored first, then the records, the
 * level's values and the screens follow from it. A score change can lead into a level change,
 * which reloads the score to exceed and the worth of a cell through BattleDataMgr.
 */
#include "game/puzzle/world/battle_data.h"

#include <string>

#include "framework/core/event/dispatchers.h"
#include "framework/platform/channel/channel.h"
#include "game/app/messages/game_play_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/task_achievement_global.h"
#include "game/puzzle/world/battle_data_mgr.h"

namespace tarvexo {

void BattleData::ChangeCurScore(int value) {
    CtrlDispatcher& ctrl = CtrlDispatcher::Instance();
    curScore = value;
    if (PreferencesMgr& prefs = PreferencesMgr::Instance(); value > prefs.Max_score()) {
        TaskAchievementGlobal::Instance().SaveTaskOffsetBest(TaskKey::Top_Score_Reaches_N, value);
        prefs.SetMax_score(value);
        ctrl.Dispatch(UICtrlMsg_Logic::BattleUI_RefreshMaxScore);
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg_Logic::MainUI_RefreshMaxScore);
    }
    // The test is strict and runs once per change: with a condition of 1000, a score of 1000 stays
    // and 1001 moves on. CheckLevel holds the player on the last level.
    if (curPassCondition < value && BattleDataMgr::Instance().CheckLevel()) {
        // Reported while curLevel is still the level being left.
        Channel::Current().finishLevel(std::to_string(curLevel));
        ChangeCurLevel(curLevel + 1);
    }
    ctrl.Dispatch(UICtrlMsg_Logic::BattleUI_RefreshBankRate);
    ctrl.Dispatch(GamePlayMsg::UpdateDailyChallengeData);
}

void BattleData::ChangeCurLevel(int value) {
    CtrlDispatcher& ctrl = CtrlDispatcher::Instance();
    curLevel = value;
    if (value > maxLevel) {
        TaskAchievementGlobal::Instance().SaveTaskOffsetStage(TaskKey::Pass_N_Stage, value);
        maxLevel = value;
    }
    ctrl.Dispatch(UICtrlMsg_Logic::BattleUI_RefreshLevel);
    // Reads the row of curLevel, so it has to come after the assignment above.
    BattleDataMgr::Instance().LoadLocalData();
    if (value > 1) ctrl.Dispatch(UICtrlMsg_Logic::BattleUI_RefreshPopLevel);
    ctrl.Dispatch(GamePlayMsg::UpdateDailyChallengeData);
    Channel::Current().startLevel(std::to_string(value));
}

void BattleData::SetCurLevel(int value) {
    curLevel = value;
    Channel::Current().startLevel(std::to_string(value));
}

}  // namespace tarvexo
