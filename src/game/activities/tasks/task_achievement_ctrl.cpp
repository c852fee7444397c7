/*
 * Keeps the list of tasks on offer in step with the claims. InitTaskConfig sorts the table's rows
 * into daily tasks and achievements, and UpdataTaskDic picks from those two lists what is still
 * open, so the lists have to be filled first. A claim, or a change to a stored claim set, rebuilds
 * the offer and tells the screen to refresh.
 */
#include "game/activities/tasks/task_achievement_ctrl.h"

#include "framework/core/app/module_mgr.h"
#include "framework/core/event/preferences_dispatcher.h"
#include "framework/core/event/red_dot.h"
#include "game/app/constants/common_ui_config.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/red_dot_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/task_achievement_global.h"
#include "game/app/tables/task_tables.h"

namespace tarvexo {
namespace {

bool CheckTaskDicHas(TaskAchievementConfigModel& model, TaskKind kind, const std::string& taskKey) {
    return model.TaskDic[kind].contains(taskKey);
}

void InitTaskDicConfig(TaskAchievementConfigModel& model, TaskKind kind, const std::vector<const ZQTaskVO*>& rows) {
    for (const ZQTaskVO* row : rows) {
        if (row->IsClaim()) continue;
        // The first unclaimed row of a key wins, so table order sets the order of steps. With rows
        // of 10, 20 and 30 under one key and the first claimed, 20 is offered and 30 waits.
        if (!CheckTaskDicHas(model, kind, row->taskKey)) model.TaskDic[kind].Append(row->taskKey, row);
    }
}

}  // namespace

std::vector<const ZQTaskVO*> TaskAchievementConfigModel::CurrentTasks() const {
    std::vector<const ZQTaskVO*> tasks;
    for (const auto& [kind, shown] : TaskDic) {
        for (const auto& [key, row] : shown) tasks.push_back(row);
    }
    return tasks;
}

void TaskAchievementConfigModel::InitTaskConfig() {
    // The offer stays empty until UpdataTaskDic runs. All the lists hold pointers into the table,
    // so its rows must stay in place.
    TaskDic.clear();
    dailyTaskBaseList.clear();
    achieveBaseList.clear();
    for (const ZQTaskVO& row : ZQTaskVOModel::Instance().GetList()) {
        (row.isAchieve() ? achieveBaseList : dailyTaskBaseList).push_back(&row);
    }
}

void TaskAchievementCtrl::Init() {
    if (CommonUIConfig::TaskAchievementUI) BaseCtrl::Init();
    RedDotDispatcher& dots = RedDotDispatcher::Instance();
    dots.GetRedDot(RedDotMsg::TaskRedDot).SetParentRoot(dots.GetRedDot(RedDotMsg::BtnSettingRedDot));
}

void TaskAchievementCtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::Game_Start, {this, &TaskAchievementCtrl::LoginGame});
    Listen(ctrlDispatcher, CtrlMsg::ClaimTaskAchievement, {this, &TaskAchievementCtrl::OnClaimTask});
    Listen(ctrlDispatcher, CtrlMsg::NewDays, {this, &TaskAchievementCtrl::ResetDailyTask});
    // A claim set taken from the server, with another device's claims in it, changes what is offered.
    for (const char* key : {PreferencesMsg::claim_dailytasks, PreferencesMsg::claim_achievements}) {
        Listen(PreferencesDispatcher<PreferencesObject>::Instance(), key, {this, &TaskAchievementCtrl::UpdataTaskDic});
    }
}

void TaskAchievementCtrl::OnClaimTask(const Payload& task) {
    const ZQTaskVO& row = *task.Get<const ZQTaskVO*>();
    TaskAchievementGlobal& tasks = TaskAchievementGlobal::Instance();
    if (row.isAchieve()) {
        tasks.SaveClaimAchievementTask(row.taskKey, row.value, row.GetTaskRewardData());
    } else {
        tasks.SaveClaimDailyTask(row.taskKey, row.value, row.GetTaskRewardData());
    }
    // Must follow the save, so that the row just claimed drops out and the next step of its key
    // takes its place.
    UpdataTaskDic();
}

void TaskAchievementCtrl::ResetDailyTask() {
    // Wipes both the daily progress and the daily claims; achievement claims stay.
    PreferencesMgr::Instance().SetDaily({});
    PreferencesMgr::Instance().SetClaim_dailytasks({});
    ctrlDispatcher->Dispatch(CtrlMsg::UpdataTaskAchivenmentUI);
}

void TaskAchievementCtrl::UpdataTaskDic() {
    auto& model = ModuleMgr::Model<TaskAchievementConfigModel>();
    // Needed because a key already present is kept: without it a claimed row would block its
    // successor.
    model.TaskDic.clear();
    InitTaskDicConfig(model, TaskKind::Daily, model.dailyTaskBaseList);
    InitTaskDicConfig(model, TaskKind::Achievement, model.achieveBaseList);
    ctrlDispatcher->Dispatch(CtrlMsg::UpdataTaskAchivenmentUI);
}

}  // namespace tarvexo
