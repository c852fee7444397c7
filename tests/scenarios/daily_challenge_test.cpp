/*
 * Wins a challenge from the calendar and follows its prize from the screen to the player's record
 * and the server's ledger. A win leads through popups that share one screen: the success, the
 * prize and, with enough cups, the crown. Each must be accepted before the next can be. The win is
 * recorded before its diamonds are credited, so some tests cut the link or kill the game in that
 * gap and count the payments afterwards. Fixed table values make 70, 20 and 400 tell the payments
 * apart.
 */
#include <gtest/gtest.h>

#include "support/board_bot.h"
#include "support/player.h"

namespace tarvexo {
namespace {

constexpr const char* kPopup = "CommonCongratulationUI";
constexpr const char* kPlay = "DailyChallengeUI/btn_play";

class DailyChallengeJourney : public testing::Test {
protected:
    DailyChallengeJourney() {
        player.giftSwitch = false;
        // With one row left, a draw can give nothing else. Its param of 1 and coefficient of 2
        // come out as "Clear 2 rows".
        player.tables.Edit("DailyChallenge", [](Json& rows) {
            rows = Json::Parse(R"([{"id": 1, "desc": "Clear {0} rows", "param": 1, "coefficient": 2}])");
        });
        player.tables.SetColumn("DailyChallengeCoefficient", "reward", 70);
        player.tables.SetColumn("DailyChallengeCoefficient", "agoReward", 20);
        // A player who has one cup needs one more win for the crown; a first win alone does not
        // bring it.
        player.tables.SetCommon("crownNeedCups", 2);
        player.tables.SetCommon("crownRewardDiamonds", 400);
        // Makes the bot stop at the popup, so the 40 moves in a win are an upper limit and the
        // popup is left for Accept.
        bot.stopAt.insert(kPopup);
    }

    void OpenCalendar() {
        player.GoHome();
        player.Open("DailyChallengeUI");
    }

    // Returns with the prize popup still to come and nothing paid yet; the caller has to accept
    // the prize.
    void Win() {
        player.Tap(kPlay);
        bot.Play(40);
        Accept("The challenge succeeded");
    }

    // The winning move may also have cleared a reward block, whose offer then lies on top.
    void Accept(const std::string& text) {
        const std::string button = std::string(kPopup) + "/btn_get";
        // The check also acts: each poll that finds the button covered dismisses one popup. The
        // text must match as well, because the success, the prize and the crown use the same
        // button.
        const auto isOnTop = [&] {
            if (!player.CanTap(button)) bot.DismissPopup();
            return player.Shows(text) && player.CanTap(button);
        };
        player.WaitUntil(isOnTop, text);
        player.Tap(button);
    }

    // What the server was asked to pay for that column.
    std::vector<int> Paid(const std::string& column) {
        std::vector<int> amounts;
        for (const Json& message : player.Messages("C2S_update_credit")) {
            if (message["data"]["conf_pos"][2] == column) amounts.push_back(message["data"]["change"].AsInt());
        }
        return amounts;
    }

    // The day's prizes that the server has credited.
    int PrizesPaid() {
        int count = 0;
        for (const server::CreditChange& change : player.Store().CreditChanges(player.Account().id)) {
            // An "_agoReward" source does not end in "_reward", and the crown's ends in "_Value",
            // so neither counts here.
            if (change.source.starts_with("DailyChallengeCoefficient_") && change.source.ends_with("_reward")) {
                EXPECT_EQ(change.change, 70);
                ++count;
            }
        }
        return count;
    }

    Player player;
    // Must stay below the player, since members are built in the order of their declaration and
    // the bot is built from the player.
    BoardBot bot{player};
};

TEST_F(DailyChallengeJourney, TodaysIsWonOnTheBoardAndPaysOnce) {
    player.Start();
    OpenCalendar();
    EXPECT_EQ(player.Text("DailyChallengeUI/text_desc"), "Clear 2 rows");
    Win();
    const int before = player.Account().credit;
    Accept("70");
    player.WaitForClosed(kPopup);
    // All three moves must go through, which shows that the board plays on after the popups.
    EXPECT_EQ(bot.Play(3), 3);
    EXPECT_EQ(Paid("reward"), std::vector{70});
    // A lower bound, because the moves just played may earn diamonds of their own.
    EXPECT_GE(player.Account().credit, before + 70);

    player.Restart();
    EXPECT_EQ(player.Record("daily_challenge_cups"), 1);
    EXPECT_EQ(player.Record("daily_challenge").Size(), 1u) << "there is none from before the registration";
    OpenCalendar();
    player.Wait(1);
    EXPECT_FALSE(player.CanTap(kPlay));

    player.Restart(kSecondsPerDay);
    OpenCalendar();
    player.WaitUntil([&] { return player.CanTap(kPlay); }, "the new day's challenge");
}

TEST_F(DailyChallengeJourney, APrizeCollectedAsTheLinkDropsIsPaidOnceItIsBack) {
    player.Start();
    OpenCalendar();
    Win();
    Accept("70");
    // The prize is accepted but its fly-in has not ended, so the request for payment falls into
    // the time without a link.
    player.Network(false);
    player.Wait(8);
    EXPECT_EQ(PrizesPaid(), 0);
    player.Network(true);
    player.WaitUntil([&] { return PrizesPaid() > 0; }, "the payment", 60);
    // Leaves time for a second payment to show up before the count is checked.
    player.Wait(5);
    EXPECT_EQ(PrizesPaid(), 1);
    EXPECT_EQ(player.Record("daily_challenge_cups"), 1);
}

// The win is stored as completed at once; its prize is paid at the end of the fly-in that follows two popups.
TEST_F(DailyChallengeJourney, APrizeIsPaidOnceWhenTheGameIsKilledBeforeItsFlyInEnds) {
    for (const bool inTheFlyIn : {false, true}) {
        SCOPED_TRACE(inTheFlyIn ? "during the fly-in" : "on the badge");
        // Clears the record so that the same day can be won again in the second round. The
        // server's ledger keeps the first round's payment, hence the counts relative to
        // paidBefore.
        player.Arrange({{"daily_challenge", Json::Object{}}});
        OpenCalendar();
        player.Tap(kPlay);
        // Win() would accept the first popup, and the first round needs it still open at the kill.
        bot.Play(40);
        player.WaitForText("The challenge succeeded");
        if (inTheFlyIn) {
            Accept("The challenge succeeded");
            Accept("70");
            player.WaitFor("RewardTransitionUI");
        }
        const int paidBefore = PrizesPaid();
        player.Kill();
        EXPECT_EQ(PrizesPaid(), paidBefore);
        player.Start();
        // No popup is tapped here: the start itself must bring the payment.
        player.WaitUntil([&] { return PrizesPaid() > paidBefore; }, "the payment", 60);
        player.Restart();
        player.Wait(5);
        EXPECT_EQ(PrizesPaid(), paidBefore + 1);
        OpenCalendar();
        player.Wait(1);
        EXPECT_FALSE(player.CanTap(kPlay)) << "won already";
    }
}

TEST_F(DailyChallengeJourney, LastMonthsPaysLessAndItsCupWinsTheCrown) {
    // Today is 4 March 2026, so the registration moves to 12 February and that month gets
    // challenges to select.
    player.Arrange([](server::Account& account) { account.registeredAt -= 20 * kSecondsPerDay; },
                   {{"daily_challenge_cups", 1}});
    OpenCalendar();
    player.Tap("DailyChallengeUI/btn_left");
    // The calendar goes back no further than the month of registration, so the second tap still
    // leaves February.
    player.Tap("DailyChallengeUI/btn_left");
    EXPECT_EQ(player.Text("DailyChallengeUI/text_month"), "February");
    // Entry 0 is 1 February, before the registration; the prize shown stays at today's 70.
    player.Tap("DailyChallengeUI/list_calendar/0");
    EXPECT_EQ(player.Text("DailyChallengeUI/text_reward"), "70") << "a day without a challenge cannot be selected";
    // Entries count from 0, so entry 20 is 21 February, the key "20260221" in the record. Its
    // finishDate is the day of the win, not the day of the challenge.
    player.Tap("DailyChallengeUI/list_calendar/20");
    EXPECT_EQ(player.Text("DailyChallengeUI/text_reward"), "20");

    Win();
    Accept("20 Diamonds");
    // The stored cup and this win make the two that the crown needs, and winning it takes the
    // count back to 0.
    Accept("400 Diamonds");
    player.Wait(8);
    EXPECT_EQ(Paid("agoReward"), std::vector{20});
    EXPECT_EQ(Paid("Value"), std::vector{400});
    EXPECT_EQ(player.Record("daily_challenge_cups"), 0);
    EXPECT_EQ(player.Record("daily_challenge")["20260221"]["finishDate"], "20260304");

    OpenCalendar();
    EXPECT_EQ(player.Text("DailyChallengeUI/text_reward"), "70") << "today stands in for a day of another month";
}

// The crown spends the cups as its congratulation shows it: a kill there pays it at the next start, once.
TEST_F(DailyChallengeJourney, TheCrownShownBeforeAKillIsPaidOnceAtTheNextStart) {
    const auto crownsPaid = [this] {
        int count = 0;
        for (const server::CreditChange& change : player.Store().CreditChanges(player.Account().id)) {
            if (!change.source.ends_with("_Value")) continue;
            EXPECT_EQ(change.change, 400);
            ++count;
        }
        return count;
    };
    player.Arrange({{"daily_challenge_cups", 1}});
    OpenCalendar();
    Win();
    Accept("70");
    // Waits without accepting, so that the kill finds the crown on show and unpaid.
    player.WaitUntil([&] { return player.Shows("400 Diamonds"); }, "the crown");
    player.Kill();
    EXPECT_EQ(crownsPaid(), 0);

    player.Start();
    player.WaitUntil([&] { return crownsPaid() > 0; }, "the crown's payment", 60);
    player.Restart();
    player.Wait(5);
    EXPECT_EQ(crownsPaid(), 1);
    EXPECT_EQ(player.Record("daily_challenge_cups"), 0);
}

TEST_F(DailyChallengeJourney, AVideoReplacesTheSelectedChallenge) {
    // Filed under today's date, so the calendar shows this challenge instead of drawing one, with
    // its param as stored.
    const Json stored = Json::Parse(R"({"20260304": {"id": 1, "desc": "Old {0}", "param": 99, "coefficient": 1}})");
    player.Arrange({{"daily_challenge", stored}});
    OpenCalendar();
    EXPECT_EQ(player.Text("DailyChallengeUI/text_desc"), "Old 99");
    player.Tap("DailyChallengeUI/btn_change");
    player.WaitForText("Clear 2 rows");
    player.Tap("DailyChallengeUI/btn_help");
    player.Tap("ChallengeRuleUI/btn_exit");
    player.Tap("DailyChallengeUI/btn_close");
    player.Quit();
    // The record holds the finished number, 2, and not the table's param of 1.
    EXPECT_EQ(player.Record("daily_challenge")["20260304"]["param"], 2);
}

}  // namespace
}  // namespace tarvexo
