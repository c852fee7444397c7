// Counts task progress in the player record, for today and for all time at once, and records claimed rewards.
// The keys are in constants/task_keys.h.
#pragma once

#include <string>

#include "framework/core/app/singleton.h"
#include "game/app/constants/task_keys.h"
#include "game/app/prefs/preferences.h"
#include "runtime/engine/lifetime/tracked.h"

namespace tarvexo {

class PreferencesMgr;

class TaskAchievementGlobal final : public Singleton<TaskAchievementGlobal> {
public:
    // At the start of each session, once the player record has arrived. Progress made before that has nowhere to go.
    void Init();

    // The device setting that holds the engine time at which the task popup last opened.
    static constexpr const char* kTaskTimeKey = "taskTime";

    const Preferences& preferences() const;

    void SaveTask(const std::string& key, int value) { SaveTaskOffset(key, value); }
    // Adds.
    void SaveTaskOffset(const std::string& type, int value);
    // Replaces, also with a lower value.
    void SaveTaskOffsetBest(const std::string& type, int value);
    // Keeps the higher value.
    void SaveTaskOffsetStage(const std::string& type, int value);
    // The same, but ignores a value that is not positive.
    void RecordMaxValue(const std::string& type, int value);

    // `value` is the claimed step's target. A step that is already recorded keeps its first reward.
    void SaveClaimAchievementTask(const std::string& type, int value, const TaskReward& taskReward);
    void SaveClaimDailyTask(const std::string& type, int value, const TaskReward& taskReward);

    // Whether a task on show has reached its target; the task red dot follows the answer.
    bool FinishTaskDetect();
    // Whether the task popup may open again.
    bool TaskTime() const;

private:
    Handle<PreferencesMgr> store;
};

}  // namespace tarvexo
