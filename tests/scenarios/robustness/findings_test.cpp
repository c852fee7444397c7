// What random play has found, each cut down to the taps that matter.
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

}  // namespace
}  // namespace tarvexo
