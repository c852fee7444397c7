// No change that the device made is dropped for where its place lies, and no claim set is replaced by a device that
// did not know all of it: a place held back while a thousand more are made, a server restored from a backup, a second
// device on the same account, and a claim that waited on the device while the server was restored.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "runtime/io/files.h"
#include "server/store/database.h"
#include "support/outbox_journey.h"
#include "support/own_server.h"
#include "support/player.h"
#include "support/restorable_server.h"
#include "support/task_list.h"

namespace tarvexo {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPlaceTooFar = "Place too far ahead";
// A reservation that nothing in this version settles, as one of another version's: its place stays on the device.
constexpr const char* kNeverSettled = "another version's";

// Two daily tasks of two kinds, both offered at once, that the player has done today: for 11 and 12 diamonds.
constexpr int kTaskRewards[] = {11, 12};

// A thousand changes take longer to deliver than a few.
constexpr double kManyChangesPatience = 2 * kDeliveryPatience;

// The congratulation's claim, whose change stays on the device: the link goes with the tap. Then a kill, and the
// change as the file holds it.
Json ClaimOfflineAndKill(Player& player) {
    player.GoHome();
    player.Open("CommonCongratulationUI");
    player.Tap("CommonCongratulationUI/btn_get");
    player.Network(false);
    player.Wait(3);
    player.Kill();
    Json made = OutboxOf(player)["changes"][0];
    made.AsObject().erase("reserved");
    made.AsObject().erase("awaits");
    return made;
}

// `made`, at each place of its stream from `from` to `to`, as a long offline run would have left them.
Json::Array PlacesOf(const Json& made, int from, int to) {
    const std::string id = made["id"].AsString();
    const std::string stream = id.substr(0, id.rfind('-'));
    Json::Array changes;
    for (int place = from; place <= to; ++place) {
        Json change = made;
        change["id"] = change["data"]["id"] = fmt::format("{}-{}", stream, place);
        changes.push_back(std::move(change));
    }
    return changes;
}

int PlaceOf(const Json& change) {
    const std::string id = change["id"].AsString();
    return std::stoi(id.substr(id.rfind('-') + 1));
}

void KeepChanges(Player& player, Json::Array changes) {
    const fs::path file = player.DataDir() / kOutboxFile;
    Json outbox = Json::Parse(ReadFile(file));
    outbox["changes"] = std::move(changes);
    WriteFileAtomic(file, outbox.Dump());
}

// The device holds its claim's place back (reserved) while a thousand and more of its later changes leave: the server
// counted the held place's gap against its window, and from place 1,001 on refused every change for good.
TEST(StreamRoads, APlaceHeldBackStrandsNoneOfTheThousandChangesAfterIt) {
    constexpr int kLater = 1100;
    Player player;
    player.AllowError(kPlaceTooFar);
    player.Start();
    const server::Account account = player.Account();
    Json held = ClaimOfflineAndKill(player);
    const int first = PlaceOf(held);
    Json::Array changes = PlacesOf(held, first + 1, first + kLater);
    held["reserved"] = true;
    held["awaits"] = kNeverSettled;
    changes.insert(changes.begin(), held);
    KeepChanges(player, std::move(changes));

    player.Start();
    WaitUntilDelivered(player, 1, kManyChangesPatience);
    const int paid = player.Account().credit - account.credit;
    std::cout << "held back 1 place, shown " << kLater << " more: paid " << paid / kSampleDiamonds << "\n";
    EXPECT_EQ(paid, kLater * kSampleDiamonds);
    EXPECT_THAT(player.Log(), testing::Not(testing::HasSubstr(kPlaceTooFar)));
    player.Quit();
}

// The server's database is put back to a backup taken before the run's first claim, after its first 50 changes were
// paid: the restored server knows nothing of the stream, and took only the places within a window of its start.
TEST(StreamRoads, AServerRestoredFromABackupTakesEveryChangeThatTheDeviceStillHolds) {
    constexpr int kPaidBefore = 50;
    constexpr int kStillHeld = 1050;
    RestorableServer served;
    Player player;
    player.AllowError(kPlaceTooFar);
    player.serverUrl = served.server.Url();
    player.Start();
    served.TakeBackup();
    const server::Account account = served.Account();
    const Json made = ClaimOfflineAndKill(player);
    const int first = PlaceOf(made);
    KeepChanges(player, PlacesOf(made, first, first + kPaidBefore - 1));
    player.Start();
    WaitUntilDelivered(player, 0, kManyChangesPatience);
    ASSERT_EQ(served.Account().credit, account.credit + kPaidBefore * kSampleDiamonds);
    player.Quit();

    served.Restore();
    KeepChanges(player, PlacesOf(made, first + kPaidBefore, first + kPaidBefore + kStillHeld - 1));
    player.Start();
    WaitUntilDelivered(player, 0, kManyChangesPatience);
    const int paid = served.Account().credit - account.credit;
    std::cout << "after the restore, shown " << kStillHeld << ": paid " << paid / kSampleDiamonds << "\n";
    EXPECT_EQ(paid, kStillHeld * kSampleDiamonds);
    player.Quit();
}

// What an account that has played and used items enough for both tasks today holds.
Json::Object TasksDone() {
    const Json played = Json::Object{{"Play_N_games", 3}, {"Use_N_Item", 3}};
    return {{"daily", played}, {"life", played}, {"date", "20260304"}, {"isFirstToMain", false}};
}

// Task 1, then task 2, claimed tasks last.
void OfferTwoTasks(Player& player) {
    OfferTwoDailyTasks(player, "Play_N_games", "Use_N_Item");
}

void StartWithTasksDone(Player& player, RestorableServer& served) {
    OfferTwoTasks(player);
    player.serverUrl = served.server.Url();
    player.Start();
    player.Quit();
    for (const auto& [key, value] : TasksDone()) {
        served.store->SetRecordValue(served.Account().id, key, value, ArrangedVersion());
    }
    player.Start();
}

// The video, then the fly-in at whose end the change leaves. The rows are in the list's order, claimed tasks last.
void ClaimTask(Player& player, int row) {
    OpenTasks(player);
    player.Tap(TaskRow(0, row, "btn_claim"));
    player.WaitFor("RewardTransitionUI");
    player.WaitForClosed("RewardTransitionUI");
}

// Two devices on one account, on a steady link: A claims task 1, then B, which has not heard of it, claims task 2.
// B's set of claims was based on a version that A's claim had replaced: it was turned back, and B took the server's
// set, which lacked task 2, so task 2 was offered again at B's next start and paid twice.
TEST(ClaimRoads, ATaskClaimedOnASecondDeviceStaysClaimedOnBoth) {
    RestorableServer served;
    Player first;
    StartWithTasksDone(first, served);
    first.Quit();
    Player second;
    OfferTwoTasks(second);
    second.serverUrl = served.server.Url();
    fs::copy(first.DataDir(), second.DataDir(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const server::Account account = served.Account();
    first.Start();
    second.Start();

    ClaimTask(first, 0);
    WaitUntilDelivered(first);
    ClaimTask(second, 1);
    WaitUntilDelivered(second);
    first.Restart();
    second.Restart();
    const int claimedAgain = ClaimWhatIsOffered(first) + ClaimWhatIsOffered(second);
    WaitUntilDelivered(first);
    WaitUntilDelivered(second);
    const int paid = served.Account().credit - account.credit;
    std::cout << "tasks shown as claimed: 2 (" << kTaskRewards[0] + kTaskRewards[1]
              << "), claimed again: " << claimedAgain << ", paid " << paid << "\n";
    EXPECT_EQ(claimedAgain, 0);
    EXPECT_EQ(paid, kTaskRewards[0] + kTaskRewards[1]);
    first.Quit();
    second.Quit();
}

// Task 2 is claimed and paid, then task 1 is claimed offline, and the server's database is put back to a backup taken
// before either. The waiting claim's set was based on task 2's version, which the restored server never had: its
// change was paid but its set turned back, so task 1 was offered again and paid twice.
TEST(ClaimRoads, AClaimThatWaitedWhileTheServerWasRestoredStaysClaimed) {
    RestorableServer served;
    Player player;
    StartWithTasksDone(player, served);
    served.TakeBackup();
    const server::Account account = served.Account();
    ClaimTask(player, 1);
    WaitUntilDelivered(player);
    // The link goes during the fly-in, at whose end the change is kept.
    OpenTasks(player);
    player.Tap(TaskRow(0, 0, "btn_claim"));
    player.WaitFor("RewardTransitionUI");
    player.Network(false);
    player.Wait(3);
    ASSERT_EQ(ChangesIn(player), 1u);
    player.Quit();

    served.Restore();
    player.Start();
    WaitUntilDelivered(player);
    const int claimedAgain = ClaimWhatIsOffered(player);
    WaitUntilDelivered(player);
    const int paid = served.Account().credit - account.credit;
    std::cout << "after the restore, task 1 shown as claimed (" << kTaskRewards[0]
              << "), claimed again: " << claimedAgain << ", paid " << paid << "\n";
    EXPECT_EQ(claimedAgain, 0) << "task 1 stays claimed, and task 2 with it";
    EXPECT_EQ(paid, kTaskRewards[0]);
    player.Quit();
}

}  // namespace
}  // namespace tarvexo
