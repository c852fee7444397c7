// What random play and the faults have found, each cut down to the taps that matter.
#include <gtest/gtest.h>

#include "support/board_bot.h"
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

TEST_F(Finding, ABatchThatNeverArrivedIsSentAgainAfterTheRelogin) {
    constexpr double kUntilNextBatch = 6;
    player.Start();
    player.Wait(kUntilNextBatch);
    ASSERT_EQ(player.Record("gameStartCount"), 1);
    player.Store().SetRecordValue(player.Account().id, "gameStartCount", 0, ArrangedVersion());

    player.Network(false);
    player.WaitFor("ReconnectUI");
    player.Network(true);
    player.WaitForClosed("ReconnectUI");
    player.Wait(kUntilNextBatch);
    EXPECT_EQ(player.Record("gameStartCount"), 1);
}

}  // namespace
}  // namespace tarvexo
