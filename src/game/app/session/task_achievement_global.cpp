/*
 * Keeps task progress as counts under string keys in the player record. The save methods differ in
 * how they combine a stored count with a new one, and SaveProgress applies that rule to the daily
 * and the lifetime table and writes both. Progress and claims are dropped while `store` is unset,
 * so Init has to come first. The two queries at the end do not use `store`.
 */
#include "game/app/session/task_achievement_global.h"

#include <algorithm>

#include "framework/core/event/red_dot.h"
#include "game/app/messages/red_dot_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/feature_links.h"
#include "game/app/tables/common_tables.h"
#include "game/app/tables/task_tables.h"
#include "runtime/engine/settings.h"
#include "runtime/engine/time.h"

namespace tarvexo {
namespace {

// A key that is new starts at `value`; one that is there becomes combine(stored, value).
template <class Combine>
void SaveProgress(PreferencesMgr* store, const std::string& type, int value, Combine combine) {
    if (!store) return;
    PreferencesMgr& prefs = *store;
    for (TaskProgress* progress : {&prefs.Daily(), &prefs.Life()}) {
        // Each table decides for itself whether the key is new. Adding 3 where only the lifetime
        // table holds 40 gives 3 for the day and 43 for life.
        const auto [entry, isNew] = progress->try_emplace(type, value);
        if (!isNew) entry->second = combine(entry->second, value);
    }
    prefs.SaveDaily();
    prefs.SaveLife();
}

}  // namespace

void TaskAchievementGlobal::Init() {
    store = &PreferencesMgr::Instance();
}

// Goes past `store`, so it does not depend on Init.
const Preferences& TaskAchievementGlobal::preferences() const {
    return PreferencesMgr::Instance().Record();
}

void TaskAchievementGlobal::SaveTaskOffset(const std::string& type, int value) {
    SaveProgress(store.Get(), type, value, std::plus());
}

void TaskAchievementGlobal::SaveTaskOffsetBest(const std::string& type, int value) {
    SaveProgress(store.Get(), type, value, [](int /*stored*/, int given) { return given; });
}

void TaskAchievementGlobal::SaveTaskOffsetStage(const std::string& type, int value) {
    SaveProgress(store.Get(), type, value, [](int stored, int given) { return std::max(stored, given); });
}

void TaskAchievementGlobal::RecordMaxValue(const std::string& type, int value) {
    // Without this test a zero would create an entry for a new key.
    if (value > 0) SaveTaskOffsetStage(type, value);
}

void TaskAchievementGlobal::SaveClaimAchievementTask(const std::string& type, int value, const TaskReward& taskReward) {
    if (!store) return;
    PreferencesMgr& prefs = *store;
    // The first claim of a type creates its table. The step is filed under its target as text, 10
    // as "10".
    prefs.Claim_achievements()[type].try_emplace(std::to_string(value), taskReward);
    prefs.SaveClaim_achievements();
}

void TaskAchievementGlobal::SaveClaimDailyTask(const std::string& type, int value, const TaskReward& taskReward) {
    if (!store) return;
    PreferencesMgr& prefs = *store;
    prefs.Claim_dailytasks()[type].try_emplace(std::to_string(value), taskReward);
    prefs.SaveClaim_dailytasks();
}

bool TaskAchievementGlobal::FinishTaskDetect() {
    const bool finished = std::ranges::any_of(FeatureLinks::currentTasks(), &ZQTaskVO::IsFinish);
    // Updated with false as well, so that the dot goes out once no task is finished.
    RedDotDispatcher::Instance().GetRedDot(RedDotMsg::TaskRedDot).Update(finished);
    return finished;
}

bool TaskAchievementGlobal::TaskTime() const {
    const float lastOpened = Settings::GetFloat(kTaskTimeKey);
    // Engine time begins again with each run while the setting stays. With a cool time of 60, a
    // stored 500 at time 20 is from an earlier run and allows the popup; a stored 10 at time 50
    // does not.
    const bool isFromEarlierRun = lastOpened > Time::Now();
    return lastOpened == 0 || isFromEarlierRun || Time::Now() - lastOpened > CommonVOModel::Value("taskRewardCoolTime");
}

}  // namespace tarvexo
