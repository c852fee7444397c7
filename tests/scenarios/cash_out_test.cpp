// Gift-card orders, the first-redeem offer and the five-day ladder, each from its first tap to its end.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/player.h"

namespace tarvexo {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// Typed into both address fields of a form, or put straight into the record as "email" or
// "awsEmail" by tests that skip the form.
constexpr const char* kEmail = "player@example.com";
constexpr int kHour = 3600;

// The tests change tables first, then StartWith sets the balances and the record and leaves the
// game running on them. From there a test alternates between taps and ComeBack, which closes the
// game, moves the clock and starts it again on the same account. Results are read in two places:
// the screens show what the player is told, while Account, Record and Store show what the server
// holds.
class CashOut : public testing::Test {
protected:
    void SetUp() override {
        player.tables.SetConstant("NewModel", "isAmazonNewModelOpen", 1);
        // Both first offers ask for this amount: 21.35 and an exact 20 meet it, 19.99 does not.
        player.tables.SetConstant("NewModel", "newModelNeedAccount", 20);
        // How long a first offer stays open, in seconds, while the card terms below are given in
        // days.
        player.tables.SetConstant("NewModel", "newModelTime", 3 * kSecondsPerDay);
        // Appears in the success message of a first offer as "in 1 days".
        player.tables.SetConstant("NewModel", "newGiftCardProcessingTime", 1);
        // A ladder day asks for two videos, so a "todayVideo" of 1 is refused and 2 is enough.
        player.tables.SetColumn("DailyMoney", "redeemVideoCount", 2);
    }

    // Must run before StartWith, so that the game starts with these terms. The two waits both
    // count from the order: with 1 and 2 days, an order that is 25 hours old shows about 23 hours
    // left, not 47. The code then stays for 7 days from the moment it is given.
    void SetCardTerms(int processingDays, int videos, int pendingDays) {
        player.tables.SetColumn("AzCard", "orderProcessingTime", processingDays);
        player.tables.SetColumn("AzCard", "processingVideoCount", videos);
        player.tables.SetColumn("AzCard", "orderPendingTime", pendingDays);
        player.tables.SetColumn("AzCard", "InvalidTime", 7);
    }

    // The balances go into the server's account and the rest into the game's saved record. The
    // game is running when this returns, so tests tap right after it.
    void StartWith(double cashCard, double giftCard, const Json::Object& record = {}) {
        player.Arrange(
            [=](server::Account& account) {
                account.cashCard = cashCard;
                account.giftCard = giftCard;
            },
            record);
    }

    // A restart that ends on the home screen, where no game can put a reward in the way.
    void ComeBack(int64_t secondsAway = 0, Json::Object record = {}) {
        // The clock moves while the game is closed, so the next start has to work out from stored
        // times what happened meanwhile. Skip, in contrast, passes time in a running game.
        player.Quit();
        player.now += secondsAway;
        record["isFirstToMain"] = false;
        player.Arrange(record);
    }

    // Returns right after the tap, without waiting for an answer. The caller waits for whichever
    // screen it expects next.
    void EnterEmail(const std::string& screen) {
        player.Type(screen + "/intputEmailText", kEmail);
        player.Type(screen + "/intputEmailTextAgain", kEmail);
        player.Tap(screen + "/btn_OK");
    }

    // Goes to the list by name, because btn_pp can lead to a first offer instead, as it does in
    // AnOfferThatIsNotMetRunsOut.
    void OpenList() {
        player.Wait(0.5);  // for the server's answers to the game's start
        player.Open("RedeemMainUI:own");
        player.Wait(0.5);
    }

    // An open order takes row 0, ahead of the cards on sale. The child that is read names the
    // expected state (btn_Processing, btn_Pending, btn_Success or btn_InQueue), and com_canRedeem
    // means that the row is a card to buy again.
    std::string FirstRow(const std::string& part) { return player.Text("RedeemMainUI/list_item/0/" + part); }

    // Needs the day's videos in the record beforehand, since otherwise the tap brings a refusal
    // and no email form. The days count from 1, like the com_ children.
    void CashOutDay(int day) {
        player.Open("PaypalByTimerUI:ownFiveDays");
        player.Tap("PaypalByTimerUI/com_" + std::to_string(day) + "/btn_redeem");
        EnterEmail("AwsinputEmailUI");
    }

    Player player;
};

// Follows one order over its whole life on a moving clock: processing for a day, pending until 48
// hours after the order, then a code that lasts 7 days.
TEST_F(CashOut, AGiftCardGoesFromTheListToItsCodeAndExpires) {
    SetCardTerms(1, 3, 2);
    // The first card on sale is row 1 of the table. The extra 7.5 must be left over when its price
    // is taken.
    const double price = ShippedTable("AzCard")[1]["reward"].AsDouble();
    // With "awsFirstRedeem" set the first offer is over, so btn_pp leads to the list. The 3 videos
    // are the number that the terms above ask for.
    StartWith(0, price + 7.5, {{"awsFirstRedeem", true}, {"allVideo", 3}});
    player.Tap("MainUI/btn_pp");
    player.Tap("RedeemMainUI/list_item/0/com_canRedeem/btn_redeem");
    player.Type("AWSEmailUI/text_input1", kEmail);
    player.Tap("AWSEmailUI/btn_cashOut");
    player.WaitForText("EMAIL IS BLANK");
    player.Type("AWSEmailUI/text_input2", kEmail);
    player.Tap("AWSEmailUI/btn_cashOut");
    player.Tap("AWSRedeemSuccessUI/btn_ok");
    player.Wait(2);
    EXPECT_EQ(player.Text("RedeemMainUI/text_value"), "7.50");
    EXPECT_THAT(FirstRow("btn_Processing/text_time"), StartsWith("23:59:"));

    // The order is now 25 hours old, past its processing day, with just under 23 of its 48 hours
    // left.
    ComeBack(kSecondsPerDay + kHour);
    OpenList();
    EXPECT_THAT(FirstRow("btn_Pending/text_time"), StartsWith("22:59:"));

    // 47 hours after the order the state must not have changed yet. The hour skipped below crosses
    // the 48-hour mark with the list open, so the running screen has to notice it by itself.
    ComeBack(22 * kHour);
    OpenList();
    EXPECT_TRUE(player.Messages("C2S_update_order_state").empty());
    player.Skip(kHour);
    player.Tap("AWSSuccessTipUI/btn_amazonCard");
    const std::string code = player.Text("AWSSuccessTipUI/btn_amazonCard/text_code");
    EXPECT_THAT(code, StartsWith("PLAY-"));
    EXPECT_EQ(player.HostCalls("copy").at(0)[0], code);

    // Six days into the code's seven it is still there, and the success popup does not come a
    // second time. One more day ends it.
    ComeBack(6 * kSecondsPerDay);
    OpenList();
    EXPECT_FALSE(player.IsOpen("AWSSuccessTipUI"));
    EXPECT_EQ(FirstRow("btn_Success/text_time"), code);
    player.Skip(kSecondsPerDay);
    player.WaitUntil([&] { return !player.Shows(code); }, "the code to expire");

    ComeBack();
    OpenList();
    // The card bought before is no longer the first on sale: row 0 now holds the next one, row 2
    // of the table.
    EXPECT_EQ(FirstRow("com_canRedeem/text_value"), "$" + ShippedTable("AzCard")[2]["reward"].Text());
    player.Tap("RedeemMainUI/btn_jilu");
    player.WaitForText("Success");
    EXPECT_TRUE(player.Shows("3/4/2026"));
    EXPECT_EQ(player.Account().giftCard, 7.5);
    EXPECT_EQ(player.Store().OrderCount(player.Account().id), 1);
    // The code has been shown and copied by now, and must not have reached the log on the way.
    EXPECT_THAT(player.Log(), testing::Not(HasSubstr(code)));
}

TEST_F(CashOut, TheFirstOfferCashesOutTheWholeCashCard) {
    StartWith(21.35, 0);
    player.Open("PaypalByTimerUI");
    player.WaitForText("21.35 / 20.00");
    player.Tap("PaypalByTimerUI/btn_enterInput");
    // Both fields hold the same text, so it is the form of the address that is refused, not a
    // difference between the two.
    player.Type("PaypalinputEmailUI/intputEmailText", "player@example");
    player.Type("PaypalinputEmailUI/intputEmailTextAgain", "player@example");
    player.Tap("PaypalinputEmailUI/btn_OK");
    player.WaitForText("EMAIL NOT RIGHT");
    player.Tap("PaypalinputEmailUI/btn_close");
    player.Tap("PaypalByTimerUI/btn_enterInput");
    EnterEmail("PaypalinputEmailUI");

    // The address outlives the restart: the same button now leads to EmailDescUI, which shows it,
    // instead of to the empty form.
    ComeBack();
    player.Open("PaypalByTimerUI");
    player.Tap("PaypalByTimerUI/btn_enterInput");
    player.WaitForText(kEmail);
    player.Tap("EmailDescUI/btn_cashOut");
    player.WaitForText("You Can get 21.35 in 1 days");
    player.Tap("RedeemSuccessUI/btn_ok");
    player.WaitForClosed("PaypalByTimerUI");

    const std::vector<Json> requests = player.Messages("C2S_redeem_spec_coin");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]["data"]["item_id"], 99);
    // The whole balance goes, not just the 20 that the offer asks for.
    EXPECT_EQ(requests[0]["data"]["redeem_amount"], 21.35);
    EXPECT_EQ(requests[0]["data"]["redeem_email"], kEmail);
    // The game's own debit follows under the id that the cash-out named, and takes nothing more.
    const Json debitId = requests[0]["data"]["debit_id"];
    EXPECT_THAT(debitId.AsString(), StartsWith("cash-out-"));
    const std::vector<Json> debits = player.Messages("C2S_update_spec_coin");
    ASSERT_EQ(debits.size(), 1u);
    EXPECT_EQ(debits[0]["data"]["id"], debitId);
    EXPECT_EQ(debits[0]["data"]["change"], -21.35);
    player.Kill();
    EXPECT_EQ(player.Account().cashCard, 0);
    EXPECT_EQ(player.Record("firstRedeem"), true);
}

// The game is killed the moment the server has booked the cash-out, mostly before its answer can have come. The
// balance is taken once, and the debit that the game reserved for the cash-out takes nothing that is earned later.
TEST_F(CashOut, AWholeCashOutWhoseAnswerIsLostIsTakenOnce) {
    StartWith(21.35, 0, {{"email", kEmail}});
    player.Open("PaypalByTimerUI");
    player.Tap("PaypalByTimerUI/btn_enterInput");
    player.WaitForText(kEmail);
    // Waits for the server's balance, not for a screen, so that the kill falls after the booking.
    player.KillOnce(
        "tap EmailDescUI/btn_cashOut", [&] { return player.Account().cashCard == 0; }, "the cash-out");
    player.Start();
    player.Wait(2);
    player.Quit();
    EXPECT_EQ(player.Account().cashCard, 0);
    EXPECT_EQ(
        player.Store().Redeems(player.Account().id, server::Redeem::kCashCard, server::Store::kRedeemsKept).size(), 1u);

    // The new balance equals the old cash-out, so a late debit of 21.35 would bring it back to 0
    // and be noticed. Two starts give a leftover debit two chances to be sent.
    player.Arrange([](server::Account& account) { account.cashCard = 21.35; });
    for (int start = 0; start < 2; ++start) {
        player.Restart();
        player.Wait(2);
    }
    player.Quit();
    EXPECT_EQ(player.Account().cashCard, 21.35);
}

TEST_F(CashOut, TheFirstOfferTurnsTheWholeGiftCardIntoAnOrderThatEndsInTheLine) {
    // Exactly the amount asked for, which is enough.
    StartWith(0, 20, {{"awsEmail", kEmail}, {"allVideo", 100}});
    player.Open("PaypalByTimerUI:gift");
    player.Tap("PaypalByTimerUI/btn_enterInput");
    player.Tap("EmailDescUI/btn_cashOut");
    player.WaitForText("You Can get $20 in 1 days");
    player.Kill();
    EXPECT_EQ(player.Account().giftCard, 0);
    EXPECT_EQ(player.Record("awsFirstRedeem"), true);

    ComeBack(7 * kSecondsPerDay);
    OpenList();
    EXPECT_EQ(FirstRow("btn_InQueue/text_value"), "$20");
    EXPECT_THAT(FirstRow("btn_InQueue/text1"), StartsWith("People In Line"));
    EXPECT_TRUE(player.Shows("simulated"));
}

TEST_F(CashOut, ARefusedFirstCashOutKeepsTheBalanceAndTheOffer) {
    // The record supplies an address that the form would turn down, so the cash-out itself has to
    // be refused.
    StartWith(25, 0, {{"email", "no address"}});
    player.Open("PaypalByTimerUI");
    player.Tap("PaypalByTimerUI/btn_enterInput");
    player.Tap("EmailDescUI/btn_cashOut");
    player.WaitForText("out of stock");
    EXPECT_FALSE(player.IsOpen("RedeemSuccessUI"));
    player.Tap("PpCardRedeemWaitPrefab/closeBtn");
    // The refusal must leave a way out: the offer still opens, and btn_email leads back to the
    // form where the address can be changed.
    player.Tap("PaypalByTimerUI/btn_enterInput");
    player.Tap("EmailDescUI/btn_email");
    player.WaitFor("PaypalinputEmailUI");
    player.Quit();
    EXPECT_EQ(player.Account().cashCard, 25);
    EXPECT_NE(player.Record("firstRedeem"), true);
}

TEST_F(CashOut, AnOfferThatIsNotMetRunsOut) {
    StartWith(5, 19.99, {{"awsEmail", kEmail}});
    player.Tap("MainUI/btn_pp");
    player.Tap("PaypalByTimerUI/btn_enterInput");
    player.Tap("EmailDescUI/btn_cashOut");
    player.WaitForText("wait until countdown is over or get enough cash");

    // One hour of the three days is left, less the seconds already played, hence "00:59:". The
    // skipped hour then ends the offer while its screen is open.
    ComeBack(3 * kSecondsPerDay - kHour);
    player.Open("PaypalByTimerUI:gift");
    player.WaitForText("00:59:");
    player.Skip(kHour);
    player.WaitForText("Sorry, you did not collect $20 Amazon in 3 days.");
    player.Tap("RedeemFailUI/btn_ok");
    player.WaitUntil([&] { return player.CanTap("RedeemMainUI/list_item/0/com_canRedeem/btn_redeem"); }, "the shop");

    ComeBack();
    player.Open("PaypalByTimerUI");
    player.WaitForText("Sorry, you did not collect 20 Paypal in 3 days.");
    player.Tap("RedeemFailUI/btn_close");
    player.WaitForClosed("RedeemFailUI");
    EXPECT_FALSE(player.IsOpen("PaypalByTimerUI"));
    player.Quit();
    // These flags mean that an offer is over, not that it paid. Running out sets them just as a
    // cash-out does, and the balance stays.
    EXPECT_EQ(player.Record("firstRedeem"), true);
    EXPECT_EQ(player.Record("awsFirstRedeem"), true);
    EXPECT_NE(player.Record("isOpenRedeem"), true);
    EXPECT_EQ(player.Account().giftCard, 19.99);
}

// Walks the ladder through two days. What it pays comes on top of the balances, which start at 0
// and are still 0 at the end.
TEST_F(CashOut, TheLadderPaysOnceADayAfterThatDaysVideos) {
    SetCardTerms(0, 0, 0);
    StartWith(0, 0, {{"todayVideo", 1}});
    player.Tap("MainUI/btn_money");
    player.WaitForText("1 / 2 Vides");
    player.Tap("PaypalByTimerUI/com_1/btn_redeem");
    player.WaitForText("Please complete the task first");

    ComeBack(0, {{"todayVideo", 2}});
    CashOutDay(1);
    player.Tap("RedeemSuccessUI/btn_ok");
    // Two videos are on record, yet the second day is refused, because the first was cashed out
    // today.
    player.Tap("PaypalByTimerUI/com_2/btn_redeem");
    player.WaitForText("Please complete the task first");
    EXPECT_FALSE(player.CanTap("PaypalByTimerUI/com_1/btn_redeem"));
    player.Tap("PaypalByTimerUI/com_1/btn_go");
    player.WaitForText("PLAY-");

    // The ladder does not open by itself again on a day that was cashed out. It does after the
    // date changes, with the video count back at 0.
    ComeBack(0, {{"openRedeemEmail", true}});
    EXPECT_FALSE(player.IsOpen("PaypalByTimerUI"));
    ComeBack(kSecondsPerDay);
    player.WaitFor("PaypalByTimerUI");
    EXPECT_EQ(player.Text("PaypalByTimerUI/com_2/bp_video/valueText"), "0 / 2 Vides");

    ComeBack(0, {{"todayVideo", 2}});
    CashOutDay(2);
    player.Tap("RedeemSuccessUI/btn_ok");
    player.WaitUntil([&] { return player.CanTap("PaypalByTimerUI/com_2/btn_go"); }, "the second day's shortcut");
    EXPECT_EQ(player.Messages("C2S_redeem_spec_coin").at(0)["data"]["item_id"], 102);

    // As if that answer had been lost: the second try marks the day and makes no second order.
    ComeBack(0, {{"todayRedeem", false}, {"redeemSuccessDays", Json::Array{1}}});
    CashOutDay(2);
    player.WaitFor("RedeemSuccessUI");
    player.Quit();
    EXPECT_EQ(player.Record("redeemSuccessDays"), Json(Json::Array{1, 2}));
    // Two tries at day 2 leave one cash-card redeem. Day 1 gave a gift-card code and is not
    // counted here.
    EXPECT_EQ(
        player.Store().Redeems(player.Account().id, server::Redeem::kCashCard, server::Store::kRedeemsKept).size(), 1u);

    // Past the fifth day the ladder no longer opens by itself.
    ComeBack(0, {{"awsLoginDay", 6}});
    EXPECT_FALSE(player.IsOpen("PaypalByTimerUI"));
    EXPECT_EQ(player.Account().cashCard + player.Account().giftCard, 0);
}

TEST_F(CashOut, TheLadderTakesItsTurnAmongTheStartPopups) {
    player.startPopups = true;
    // Neither an even start nor the day's second, which bring the referral code and the raffle.
    StartWith(0, 0, {{"openRedeemEmail", true}, {"gameStartCount", 0}, {"loginGameTodayTimes", 2}});
    for (const std::string popup : {"CheckInUI", "PaypalByTimerUI", "SignInUI"}) {
        player.Wait(1);
        std::vector<std::string> open = player.Screens();
        for (const char* home : {"MainUI", "BasicInfoUI", "HolderUI", "WaterMaskUI"}) std::erase(open, home);
        // Exactly one popup may be open over the home screens. Closing it brings the next, so this
        // checks both the order and that no two overlap.
        ASSERT_THAT(open, testing::ElementsAre(popup));
        player.Tap(popup + "/btn_close");
    }
}

TEST_F(CashOut, ACardOverTheDailyLimitWaitsInLineUntilALaterDay) {
    SetCardTerms(0, 0, 0);
    // The limit equals the first day's own amount, and that already makes the card wait. With all
    // card terms at 0, nothing else holds the order back.
    player.tables.SetConstant("NewModel", "dailyMoneyLimit", ShippedTable("DailyMoney")[0]["redeemMoney"]);
    StartWith(0, 0, {{"todayVideo", 2}});
    CashOutDay(1);
    player.WaitFor("RedeemSuccessUI");

    ComeBack();
    OpenList();
    EXPECT_THAT(FirstRow("btn_InQueue/text1"), StartsWith("People In Line"));

    ComeBack(kSecondsPerDay);
    OpenList();
    player.Tap("AWSSuccessTipUI/btn_close");
    EXPECT_THAT(FirstRow("btn_Success/text_time"), StartsWith("PLAY-"));
}

}  // namespace
}  // namespace tarvexo
