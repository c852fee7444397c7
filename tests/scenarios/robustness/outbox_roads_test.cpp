// A claim shown as paid reaches its own account exactly once, whatever becomes of the device's files, its account or
// its server in the meantime: a file that fell behind, was copied, restored or damaged; a reservation that a backup or
// a full disk brings back; a request that the server knows in another encoding; a relogin that lands on a fresh
// account; a run on another server; a backlog longer than the server remembers, killed half way; a disk that cannot be
// written; a server that fails for a moment; a backup restored after a year of runs.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <iostream>

#include "game/app/protocol/records/session_records.h"
#include "runtime/io/files.h"
#include "server/store/database.h"
#include "support/outbox_journey.h"
#include "support/own_server.h"
#include "support/player.h"
#include "support/restorable_server.h"
#include "support/server_program.h"
#include "support/task_list.h"

namespace tarvexo {
namespace {

namespace fs = std::filesystem;

// Where other accounts' changes wait.
constexpr const char* kOthersFile = "Data/Outbox.others.json";

// A claim whose change stays on the device: the link goes with the tap, before the fly-in ends.
void ClaimOffline(Player& player) {
    player.GoHome();
    player.Open("CommonCongratulationUI");
    player.Tap("CommonCongratulationUI/btn_get");
    player.Network(false);
    player.Wait(3);
    ASSERT_EQ(OutboxOf(player)["changes"].Size(), 1u);
}

int CreditOf(server::Store& store, const std::string& uid) {
    return store.FindByUid(uid).value().credit;
}

// The run ends as the file falls behind the server: killed while the disk is full, or quit and its data folder restored
// from `backup`.
void EndWithAFileBehind(Player& player, bool isDiskFull, const fs::path& file, const std::string& backup) {
    if (isDiskFull) {
        player.Kill();
        BlockWrites(player, false);
    } else {
        player.Quit();
        WriteFileAtomic(file, backup);
    }
}

TEST(OutboxRoads, AFileThatFellBehindMemoryMakesNoIdAgain) {
    Player player;
    player.Start();
    const int before = player.Account().credit;
    player.AllowError(kCannotWrite);
    BlockWrites(player, true);
    ClaimSample(player, 2);
    player.Quit();
    BlockWrites(player, false);
    player.Start();
    ClaimSample(player, 3);
    WaitUntilDelivered(player);
    EXPECT_EQ(player.Account().credit, before + 5 * kSampleDiamonds);
}

TEST(OutboxRoads, AWriteThatFailsIsToldOnceAndHoldsOnceTheDiskHasRoom) {
    Player player;
    player.Start();
    const int before = player.Account().credit;
    player.AllowError(kCannotWrite);
    player.ForgetTraffic();
    BlockWrites(player, true);
    ClaimSample(player, 2);
    const std::vector<Json> toasts = player.HostCalls("toast");
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_THAT(toasts[0].Dump(), testing::HasSubstr("Cannot save: check the free space"));
    player.WaitUntil([&] { return player.Account().credit == before + 2 * kSampleDiamonds; }, "sent from memory");

    BlockWrites(player, false);
    ClaimOffline(player);
    player.Kill();  // before it left
    EXPECT_EQ(player.Account().credit, before + 2 * kSampleDiamonds);
    player.Start();
    WaitUntilDelivered(player);
    EXPECT_EQ(player.Account().credit, before + 3 * kSampleDiamonds);
}

TEST(OutboxRoads, ARestoredBackupMakesNoIdAgain) {
    Player player;
    player.Start();
    const int before = player.Account().credit;
    ClaimSample(player);
    WaitUntilDelivered(player);
    player.Quit();
    const std::string backup = ReadFile(player.DataDir() / kOutboxFile);
    player.Start();
    ClaimSample(player, 2);
    WaitUntilDelivered(player);
    player.Quit();
    WriteFileAtomic(player.DataDir() / kOutboxFile, backup);
    player.Start();
    ClaimSample(player, 2);
    WaitUntilDelivered(player);
    EXPECT_EQ(player.Account().credit, before + 5 * kSampleDiamonds);
}

// The server's database is held by another process for longer than a request waits, while the player claims: the
// claim that met "Server error" waits in the outbox and is paid later, not taken for a repeat of the later ones.
TEST(OutboxRoads, AClaimThatMetAServerErrorIsPaidOnceTheDatabaseIsFree) {
    const TempFolder serverFolder;
    const fs::path database = serverFolder / "server.db";
    OwnServer server(database);
    server.options.busyWait = std::chrono::milliseconds(200);
    server.options.onError = [](const std::string&) {};  // the failures below
    server.Start();
    Player player;
    player.serverUrl = server.Url();
    player.AllowError("Server error");
    player.Start();
    server::Store store(database);
    const server::Account account = store.Accounts().at(0);
    {
        server::Database holder(database);
        holder.Script("BEGIN IMMEDIATE");
        player.ForgetTraffic();
        ClaimSample(player);
        Json failure;
        const auto failed = [&] {
            for (const Json& answer : player.Messages("S2C_update_credit")) {
                if (answer["err"] == "Server error") failure = answer;
            }
            return !failure.IsNull();
        };
        player.WaitUntil(failed, "the claim's failure", kDeliveryPatience);
        holder.Script("ROLLBACK");
        EXPECT_TRUE(failure["data"]["id"].IsString()) << failure.Dump();
        EXPECT_EQ(failure["data"]["retry"], true);
    }
    ClaimSample(player, 2);
    player.Quit();
    player.Start();
    WaitUntilDelivered(player);
    EXPECT_EQ(CreditOf(store, account.uid), account.credit + 3 * kSampleDiamonds);
}

// Two daily tasks that a player who has played three games may claim, for 11 and 12 diamonds.
constexpr int kTaskRewards[] = {11, 12};
constexpr const char* kTaskKey = "Play_N_games";

// What an account that has played enough for both tasks today holds.
Json::Object TasksDone() {
    const Json played = Json::Object{{kTaskKey, 3}};
    return {{"daily", played}, {"life", played}, {"date", "20260304"}, {"isFirstToMain", false}};
}

void OfferTwoTasks(Player& player) {
    OfferTwoDailyTasks(player, kTaskKey, kTaskKey);
}

// As Player::Arrange does, on a server of the test's own.
void StartWithTasksDone(Player& player, server::Store& store) {
    OfferTwoTasks(player);
    player.Start();
    player.Quit();
    const server::Account account = store.Accounts().at(0);
    for (const auto& [key, value] : TasksDone()) store.SetRecordValue(account.id, key, value, ArrangedVersion());
    player.Start();
}

// The video, then the fly-in at whose end the change leaves. The rows are in the list's order, claimed tasks last.
void ClaimTask(Player& player, int row) {
    OpenTasks(player);
    player.Tap(TaskRow(0, row, "btn_claim"));
    player.WaitFor("RewardTransitionUI");
}

// The task's mark went in a record batch that met the busy database and was lost, while its change, which met it too,
// was paid later; the answer to a later change then vouched for the batch, or a quit dropped the keys that waited for
// one. After a restart the task was offered again.
TEST(OutboxRoads, ATaskClaimedWhileTheDatabaseIsBusyIsOfferedAndPaidOnce) {
    const TempFolder serverFolder;
    const fs::path database = serverFolder / "server.db";
    OwnServer server(database);
    std::atomic<int> failedChanges = 0;
    std::atomic<int> failedBatches = 0;
    server.options.busyWait = std::chrono::milliseconds(200);
    server.options.giftSwitch = false;
    server.options.onError = [&](const std::string& error) {
        if (error.starts_with("C2S_update_credit")) ++failedChanges;
        if (error.starts_with("C2S_preferences")) ++failedBatches;
    };
    server.Start();
    server::Store store(database);
    Player player;
    player.serverUrl = server.Url();
    player.AllowError("Server error");
    StartWithTasksDone(player, store);
    const server::Account account = store.Accounts().at(0);
    {
        server::Database holder(database);
        holder.Script("BEGIN IMMEDIATE");
        ClaimTask(player, 0);
        player.WaitUntil([&] { return failedChanges > 0; }, "the claim's failure", kDeliveryPatience);
        player.Try("key back");  // the record's batch leaves at once
        player.WaitUntil([&] { return failedBatches > 0; }, "the batch's failure", kDeliveryPatience);
        holder.Script("ROLLBACK");
    }
    WaitUntilDelivered(player);
    player.Quit();
    const int claimedAgain = ClaimAfterARestart(player);
    const int paid = CreditOf(store, account.uid) - account.credit;
    std::cout << "tasks shown as claimed: 2 (" << kTaskRewards[0] + kTaskRewards[1]
              << "), claimed again after the restart: " << claimedAgain << ", paid " << paid << "\n";
    EXPECT_EQ(paid, kTaskRewards[0] + kTaskRewards[1]) << "the first task once, and the second";
    EXPECT_EQ(claimedAgain, 1) << "only the second task is offered";
}

// A copy of the data folder taken during task 1's fly-in comes back after task 2 was paid: from a restored backup, or
// from a file that a full disk kept as it was from the fly-in on, until a kill. The file's record went over the
// server's copy, and task 2 was offered and paid again.
TEST(OutboxRoads, AStaleFileTurnsNoPaidTasksMarkBack) {
    for (const bool isDiskFull : {false, true}) {
        SCOPED_TRACE(isDiskFull ? "a full disk, then a kill" : "a restored backup");
        Player player;
        OfferTwoTasks(player);
        player.Arrange(TasksDone());
        const server::Account account = player.Account();
        ClaimTask(player, 0);
        const fs::path file = player.DataDir() / kOutboxFile;
        const std::string backup = ReadFile(file);
        if (isDiskFull) {
            player.AllowError(kCannotWrite);
            BlockWrites(player, true);
        }
        player.WaitForClosed("RewardTransitionUI");
        ClaimTask(player, 0);  // a claimed task goes to the end of the list
        player.WaitForClosed("RewardTransitionUI");
        player.WaitUntil([&] { return player.Account().credit == account.credit + kTaskRewards[0] + kTaskRewards[1]; },
                         "both tasks paid", kDeliveryPatience);
        player.Wait(6);  // the record's batch
        EndWithAFileBehind(player, isDiskFull, file, backup);
        player.Start();
        const int claimedAgain = ClaimWhatIsOffered(player);
        WaitUntilDelivered(player);
        const int paid = player.Account().credit - account.credit;
        std::cout << "tasks shown as claimed: 2 (" << kTaskRewards[0] + kTaskRewards[1]
                  << "), claimed again: " << claimedAgain << ", paid " << paid << "\n";
        EXPECT_EQ(claimedAgain, 0) << "both tasks stay claimed";
        EXPECT_EQ(paid, kTaskRewards[0] + kTaskRewards[1]);
    }
}

// The claim's change was whole in a damaged file and kept, but its mark, which waited in the record after it, was not.
TEST(OutboxRoads, ADamagedFileKeepsTheMarkOfTheClaimThatItKeeps) {
    // The record's part of the file: what follows the changes.
    const auto recordAt = [](const std::string& sound) {
        const size_t changes = sound.find(R"("changes":[)");
        size_t at = changes + std::string_view(R"("changes":[)").size();
        for (int depth = 1; depth > 0 && at < sound.size(); ++at) {
            if (sound[at] == '"') {
                for (++at; sound[at] != '"'; ++at) at += sound[at] == '\\';
            } else {
                depth += sound[at] == '[' || sound[at] == '{' ? 1 : sound[at] == ']' || sound[at] == '}' ? -1 : 0;
            }
        }
        return at + (sound.size() - at) / 2;
    };
    const struct {
        const char* damage;
        std::function<std::string(const std::string&)> damaged;
    } damages[] = {
        {"cut short in the record", [&](const std::string& sound) { return sound.substr(0, recordAt(sound)); }},
        {"a garbled byte in the record",
         [&](const std::string& sound) {
             std::string garbled = sound;
             garbled[recordAt(sound)] = '\x01';
             return garbled;
         }},
    };
    for (const auto& [damage, damaged] : damages) {
        SCOPED_TRACE(damage);
        Player player;
        OfferTwoTasks(player);
        player.Arrange(TasksDone());
        const server::Account account = player.Account();
        ClaimTask(player, 0);
        player.Network(false);
        player.WaitForClosed("RewardTransitionUI");
        player.Wait(1);
        player.Kill();
        const fs::path file = player.DataDir() / kOutboxFile;
        ASSERT_EQ(OutboxOf(player)["changes"].Size(), 1u);
        WriteFileAtomic(file, damaged(ReadFile(file)));
        player.Start();
        WaitUntilDelivered(player);
        player.Restart();
        const int claimedAgain = ClaimWhatIsOffered(player);
        WaitUntilDelivered(player);
        const int paid = player.Account().credit - account.credit;
        std::cout << "task 1 shown as claimed (" << kTaskRewards[0] << "), then offered: " << claimedAgain
                  << " claims, paid " << paid << "\n";
        EXPECT_EQ(claimedAgain, 1) << "only the second task is offered";
        EXPECT_EQ(paid, kTaskRewards[0] + kTaskRewards[1]);
        EXPECT_THAT(player.Log(), testing::HasSubstr("is damaged"));
    }
}

// A backup of the data folder with a waiting claim is restored after a year of runs, each of which made a change.
TEST(OutboxRoads, AClaimInABackupRestoredAfterAThousandRunsIsPaidOnce) {
    constexpr int kLaterRuns = 1000;
    Player player;
    player.Start();
    const server::Account account = player.Account();
    ClaimOffline(player);
    player.Quit();
    const std::string backup = ReadFile(player.DataDir() / kOutboxFile);
    player.Start();
    WaitUntilDelivered(player);
    player.Quit();
    // What the server remembers of those runs, their streams and their changes, is all that matters of them.
    server::Store& store = player.Store();
    store.Transaction([&] {
        for (int run = 1; run <= kLaterRuns; ++run) {
            store.MarkApplied(account.id, fmt::format("{:032x}-1", run), "a run's change", kTestStartTime);
        }
    });
    WriteFileAtomic(player.DataDir() / kOutboxFile, backup);
    player.Start();
    WaitUntilDelivered(player);
    EXPECT_EQ(player.Account().credit, account.credit + kSampleDiamonds);
}

// Two computers from one copy of a data folder log in to one account of one server.
TEST(OutboxRoads, TwoCopiesOfOneFolderMakeNoIdTwice) {
    const TempFolder serverFolder;
    OwnServer server(serverFolder / "server.db");
    server.Start();
    Player first;
    first.serverUrl = server.Url();
    first.Start();
    ClaimSample(first);
    WaitUntilDelivered(first);
    first.Quit();
    Player second;
    second.serverUrl = server.Url();
    fs::copy(first.DataDir(), second.DataDir(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    server::Store store(serverFolder / "server.db");
    ASSERT_EQ(store.Accounts().size(), 1u);
    const server::Account account = store.Accounts().at(0);

    first.Start();
    second.Start();
    ClaimSample(first, 2);
    ClaimSample(second, 2);
    WaitUntilDelivered(first);
    WaitUntilDelivered(second);
    ASSERT_EQ(store.Accounts().size(), 1u) << "one account";
    EXPECT_EQ(CreditOf(store, account.uid), account.credit + 4 * kSampleDiamonds);
}

// Also of the worst kind: an entry that reads but cannot be sent, which another version or a damaged disk may leave, is
// set aside at the start instead of meeting a claim later, in every run.
TEST(OutboxRoads, WhatCanBeReadOfADamagedFileIsPaid) {
    // The file with a copy of its change before it, under another id, its data changed so.
    const auto withCopy = [](const std::function<void(Json&)>& change) {
        return [change](const std::string& sound) {
            Json file = Json::Parse(sound);
            Json copy = file["changes"][0];
            copy["id"] = copy["data"]["id"] = copy["id"].AsString() + "0";
            change(copy);
            file["changes"].AsArray().insert(file["changes"].AsArray().begin(), copy);
            return file.Dump();
        };
    };
    const struct {
        const char* damage;
        std::function<std::string(const std::string&)> damaged;
    } damages[] = {
        {"garbage after the end", [](const std::string& sound) { return sound + "\x01garbage"; }},
        {"an entry of another shape",
         [](const std::string& sound) {
             const size_t at = sound.find("[{");
             return sound.substr(0, at + 1) + R"({"id":7},)" + sound.substr(at + 1);
         }},
        {"a change as text", withCopy([](Json& copy) { copy["data"]["change"] = "120"; })},
        {"a change as a fraction", withCopy([](Json& copy) { copy["data"]["change"] = 0.5; })},
        {"a source as a number", withCopy([](Json& copy) { copy["data"]["from"] = 5; })},
        {"a request of no balance", withCopy([](Json& copy) { copy["type"] = "C2S_update_usd"; })},
    };
    for (const auto& [damage, damaged] : damages) {
        SCOPED_TRACE(damage);
        Player player;
        player.Start();
        const int before = player.Account().credit;
        ClaimOffline(player);
        player.Kill();
        const fs::path file = player.DataDir() / kOutboxFile;
        WriteFileAtomic(file, damaged(ReadFile(file)));
        player.Start();
        WaitUntilDelivered(player);
        EXPECT_EQ(player.Account().credit, before + kSampleDiamonds);
        ClaimSample(player);
        player.Restart();
        ClaimSample(player);
        WaitUntilDelivered(player);
        EXPECT_EQ(player.Account().credit, before + 3 * kSampleDiamonds) << "the next claims, in this run and the next";
        EXPECT_THAT(player.Log(), testing::HasSubstr("is damaged"));
        size_t aside = 0;
        for (const auto& entry : fs::directory_iterator(file.parent_path())) {
            aside += entry.path().filename().string().starts_with("Outbox.json.damaged-");
        }
        EXPECT_EQ(aside, 1u) << "the damaged file stays";
    }
}

// A claim that reserves its change with the claim and releases it at the end of the fly-in. The reservation comes back
// after the release has been paid: from a copy of the data folder taken during the fly-in and restored later, or from
// a file that a full disk kept as it was from the fly-in on, the release and its answer living in memory only until a
// kill. It leaves again under the id that the server applied, and so is not paid twice.
TEST(OutboxRoads, AReservationThatABackupOrAFullDiskBringsBackIsPaidOnce) {
    for (const bool isDiskFull : {false, true}) {
        SCOPED_TRACE(isDiskFull ? "a full disk, then a kill" : "a restored backup");
        Player player;
        player.Start();
        const int before = player.Account().credit;
        player.GoHome();
        player.Open("ReceiveUI");
        player.Tap("ReceiveUI/btn_receive");
        player.WaitFor("RewardTransitionUI");
        const fs::path file = player.DataDir() / kOutboxFile;
        ASSERT_EQ(OutboxOf(player)["changes"].Size(), 1u);
        ASSERT_EQ(OutboxOf(player)["changes"][0]["reserved"], true) << "kept from the claim on, during the fly-in";
        const std::string backup = ReadFile(file);
        if (isDiskFull) {
            player.AllowError(kCannotWrite);
            BlockWrites(player, true);
        }
        player.WaitUntil([&] { return player.Account().credit > before; }, "the fly-in's end to pay");
        player.Wait(1);
        const int shown = player.Account().credit - before;
        EndWithAFileBehind(player, isDiskFull, file, backup);
        player.Start();
        WaitUntilDelivered(player);
        EXPECT_EQ(player.Account().credit, before + shown) << "shown once, paid once";
    }
}

// The server applied a claim, and a kill came before the removal reached the file; the file holds the request in an
// encoding of its own, as another version of the game may write it. The server knows the id with other content, and
// that can only be this very change.
TEST(OutboxRoads, AChangeThatTheServerKnowsUnderItsIdInAnotherEncodingIsNotPaidAgain) {
    Player player;
    player.Start();
    const int before = player.Account().credit;
    ClaimOffline(player);
    player.AllowError(kCannotWrite);
    BlockWrites(player, true);
    player.Network(true);
    player.WaitUntil([&] { return player.Account().credit == before + kSampleDiamonds; }, "the claim to be applied");
    player.Kill();
    BlockWrites(player, false);
    const fs::path file = player.DataDir() / kOutboxFile;
    Json outbox = Json::Parse(ReadFile(file));
    ASSERT_EQ(outbox["changes"].Size(), 1u) << "the removal did not reach the file";
    outbox["changes"][0]["data"].AsObject().erase("conf_pos");
    WriteFileAtomic(file, outbox.Dump());

    player.AllowError("Another change has this id");
    player.Start();
    WaitUntilDelivered(player);
    EXPECT_EQ(player.Account().credit, before + kSampleDiamonds) << "1 claim shown";
    ClaimSample(player);
    WaitUntilDelivered(player);
    EXPECT_EQ(player.Account().credit, before + 2 * kSampleDiamonds);
}

TEST(OutboxRoads, AClaimWaitsWhileThePlayerTriesAnotherServer) {
    Player player;
    player.Start();
    const int before = player.Account().credit;
    ClaimOffline(player);
    player.Quit();

    const TempFolder serverFolder;
    OwnServer other(serverFolder / "server.db");
    other.Start();
    player.serverUrl = other.Url();
    player.Start();
    ClaimSample(player);
    server::Store otherStore(serverFolder / "server.db");
    const server::Account there = otherStore.Accounts().at(0);
    player.WaitUntil([&] { return CreditOf(otherStore, there.uid) == server::Account().credit + kSampleDiamonds; },
                     "the claim made there", kDeliveryPatience);
    player.Wait(5);
    EXPECT_EQ(CreditOf(otherStore, there.uid), server::Account().credit + kSampleDiamonds) << "only its own";
    player.Quit();

    player.serverUrl.clear();
    player.Start();
    WaitUntilDelivered(player);
    EXPECT_EQ(player.Account().credit, before + kSampleDiamonds);
}

// A backlog of one stream, whose places the server settles in one row however many there are.
TEST(OutboxRoads, ABacklogLongerThanTheServerRemembersIsPaidOnceThoughKilledHalfWay) {
    constexpr int kBacklog = 1291;
    Player player;
    player.Start();
    const server::Account account = player.Account();
    ClaimOffline(player);
    player.Kill();
    // The game's own change, many times over, as a long offline run would have left them.
    const fs::path file = player.DataDir() / kOutboxFile;
    Json outbox = Json::Parse(ReadFile(file));
    const Json made = outbox["changes"][0];
    const std::string sentId = made["data"]["id"].AsString();
    const std::string stream = sentId.substr(0, sentId.rfind('-'));
    Json::Array changes;
    for (int place = 1; place <= kBacklog; ++place) {
        Json change = made;
        change.AsObject().erase("reserved");
        change.AsObject().erase("awaits");
        change["id"] = change["data"]["id"] = stream + "-" + std::to_string(place);
        changes.push_back(std::move(change));
    }
    outbox["changes"] = std::move(changes);
    WriteFileAtomic(file, outbox.Dump());

    const auto began = std::chrono::steady_clock::now();
    player.Start();
    const int half = account.credit + kBacklog / 2 * kSampleDiamonds;
    player.WaitUntil([&] { return player.Account().credit >= half; }, "half the backlog", kDeliveryPatience);
    player.Kill();
    player.Start();
    WaitUntilDelivered(player);
    std::cout << "a backlog of " << kBacklog << " took "
              << std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count() << " s\n";
    EXPECT_EQ(player.Account().credit, account.credit + kBacklog * kSampleDiamonds);
}

// The gift-card orders that an account has made, as long as `bytes` in the record: more than one request can carry.
Json OrderBookOf(size_t bytes) {
    Json::Array book;
    size_t length = 0;
    for (int row = 1; length < bytes; ++row) {
        Json order = Json::Object{{"iid", row},
                                  {"id", 1},
                                  {"time", kTestStartTime - row},
                                  {"type", 0},
                                  {"reward", 5},
                                  {"status", 4},
                                  {"videoTime", 0},
                                  {"isOrder", true},
                                  {"Pending", 0},
                                  {"isSuccess", true},
                                  {"SendindTime", 0},
                                  {"SendOrderIndex", 0},
                                  {"SendOrderCount", 0},
                                  {"gift_code", fmt::format("PLAY-{:012}", row)},
                                  {"SuccessTime", kTestStartTime - row},
                                  {"isShow", true}};
        length += order.Dump().size() + 1;
        book.push_back(std::move(order));
    }
    return book;
}

// A task's claim counts the video on every order, so that its marks carry the order book. Grown past what one request
// may carry, the change was refused "Request too large" with no id, waited for good and held back every later claim
// that named the book, also after a relogin: two claims shown, none paid. The book's write can never be stored, so it
// is given up, and the claims leave without it.
TEST(OutboxRoads, AWriteLongerThanAnyRequestIsGivenUpAndHoldsNoClaimBack) {
    Player player;
    OfferTwoTasks(player);
    Json::Object record = TasksDone();
    record["awsOrder"] = OrderBookOf(RecordLimits::kRequestBytes + (16 << 10));
    player.Arrange(record);
    const server::Account account = player.Account();
    for (int claim = 0; claim < 2; ++claim) {
        ClaimTask(player, 0);  // a claimed task goes to the end of the list
        player.WaitForClosed("RewardTransitionUI");
    }
    player.Network(false);
    player.Wait(1);
    player.Network(true);  // a relogin
    const int shown = kTaskRewards[0] + kTaskRewards[1];
    player.WaitUntil([&] { return player.Account().credit == account.credit + shown; }, "both claims paid",
                     kDeliveryPatience);
    WaitUntilDelivered(player);
    player.Quit();
    std::cout << "shown " << shown << ", paid " << player.Account().credit - account.credit << "\n";
    EXPECT_EQ(player.Account().credit, account.credit + shown);
}

// The server takes fewer keys in one batch than the game puts in one. The day's first start clears the claimed tasks in
// a batch that is refused whole, and the version known of each of its keys still named that batch: the task's mark,
// based on it, was stale, the server kept its claim set without the task, and the task was offered again at the next
// start and paid twice.
TEST(OutboxRoads, ABatchRefusedWholeLeavesItsKeysAtTheirBases) {
    constexpr int kReward = 11;
    constexpr const char* kToday = "20260304";
    RestorableServer served;
    OwnServer& server = served.server;
    server::Store& store = *served.store;
    Player player;
    player.giftSwitch = false;
    player.serverUrl = server.Url();
    // One task, done as soon as the account has an e-mail address.
    player.tables.Edit("ZQTask", [](Json& rows) {
        rows = Json::Parse(
            R"([{"id": 1, "type": 1, "taskKey": "Landing_account", "value": 1, "reward": 11, "rewardPapal": 3}])");
    });
    player.tables.Edit("ZQLanguage", [](Json& rows) {
        rows.AsArray().push_back(Json::Object{{"id", 100}, {"key", "Landing_account"}, {"en", "Sign in"}});
    });
    player.Start();
    player.Quit();
    server::Account account = store.Accounts().at(0);
    store.Edit(account.id, [](server::Account& edited) { edited.email = "player@example.com"; });
    for (const auto& [key, value] : Json::Object{{"date", "20260303"}, {"isFirstToMain", false}}) {
        store.SetRecordValue(account.id, key, value, ArrangedVersion());
    }
    server.options.limits.recordKeys = 3;
    server.Start();
    player.Start();
    const auto isRefusedWhole = [&] {
        for (const Json& answer : player.Messages("S2C_preferences")) {
            if (answer["err"].IsString() && !answer["err"].AsString().empty()) return true;
        }
        return false;
    };
    player.WaitUntil(isRefusedWhole, "the day's batch refused");
    OpenTasks(player);
    ClaimTask(player, 0);
    player.WaitForClosed("RewardTransitionUI");
    WaitUntilDelivered(player);
    player.Quit();
    // The rest of the day's first writes reached the server meanwhile.
    store.SetRecordValue(account.id, "date", kToday, ArrangedVersion());
    const int claimedAgain = ClaimAfterARestart(player);
    const int paid = CreditOf(store, account.uid) - account.credit;
    std::cout << "shown " << kReward << ", claimed again " << claimedAgain << ", paid " << paid << "\n";
    EXPECT_EQ(claimedAgain, 0);
    EXPECT_EQ(paid, kReward);
}

// Where a device keeps the account that it logs in to.
constexpr const char* kDeviceSettings = "device_settings.json";

// Two devices on one account: the first claims a task, then the second's link drops and it logs in again before its
// own claim. The login gave it the server's version of every key but the server's value only of those that it had
// writes of, so its claim set, which lacked the first device's claim and was now based on the server's version, was
// stored over the server's, and the first task was offered and paid again.
TEST(OutboxRoads, ASecondDeviceThatLogsInAgainTakesTheClaimsOfTheFirst) {
    RestorableServer served;
    OwnServer& server = served.server;
    server::Store& store = *served.store;
    Player first;
    Player second;
    first.serverUrl = second.serverUrl = server.Url();
    StartWithTasksDone(first, store);
    const server::Account account = store.Accounts().at(0);
    OfferTwoTasks(second);
    fs::create_directories(second.DataDir());
    fs::copy_file(first.DataDir() / kDeviceSettings, second.DataDir() / kDeviceSettings);
    second.Start();
    ASSERT_EQ(store.Accounts().size(), 1u) << "both devices on one account";

    ClaimTask(first, 0);
    first.WaitForClosed("RewardTransitionUI");
    WaitUntilDelivered(first);
    second.ForgetTraffic();
    second.Network(false);
    second.Wait(1);
    second.Network(true);
    second.WaitUntil([&] { return !second.Messages("S2C_reg_login").empty(); }, "the second device's relogin");
    const int claimedOnTheSecond = ClaimWhatIsOffered(second);
    WaitUntilDelivered(second);
    second.Quit();
    first.Quit();
    const int claimedAgain = ClaimAfterARestart(first);
    const int paid = CreditOf(store, account.uid) - account.credit;
    std::cout << "tasks shown as claimed: 2 (" << kTaskRewards[0] + kTaskRewards[1]
              << "), claimed on the second device " << claimedOnTheSecond << ", again on the first " << claimedAgain
              << ", paid " << paid << "\n";
    EXPECT_EQ(claimedOnTheSecond, 1) << "only the second task";
    EXPECT_EQ(claimedAgain, 0);
    EXPECT_EQ(paid, kTaskRewards[0] + kTaskRewards[1]);
}

// A separate server stops while the game is open, another process raises the account's level meanwhile, and the
// server comes back. The relogin's record carried the level, but the game took only the keys that it had writes of,
// and a value taken from the server was announced to nobody: the open bar showed the old level.
TEST(OutboxRoads, WhatTheServerHoldsShowsOnTheOpenScreenAfterARelogin) {
    constexpr const char* kLevelText = "BasicInfoUI/com_Info/com_user/text_level";
    constexpr int kLevelElsewhere = 7;
    const TempFolder serverFolder;
    const fs::path database = serverFolder / "server.db";
    Player player;
    const auto arguments = [&](int64_t now) { return std::vector<std::string>{"--now", std::to_string(now)}; };
    ServerProgram server(database, arguments(player.now));
    player.serverUrl = server.Url();
    player.Start();
    player.GoHome();
    ASSERT_EQ(player.Text(kLevelText), "1");
    server.Kill();
    {
        server::Store store(database);
        store.SetRecordValue(store.Accounts().at(0).id, "level", kLevelElsewhere, ArrangedVersion());
    }
    server.Restart(arguments(player.State()["now"].AsInt64()));
    player.WaitUntilRetrying([&] { return player.Text(kLevelText) == std::to_string(kLevelElsewhere); },
                             "the server's level on the open bar", kDeliveryPatience);
}

}  // namespace
}  // namespace tarvexo
