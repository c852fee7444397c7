// How long one write of the player's outbox holds up the frame when the file is at its bounds: the changes and the
// record keys of the most other accounts that it keeps, while the player's own are few.
//
//     outbox_bench [WRITES]
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "game/app/prefs/outbox.h"
#include "runtime/io/command_line.h"
#include "runtime/io/files.h"

namespace tarvexo {
namespace {

constexpr int kDefaultWrites = 200;
constexpr double kBoundMilliseconds = 2;
constexpr int kRecordKeys = 40;

Json Credit(int change) {
    return Json::Object{
        {"change", change}, {"from", "ZQTask_0_reward"}, {"conf_pos", Json::Array{"ZQTask", 0, "reward"}}};
}

// Writes that many record keys, in one write of the file.
void WriteRecord(Outbox& outbox, int keys, int value) {
    outbox.Hold();
    for (int key = 0; key < keys; ++key) outbox.Queue(fmt::format("key{}", key), Json::Array{value, key, "some text"});
    outbox.Release();
}

int Run(int writes) {
    const TempFolder folder;
    Outbox outbox(folder / "Outbox.json");
    // Every account that the file keeps, each leaving record keys and changes behind.
    for (size_t account = 0; account <= Outbox::kOtherAccountsRecordsKept; ++account) {
        outbox.SetOwner(fmt::format("account-{}", account));
        outbox.Hold();
        for (size_t i = 0; i < Outbox::kOtherAccountsChangesKept / Outbox::kOtherAccountsRecordsKept + 1; ++i) {
            outbox.Add("C2S_update_credit", Credit(static_cast<int>(i) + 1));
        }
        outbox.Release();
        WriteRecord(outbox, kRecordKeys, 0);
    }
    outbox.SetOwner("player");
    std::vector<double> costs;
    for (int write = 0; write < writes; ++write) {
        const auto began = std::chrono::steady_clock::now();
        WriteRecord(outbox, kRecordKeys, write + 1);
        costs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
    }
    std::ranges::sort(costs);
    size_t others = 0;
    for (const Outbox::Change& change : outbox.Changes()) others += !outbox.IsOwners(change);
    fmt::print(
        "a write of the record beside {} changes of other accounts: median {:.2f} ms, 95th percentile {:.2f} ms, "
        "worst {:.2f} ms (bound {} ms)\n",
        others, costs[costs.size() / 2], costs[costs.size() * 95 / 100], costs.back(), kBoundMilliseconds);
    return 0;
}

}  // namespace
}  // namespace tarvexo

int main(int argc, char** argv) {
    using namespace tarvexo;
    CLI::App command("How long one write of the outbox at its bounds holds up the frame.", "outbox_bench");
    int writes = kDefaultWrites;
    command.add_option("WRITES", writes, "How many writes to time")->capture_default_str()->check(CLI::PositiveNumber);
    return RunCommandLine(command, argc, argv, [&] { return Run(writes); });
}
