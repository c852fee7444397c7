// Which daily tasks and achievements are on show: for each progress key, its first row that has not been claimed.
// The progress itself is counted by TaskAchievementGlobal.
#pragma once

#include <string>
#include <vector>

#include "framework/core/app/base_ctrl.h"
#include "framework/core/app/base_model.h"
#include "runtime/io/ordered_map.h"

namespace tarvexo {

struct ZQTaskVO;

enum class TaskKind { Daily = 1, Achievement = 2 };

class TaskAchievementConfigModel final : public BaseModel {
public:
    // All of TaskDic, in its order.
    std::vector<const ZQTaskVO*> CurrentTasks() const;

    std::vector<const ZQTaskVO*> dailyTaskBaseList;
    std::vector<const ZQTaskVO*> achieveBaseList;
    // Kind, then progress key, both in table order. A kind with nothing to show has no entry.
    OrderedMap<TaskKind, OrderedMap<std::string, const ZQTaskVO*>> TaskDic;

private:
    void OnReadData() override { InitTaskConfig(); }
    void InitTaskConfig();
};

// It must be registered after the controller that announces a new day, so that the day's reset precedes its rebuild.
class TaskAchievementCtrl final : public BaseCtrl {
public:
    void Init() override;

private:
    void AddListener() override;

    void LoginGame() { UpdataTaskDic(); }
    void OnClaimTask(const Payload& task);
    void ResetDailyTask();
    void UpdataTaskDic();
};

}  // namespace tarvexo
