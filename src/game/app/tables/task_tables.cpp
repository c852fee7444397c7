/*
 * Answers what a task row alone can't: how far the player has come, whether the reward is claimed,
 * and what the title says. Nothing is cached; each question looks the row's key up again in the
 * player record, the server's info or the language table. Achievement rows use the lifetime maps,
 * other rows the daily ones.
 */
#include "game/app/tables/task_tables.h"

#include "game/app/constants/task_keys.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/info_model.h"
#include "game/app/tables/common_tables.h"
#include "runtime/io/text_format.h"

namespace tarvexo {
namespace {

constexpr int kAchievement = 2;

}  // namespace

bool ZQTaskVO::isAchieve() const {
    return type == kAchievement;
}

TaskReward ZQTaskVO::GetTaskRewardData() const {
    return {.c = rewardType, .get = reward};
}

int ZQTaskVO::GetRecord() const {
    // These two tasks have no counter: progress is 1 once the server's info holds a non-empty
    // email or mobile, else 0.
    const bool isAccount = taskKey == TaskKey::Landing_account;
    if (isAccount || taskKey == TaskKey::Binding_phone) {
        const std::optional<Personal>& personal = InfoModel::Instance().infoData.personal;
        return personal && !(isAccount ? personal->email : personal->mobile).empty() ? 1 : 0;
    }
    const Preferences& record = PreferencesMgr::Instance().Record();
    const TaskProgress& progress = isAchieve() ? record.life : record.daily;
    const auto found = progress.find(taskKey);
    return found == progress.end() ? 0 : found->second;
}

bool ZQTaskVO::IsClaim() const {
    const Preferences& record = PreferencesMgr::Instance().Record();
    const TaskClaims& claims = isAchieve() ? record.claim_achievements : record.claim_dailytasks;
    const auto found = claims.find(taskKey);
    // Claims are kept by key and target, so rows sharing a key with targets 3 and 5 are claimed
    // apart.
    return found != claims.end() && found->second.contains(std::to_string(value));
}

std::string ZQTaskVO::GetName() const {
    return Format(ZQLanguageVOModel::Instance().RequireVO(taskKey).en, value);
}

ZQTaskVOModel::ZQTaskVOModel() : BaseVOModel("ZQTask", "X_新任务表_A.xlsx") {}

}  // namespace tarvexo
