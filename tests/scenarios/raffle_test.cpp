// The raffle against the real server, and its place among the start-up popups.
#include "server/rules/raffle.h"

#include <gmock/gmock.h>

#include "support/player.h"

namespace tarvexo {
namespace {

namespace raffle = server::raffle;

// Drives the raffle through its screen and checks what is shown against the account the server
// stores. Arrange sets the balance, the free ticket is claimed, and further tickets come from the
// shop rows, where each purchase waits until the ticket count on screen has moved. The first test
// follows the money up to the prize, the second the falling price of a row, and the third the
// order of the popups at a start.
class RaffleJourney : public testing::Test, public Player {
protected:
    static std::string ShopButton(int row) {
        return "RaffleUI/list_ticketAndDiamond/" + std::to_string(row) + "/btn_buy";
    }

    void WaitForTickets(int count) {
        WaitUntil([&] { return Text("RaffleUI/text_ticketNumber") == std::to_string(count); }, "the tickets");
    }

    // Price and ticket count are read before the tap, because a purchase changes both. A row
    // giving 5 tickets to a holder of 2 waits for exactly 7. The result is the price shown, not
    // the one charged, so callers compare it with the balance.
    int Buy(int row) {
        const int price = std::stoi(Text(ShopButton(row) + "/text_number"));
        const int held = std::stoi(Text("RaffleUI/text_ticketNumber"));
        Tap(ShopButton(row));
        WaitForTickets(held + raffle::kShop.at(row).tickets);
        return price;
    }

    void OpenAndTakeFreeTicket() {
        Open("RaffleUI");
        Tap("RaffleRewardPopUI/btn_claim");
        WaitForTickets(1);
    }
};

TEST_F(RaffleJourney, IsPlayedFromTheFreeTicketToAPrize) {
    int diamonds = 10000;
    Arrange([&](server::Account& account) { account.credit = diamonds; });
    OpenAndTakeFreeTicket();
    // Tapped directly and not subtracted from `diamonds`, so the balance check after the loop also
    // proves that this row costs no diamonds.
    Tap(ShopButton(0));
    WaitForTickets(2);
    EXPECT_EQ(Text("RaffleUI/list_lotteyAwardsChance/1/text_percentage"), "13.00%");
    EXPECT_TRUE(Shows("simulated chances"));
    EXPECT_EQ(Text("RaffleUI/text_winNumber"), "?");

    while (!Shows("The draw is in")) diamonds -= Buy(2);
    EXPECT_EQ(Account().credit, diamonds);
    EXPECT_FALSE(CanTap(ShopButton(1)));
    EXPECT_EQ(Text("RaffleUI/list_lotteyAwardsChance/1/text_percentage"), "100.00%");
    EXPECT_FALSE(Shows("simulated chances"));
    WaitForClosed("TicketBannerUI");

    // Whoever holds the whole pool takes the first prize.
    Skip(raffle::kRevealDelay);
    WaitForText("You won the first prize!");
    EXPECT_EQ(Text("RaffleUI/com_palyer/text_playerID"), Account().inviteCode);
    Tap("RaffleRewardPopUI/btn_claim");
    Wait(6);
    EXPECT_EQ(Account().usd, raffle::kPrizes[0].value);
    EXPECT_EQ(Messages("C2S_get_common_raffle_reward").size(), 1u);
    Tap("RaffleUI/btn_more");
    EXPECT_EQ(Text("LotteryRankUI/list_lotteryList/0/text_playerName"), Account().inviteCode);
}

TEST_F(RaffleJourney, TheShownPriceIsEnough) {
    const RaffleTicket& row = raffle::kShop[1];
    // Covers the full price plus the price after one purchase, to the diamond: the balance reaches
    // 0 only if the server charges what the screen shows.
    Arrange([&](server::Account& account) { account.credit = row.price + raffle::Price(row, 1); });
    OpenAndTakeFreeTicket();
    Buy(1);
    EXPECT_LT(Buy(1), row.price);
    EXPECT_EQ(Account().credit, 0);
    Tap(ShopButton(1));
    WaitForText("NOT ENOUGH DIAMONDS");
}

TEST_F(RaffleJourney, TheSecondStartOfADayLeadsThroughReferralAndRaffleToTheEnd) {
    constexpr const char* kEndOfPopups = "游戏启动弹窗流程结束";
    Start();
    Quit();
    // The log runs on across starts, so searches begin here to leave out the first run.
    const std::size_t firstRun = Log().size();
    startPopups = true;
    Arrange([&](server::Account& account) {
        account.checkIns = account.signIns = 1;
        account.lastCheckInDay = account.lastSignInDay = now / kSecondsPerDay;
    });
    Tap("ReferralCodeUI/btn_close");
    Tap("RaffleRulesUI/btn_close");
    Tap("RaffleRewardPopUI/btn_claim");
    WaitForTickets(1);
    // The end may be logged only once the raffle, the last popup, is closed.
    EXPECT_THAT(Log().substr(firstRun), testing::Not(testing::HasSubstr(kEndOfPopups)));
    Tap("RaffleUI/btn_close");
    EXPECT_THAT(Log().substr(firstRun), testing::HasSubstr(kEndOfPopups));
}

}  // namespace
}  // namespace tarvexo
