// The task list as the journeys that claim tasks reach it: its rows' paths, and the way a player opens it.
#pragma once

#include <string>

#include "support/player.h"

namespace tarvexo {

// A child of a row of the task list; section 0 holds the daily tasks, their rows in the list's order.
inline std::string TaskRow(int section, int row, const std::string& child) {
    return "TaskAchievenmentUI/list_taskTreeList/" + std::to_string(section) + "/list_taskList/" + std::to_string(row) +
           "/" + child;
}

inline void OpenTasks(Player& player) {
    player.GoHome();
    player.Tap("MainUI/btn_raffle");
    player.WaitFor("TaskAchievenmentUI");
}

}  // namespace tarvexo
