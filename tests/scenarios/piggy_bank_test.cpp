/*
 * Empties the piggy bank by watching videos, raises its level with diamonds and walks through its
 * tutorial. The two levels are fixed here, with 10 diamonds a withdrawal at level 1 and prices
 * stored as negative numbers. Restarts and a change of day show which limits and discounts are
 * kept.
 */
#include <gtest/gtest.h>

#include "support/player.h"

namespace tarvexo {
namespace {

constexpr const char* kWithdraw = "PiggyBankUI/btn_piggybank";
constexpr const char* kSavings = "PiggyBankUI/text_diamondnumber";
constexpr const char* kBuy = "BankLevelUpUI/btn_diamond";
constexpr const char* kDiscount = "BankLevelUpUI/btn_ads";

class PiggyBank : public testing::Test {
protected:
    PiggyBank() {
        player.tables.Edit("PiggyBankNew", [](Json& rows) {
            rows = Json::Parse(R"([{"id": 1, "receivingValue": 10, "consumptionDiamondBase": [1, -100]},
                                   {"id": 2, "receivingValue": 25, "consumptionDiamondBase": [1, -300]}])");
        });
        player.tables.SetCommon("piggyBankClick", 2);
        // After two withdrawals the bank rests for one minute, shown as "0:60".
        player.tables.SetCommon("piggyBankClickTime", 1);
        // Each video takes a tenth off the current price: 100, then 90, then 81.
        player.tables.SetCommon("PiggyBankNum", 0.1);
    }

    void OpenBank() {
        player.GoHome();
        player.Open("PiggyBankUI");
    }

    // Six seconds cover the video and what follows it, so that the next line sees the result.
    void WatchVideo(const std::string& button) {
        player.Tap(button);
        player.Wait(6);
    }

    Player player;
};

TEST_F(PiggyBank, WithdrawalsEmptyItWithARestAfterEverySecond) {
    player.Arrange({{"bankDiamond", 30}});
    const int before = player.Account().credit;
    OpenBank();
    WatchVideo(kWithdraw);
    player.Tap(kWithdraw);
    player.WaitForText("0:60");
    player.Wait(3);
    player.Tap("PiggyBankUI/btn_close");
    player.Open("PiggyBankUI");
    // The rest runs on while the screen is closed: 3 and 52 seconds make 55 of the 60, so the
    // button is still blocked.
    player.Wait(52);
    EXPECT_FALSE(player.CanTap(kWithdraw));

    WatchVideo(kWithdraw);
    EXPECT_EQ(player.Text("PiggyBankUI/text_naozhong"), "");
    // Three withdrawals of 10 have used up the 30, so this fourth tap plays no video and pays
    // nothing.
    WatchVideo(kWithdraw);
    EXPECT_EQ(player.HostCalls("showVideoAd").size(), 3u);
    EXPECT_EQ(player.Account().credit, before + 30);
    EXPECT_EQ(player.Record("bankDiamond"), 0);
}

TEST_F(PiggyBank, TheDailyCapHoldsOverARestartAndEndsWithTheDay) {
    // The date is today's, so the 220 count towards today's cap. One more withdrawal of 10 fits
    // and takes the 50 to 40; the next changes nothing until the day ends.
    player.Arrange({{"date", "20260304"}, {"bankDiamond", 50}, {"piggyBankGetDiamondCount", 220}});
    OpenBank();
    WatchVideo(kWithdraw);
    EXPECT_EQ(player.Text(kSavings), "40");

    player.Restart();
    OpenBank();
    WatchVideo(kWithdraw);
    EXPECT_EQ(player.Text(kSavings), "40");

    player.Restart(kSecondsPerDay);
    OpenBank();
    WatchVideo(kWithdraw);
    EXPECT_EQ(player.Text(kSavings), "30");
}

TEST_F(PiggyBank, VideosLowerThePriceOfTheNextLevelForGood) {
    player.Arrange([](server::Account& account) { account.credit = 90; });
    OpenBank();
    player.Tap("PiggyBankUI/btn_upgrade");
    WatchVideo(kDiscount);
    // One video makes the price 90, and a credit of exactly 90 is still refused.
    player.Tap(kBuy);
    player.WaitForText("No Enough Diamonds!");

    player.Restart();
    OpenBank();
    player.Tap("PiggyBankUI/btn_up");
    // The first discount has survived the restart, so this video lowers 90 to 81, which leaves 9
    // diamonds.
    WatchVideo(kDiscount);
    player.Tap(kBuy);
    player.Tap("CommonCongratulationUI/btn_get");
    player.Wait(6);
    EXPECT_EQ(player.Account().credit, 90 - 81);
    // The purchase replaces the discounted price with the second row's full one.
    EXPECT_EQ(player.Record("upGradeDiamond"), -300);
    EXPECT_FALSE(player.CanTap(kBuy) || player.CanTap(kDiscount)) << "the top level";

    player.Tap("BankLevelUpUI/btn_close");
    player.Wait(1);
    EXPECT_EQ(player.Text("PiggyBankUI/text_level"), "Lv.2");
    EXPECT_FALSE(player.CanTap("PiggyBankUI/btn_upgrade"));
    player.Tap("PiggyBankUI/btn_help");
    player.Tap("BankHelpUI/btn_closehelp");
    player.WaitForClosed("BankHelpUI");
}

TEST_F(PiggyBank, TheTutorialLeadsThroughTheUpgradeButtonAndOut) {
    player.Start();
    const std::vector<std::string> home = player.Screens();
    player.Open("BankGuidanceOneUI");
    player.Tap("BankGuidanceOneUI/btn_bg");
    player.Open("BankGuidanceTwoUI");
    player.Tap("BankGuidanceTwoUI/btn_bg");
    player.Wait(1);
    // The tutorial blocks the way out and leaves the upgrade button as the next step.
    EXPECT_FALSE(player.CanTap("PiggyBankUI/btn_close"));
    player.Tap("PiggyBankUI/btn_upgrade");
    player.Tap("BankGuidanceThreeUI/btn_bg");
    player.Tap("BankGuidanceFourUI/btn_bg");
    player.Wait(1);
    // The list taken at the start must come back exactly, so no tutorial screen and no bank stays
    // open.
    EXPECT_EQ(player.Screens(), home);
}

TEST_F(PiggyBank, TheTutorialEndsEarlyWhenThereIsNoUpgradeLeft) {
    // Level 2 is the last row of the table, so the tutorial has no upgrade to lead to and frees
    // the close button.
    player.Arrange({{"bankLevel", 2}});
    player.Open("BankGuidanceTwoUI");
    player.Tap("BankGuidanceTwoUI/btn_bg");
    player.Tap("PiggyBankUI/btn_close");
    player.WaitForClosed("PiggyBankUI");
}

}  // namespace
}  // namespace tarvexo
