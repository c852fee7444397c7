// What random play and the faults have found, each cut down to the taps that matter.
#include <gtest/gtest.h>

#include "runtime/io/files.h"
#include "server/store/store.h"
#include "support/board_bot.h"
#include "support/holding_relay.h"
#include "support/own_server.h"
#include "support/player.h"

namespace tarvexo {
namespace {

class Finding : public testing::Test {
protected:
    void StartAsVeteran() {
        player.Arrange(
            [](server::Account& account) { account.cashCard = 1200; },
            {{"isNewPlayer", false}, {"isOpenRedeem", true}, {"firstRedeem", true}, {"awsFirstRedeem", true}});
    }

    Player player;
    BoardBot bot{player};
};

TEST_F(Finding, TheEventPageDoesNotStayBehindAGameThatTheRedeemPageStarts) {
    StartAsVeteran();
    player.Tap("MainUI/btn_iphone");
    player.Tap("BasicInfoUI/com_Info/btn_cash");
    player.Tap("PpCardRedeemPrefab/backBtn");
    player.WaitForClosed("ChristmasActivityUI");
    EXPECT_TRUE(bot.Move());
}

// The record's batch never reaches the server, and its link drops: it leaves again, under its id, after the relogin.
TEST_F(Finding, ABatchThatNeverArrivedIsSentAgainAfterTheRelogin) {
    constexpr double kUntilNextBatch = 6;
    const TempFolder serverFolder;
    OwnServer server(serverFolder / "server.db");
    server.Start();
    HoldingRelay relay(server.Port());
    player.serverUrl = relay.Url();
    player.Start();
    relay.Hold("C2S_preferences");
    player.WaitUntil([&] { return relay.HeldRequests() > 0; }, "the batch", kUntilNextBatch * 2);
    server::Store store(serverFolder / "server.db");
    const server::AccountId account = store.Accounts().at(0).id;
    ASSERT_NE(store.RecordValue(account, "gameStartCount"), 1);

    relay.CutHeldClient();
    player.WaitUntil([&] { return store.RecordValue(account, "gameStartCount") == 1; }, "the batch after the relogin",
                     kUntilNextBatch * 10);
}

}  // namespace
}  // namespace tarvexo
