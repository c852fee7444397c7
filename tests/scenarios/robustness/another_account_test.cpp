// A relogin that lands on another account, as on a server whose database was replaced while the game ran, starts the
// session again as that account's first login: it is shown, paid and sent nothing of the first account's, whose
// claims and record wait on the device for its own next login.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/io/files.h"
#include "server/store/store.h"
#include "support/holding_relay.h"
#include "support/own_address.h"
#include "support/player.h"
#include "support/server_program.h"
#include "support/task_list.h"

namespace tarvexo {
namespace {

namespace fs = std::filesystem;

constexpr int kFirstTaskReward = 11;
constexpr int kSecondTaskReward = 12;
constexpr int kGamesPlayed = 3;
constexpr double kReloginPatience = 120;
constexpr const char* kLoggedIn = "[LoginCtrl]LoginSucceed";
// Written once, as the first game starts.
constexpr const char* kNewPlayerKey = "isNewPlayer";

// Where the owner's changes wait, and those of other accounts.
constexpr const char* kOwnFile = "Data/Outbox.json";
constexpr const char* kOthersFile = "Data/Outbox.others.json";
// Longer than the outbox waits before it sends an unanswered change again.
constexpr double kAfterTheRetryWait = 10;

size_t ChangesIn(const Player& player, const char* file) {
    const Json outbox = Json::TryParse(TryReadFile(player.DataDir() / file).value_or("")).value_or(Json());
    return outbox["changes"].IsArray() ? outbox["changes"].Size() : 0;
}

// The changes that wait in the outbox, the owner's and those of other accounts.
size_t PendingChanges(const Player& player) {
    return ChangesIn(player, kOwnFile) + ChangesIn(player, kOthersFile);
}

// The video, then the fly-in at whose end the change leaves.
void ClaimTask(Player& player, int row) {
    player.Tap(TaskRow(0, row, "btn_claim"));
    player.WaitFor("RewardTransitionUI");
}

size_t LoginsSoFar(const Player& player) {
    const std::string log = player.Log();
    size_t count = 0;
    for (size_t at = log.find(kLoggedIn); at != std::string::npos; at = log.find(kLoggedIn, at + 1)) ++count;
    return count;
}

// What `tarvexo-server` is started with: the game's tables and its time `now`, on an address that stays the same when
// it comes back on another database. A relay in front of it reaches it on 127.0.0.1 only.
std::vector<std::string> ServerArguments(const Player& player, const std::string& address, int64_t now) {
    return {"--bind",        address, "--now",    std::to_string(now),
            "--gift-switch", "off",   "--tables", player.tables.Folder()};
}

// The server comes back on `database` while the game runs; returns once the game has logged in there and loaded.
void ReplaceDatabase(Player& player, ServerProgram& server, const std::string& address, const fs::path& database) {
    server.Restart(database, ServerArguments(player, address, player.State()["now"].AsInt64()));
    const size_t loginsBefore = LoginsSoFar(player);
    player.Network(true);
    player.WaitUntilRetrying([&] { return LoginsSoFar(player) > loginsBefore; }, "the login on the new database",
                             kReloginPatience);
    player.WaitForStart();
}

TEST(AnotherAccount, ARelogInToAFreshAccountStartsItsOwnSessionAndTheFirstIsPaidOnceOnItsReturn) {
    const TempFolder serverFolder;
    const fs::path firstDatabase = serverFolder / "first.db";
    const fs::path secondDatabase = serverFolder / "second.db";
    Player player;
    player.tables.Edit("ZQTask", [](Json& rows) {
        rows = Json::Parse(R"([
            {"id": 1, "type": 1, "taskKey": "Play_N_games", "value": 1, "reward": 11, "rewardPapal": 3},
            {"id": 2, "type": 1, "taskKey": "Play_N_games", "value": 2, "reward": 12, "rewardPapal": 4}])");
    });
    const std::string address = OwnLoopbackAddress();
    ServerProgram server(firstDatabase, ServerArguments(player, address, player.now));
    player.serverUrl = server.Url();

    // The first account has played enough for both tasks.
    player.Start();
    player.Quit();
    server::Store first(firstDatabase);
    const server::Account own = first.Accounts().at(0);
    const Json played = Json::Object{{"Play_N_games", kGamesPlayed}};
    for (const char* key : {"daily", "life"}) first.SetRecordValue(own.id, key, played, ArrangedVersion());
    first.SetRecordValue(own.id, "date", "20260304", ArrangedVersion());
    player.Start();

    // It claims one as the link goes: the change and the claim's mark stay on the device.
    OpenTasks(player);
    ClaimTask(player, 0);
    player.Network(false);
    player.WaitForClosed("RewardTransitionUI");
    ASSERT_EQ(PendingChanges(player), 1u);

    // The server comes back on an empty database, where the relogin opens a fresh account.
    ReplaceDatabase(player, server, address, secondDatabase);
    server::Store second(secondDatabase);
    const server::Account other = second.Accounts().at(0);
    ASSERT_NE(other.uid, own.uid);

    // Its screen shows its own progress, and offers nothing of the first account's.
    OpenTasks(player);
    EXPECT_EQ(player.Text(TaskRow(0, 0, "text_taskProgress")), "0/1") << "its own progress";
    EXPECT_FALSE(player.CanTap(TaskRow(0, 0, "btn_claim"))) << "the first account's task was offered";
    // Past the wait after which the outbox sends its owner's unanswered changes again: the first account's stays.
    player.Wait(kAfterTheRetryWait);
    player.Quit();

    EXPECT_EQ(second.FindByUid(other.uid)->credit, server::Account().credit) << "paid nothing of the first account's";
    for (const char* key : {"daily", "life", "claim_dailytasks"}) {
        EXPECT_EQ(second.RecordValue(other.id, key)["Play_N_games"], Json()) << key << " holds the first account's";
    }
    ASSERT_EQ(PendingChanges(player), 1u) << "the first account's claim waits for it";
    EXPECT_EQ(ChangesIn(player, kOthersFile), 1u) << "among other accounts' changes";

    // Back on the first account's server: its claim is paid, its mark holds, and its other task is its own to claim.
    server.Restart(firstDatabase, ServerArguments(player, address, player.now));
    player.Start();
    player.WaitUntil([&] { return PendingChanges(player) == 0; }, "the claim to be delivered", kReloginPatience);
    OpenTasks(player);
    EXPECT_EQ(player.Text(TaskRow(0, 0, "text_taskProgress")), "2/2");
    ClaimTask(player, 0);
    player.WaitForClosed("RewardTransitionUI");
    player.WaitUntil([&] { return PendingChanges(player) == 0; }, "the second claim to be delivered");
    player.Quit();
    EXPECT_EQ(first.FindByUid(own.uid)->credit, own.credit + kFirstTaskReward + kSecondTaskReward);
    EXPECT_EQ(second.FindByUid(other.uid)->credit, server::Account().credit);
}

// The first account's record keys that left on the link that then went, which the server may never have read, wait for
// that account as well.
TEST(AnotherAccount, ABatchThatTheFirstAccountsLastLinkLostWaitsForIt) {
    const TempFolder serverFolder;
    const fs::path firstDatabase = serverFolder / "first.db";
    Player player;
    const std::string address = "127.0.0.1";
    ServerProgram server(firstDatabase, ServerArguments(player, address, player.now));
    HoldingRelay relay(server.Port());
    player.serverUrl = relay.Url();
    player.Start();
    server::Store first(firstDatabase);
    const server::Account own = first.Accounts().at(0);

    relay.Hold("C2S_preferences");
    player.StartGame();
    player.WaitUntil([&] { return relay.HeldRequests() > 0; }, "a batch of the first game's start");
    ASSERT_EQ(player.Messages("C2S_preferences").back()["data"][kNewPlayerKey], false);
    ASSERT_NE(first.RecordValue(own.id, kNewPlayerKey), false);

    ReplaceDatabase(player, server, address, serverFolder / "second.db");
    player.Quit();
    server.Restart(firstDatabase, ServerArguments(player, address, player.now));
    player.Start();
    player.Quit();
    EXPECT_EQ(first.RecordValue(own.id, kNewPlayerKey), false);
}

}  // namespace
}  // namespace tarvexo
