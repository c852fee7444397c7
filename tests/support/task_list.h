// The task list as the journeys that claim tasks reach it: its rows' paths, and the way a player opens it.
#pragma once

#include <string>

#include "support/outbox_journey.h"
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

// Two daily tasks paid in diamonds, 11 for `firstKey` at 1 and 12 for `secondKey` at 2, with the gift switch off; the
// list shows them in that order, claimed tasks last.
inline void OfferTwoDailyTasks(Player& player, const std::string& firstKey, const std::string& secondKey) {
    player.giftSwitch = false;
    player.tables.Edit("ZQTask", [&](Json& rows) {
        const auto task = [](int id, const std::string& key, int reward, int rewardPapal) {
            return Json::Object{{"id", id},    {"type", 1},        {"taskKey", key},
                                {"value", id}, {"reward", reward}, {"rewardPapal", rewardPapal}};
        };
        rows = Json::Array{task(1, firstKey, 11, 3), task(2, secondKey, 12, 4)};
    });
}

// Claims every task that the list offers, as a player would after a restart; returns how many claims it made.
inline int ClaimWhatIsOffered(Player& player) {
    constexpr int kTasks = 2;
    int claimed = 0;
    for (bool isOffered = true; isOffered && claimed <= kTasks;) {
        OpenTasks(player);
        const Json state = player.State();
        isOffered = false;
        for (int row = 0; row < kTasks && !isOffered; ++row) {
            for (const Json& path : state["tappable"].AsArray()) {
                isOffered = isOffered || path == TaskRow(0, row, "btn_claim");
            }
            if (!isOffered) continue;
            player.Tap(TaskRow(0, row, "btn_claim"));
            player.WaitFor("RewardTransitionUI");
            player.WaitForClosed("RewardTransitionUI");
            ++claimed;
        }
    }
    return claimed;
}

// Starts the game again, claims what the list offers and waits until each claim is delivered, then quits; returns how
// many claims it made.
inline int ClaimAfterARestart(Player& player) {
    player.Start();
    const int claimed = ClaimWhatIsOffered(player);
    WaitUntilDelivered(player);
    player.Quit();
    return claimed;
}

}  // namespace tarvexo
