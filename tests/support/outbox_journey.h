// What the journeys of the outbox share: the file that the game keeps its changes in, the claim of a known sum, and
// the waits for their delivery. For tests that run a Player.
#pragma once

#include <filesystem>
#include <string>

#include "runtime/io/files.h"
#include "support/player.h"

namespace tarvexo {

inline constexpr const char* kOutboxFile = "Data/Outbox.json";
// The congratulation's sample pays this.
inline constexpr int kSampleDiamonds = 120;
// A guard against a hang, like GameControls' own waits: a delivery takes a few of the game's seconds.
inline constexpr double kDeliveryPatience = 120;
// What the game logs when the outbox cannot be written.
inline constexpr const char* kCannotWrite = "cannot write";

// The file as it stands, or null when it does not read.
inline Json OutboxOf(const Player& player, const char* file = kOutboxFile) {
    return Json::TryParse(TryReadFile(player.DataDir() / file).value_or("")).value_or(Json());
}

// Claims the congratulation's sample, `times` times, each with its fly-in.
inline void ClaimSample(Player& player, int times = 1) {
    for (int i = 0; i < times; ++i) {
        player.GoHome();  // past the popups that an earlier claim brought
        player.Open("CommonCongratulationUI");
        player.Tap("CommonCongratulationUI/btn_get");
        player.WaitForClosed("CommonCongratulationUI");
        player.Wait(2);  // the fly-in
    }
}

// The changes that the owner's file holds.
inline size_t ChangesIn(const Player& player) {
    return OutboxOf(player)["changes"].Size();
}

// Until the server has answered every change that the owner's file holds but `staying`.
inline void WaitUntilDelivered(Player& player, size_t staying = 0, double patience = kDeliveryPatience) {
    player.WaitUntil([&] { return ChangesIn(player) == staying; }, "the outbox to be delivered", patience);
    player.Wait(1);
}

// The outbox's writes fail as on a full disk, or hold again: its draft cannot be made while a folder has its name.
inline void BlockWrites(Player& player, bool isBlocked) {
    const std::filesystem::path draft = player.DataDir() / (std::string(kOutboxFile) + ".part");
    isBlocked ? std::filesystem::create_directories(draft) : std::filesystem::remove_all(draft);
}

}  // namespace tarvexo
