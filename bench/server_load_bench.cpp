// An honest player's reply times beside the links of every attack of the hostile-client tests at once, and alone on
// the same server before them, each for SECONDS of play:
//
//     server_load_bench [SECONDS]
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <chrono>

#include "runtime/io/command_line.h"
#include "runtime/io/files.h"
#include "runtime/io/text.h"
#include "support/hostile_load.h"

namespace tarvexo {
namespace {

constexpr int kDefaultSeconds = 10;
// What the honest player may wait for a reply at the 99th percentile beside the attacks.
constexpr double kTargetMs = 20;

void Print(const char* where, const std::vector<double>& replyMs) {
    fmt::print("the honest player {}: {} replies, median {:.2f} ms, 99th percentile {:.2f} ms\n", where, replyMs.size(),
               Percentile(replyMs, 50), Percentile(replyMs, 99));
}

int Run(std::chrono::seconds play) {
    const TempFolder folder;
    HostileLoad load(folder / "server.db");
    const std::optional<std::vector<double>> alone = load.PlayHonestly(play);
    if (!alone) return 1;
    load.Start();
    const std::optional<std::vector<double>> beside = load.PlayHonestly(play);
    load.Stop();
    if (!beside) return 1;
    Print("alone", *alone);
    Print(fmt::format("beside {} hostile links", load.HostileLinks()).c_str(), *beside);
    fmt::print(
        "  (target: 99th percentile under {:.0f} ms); meanwhile the account with orders made {} rounds, the "
        "redeeming links had {} gift and {} cash redeems answered, the shared account logged in {} times and was "
        "refused {}, and the account with the largest record was sent it {} times in {} minutes of the clock\n",
        kTargetMs, load.OrderRounds(), load.GiftRedeems(), load.CashRedeems(), load.Sharers().size(),
        load.SharerRefusals(), load.HugeRecordLogins(), load.MinutesSpanned());
    return 0;
}

}  // namespace
}  // namespace tarvexo

int main(int argc, char** argv) {
    using namespace tarvexo;
    CLI::App command("An honest player's reply times beside the links of every attack at once, and alone.",
                     "server_load_bench");
    int seconds = kDefaultSeconds;
    command.add_option("SECONDS", seconds, "How long each part plays")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    return RunCommandLine(command, argc, argv, [&] { return Run(std::chrono::seconds(seconds)); });
}
