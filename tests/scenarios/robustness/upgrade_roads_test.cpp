// A claim waiting on the device is paid once across an upgrade of the server's database: what the older server knew
// it had applied stays applied, and what it never applied is applied when it comes.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "runtime/io/files.h"
#include "server/store/database.h"
#include "server/store/store.h"
#include "support/old_schemas.h"
#include "support/outbox_journey.h"
#include "support/own_server.h"
#include "support/player.h"

namespace tarvexo {
namespace {

namespace fs = std::filesystem;

int CreditOf(const fs::path& database, const std::string& uid) {
    return server::Store(database).FindByUid(uid).value().credit;
}

// The run's first claim was paid and its second waits on the device, while version 3 applied a later place of the
// run (a file that fell behind sent it first): its highest place stands above the waiting one.
TEST(UpgradeRoads, AClaimWaitingBelowVersion3sHighestPlaceIsPaidOnceAfterTheUpgrade) {
    const TempFolder serverFolder;
    const fs::path database = serverFolder / "server.db";
    OwnServer server(database);
    server.Start();
    Player player;
    player.serverUrl = server.Url();
    player.Start();
    ClaimSample(player);
    player.WaitUntil([&] { return OutboxOf(player)["changes"].Size() == 0; }, "the first claim to be paid",
                     kDeliveryPatience);
    // The link goes with the tap, before the fly-in ends, and the change stays on the device.
    player.GoHome();
    player.Open("CommonCongratulationUI");
    player.Tap("CommonCongratulationUI/btn_get");
    player.Network(false);
    player.Wait(3);
    const Json waiting = OutboxOf(player)["changes"];
    ASSERT_EQ(waiting.Size(), 1u);
    const std::string id = waiting[0]["id"].AsString();
    const std::string stream = id.substr(0, id.find('-'));
    const int place = std::stoi(id.substr(id.find('-') + 1));
    ASSERT_EQ(place, 2) << id;
    player.Quit();
    server.Stop();

    server::Account known;
    {
        server::Store store(database);
        ASSERT_EQ(store.Accounts().size(), 1u);
        known = store.Accounts().at(0);
    }
    const server::AccountId account = known.id;
    const std::string uid = known.uid;
    const int before = known.credit;
    {
        server::Database old(database);
        old.Script(kBackToVersion4);
        old.Script(kBackToVersion3);
        old.Run("UPDATE changeStreams SET highest = 3 WHERE account = ? AND stream = ?", account, stream);
        for (const int applied : {1, 3}) {
            old.Run("INSERT INTO appliedChanges (account, change, time, fingerprint) VALUES (?, ?, 0, 'f')", account,
                    fmt::format("{}-{}", stream, applied));
        }
    }

    server.Start();
    player.Start();
    player.WaitUntil([&] { return OutboxOf(player)["changes"].Size() == 0; }, "the waiting claim to be answered",
                     kDeliveryPatience);
    EXPECT_EQ(CreditOf(database, uid), before + kSampleDiamonds) << "120 shown, 120 paid";
    ClaimSample(player);
    player.WaitUntil([&] { return OutboxOf(player)["changes"].Size() == 0; }, "the next claim", kDeliveryPatience);
    player.Quit();
    EXPECT_EQ(CreditOf(database, uid), before + 2 * kSampleDiamonds);
    server.Stop();
    server::Store store(database);
    for (const int known : {1, 2, 3}) {
        EXPECT_EQ(store.MarkApplied(account, fmt::format("{}-{}", stream, known), "f", kTestStartTime),
                  server::Store::Seen::Repeat)
            << known;
    }
}

}  // namespace
}  // namespace tarvexo
