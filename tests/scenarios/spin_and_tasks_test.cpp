/*
 * Plays the wheel and the task list through their screens and compares the account before and
 * after. The tables are rewritten before the game starts, so that the prize drawn and the tasks
 * finished are known in advance. Payment comes some time after a popup closes, so the tests wait
 * before they read the account, and several restart the game to show that a reward is neither lost
 * nor paid again.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "support/player.h"
#include "support/task_list.h"

namespace tarvexo {
namespace {

constexpr double kUntilPaid = 2;

// Leaves one row that can come up, under that state of the gift switch only.
void RigWheel(Player& player, int index, int type) {
    // The column for the current switch gets 0 in every row but the chosen one, while the other
    // column gets 5 throughout. A draw that read the wrong column could therefore land on any row.
    // The amounts 77, 7 and 9 differ, so the account shows which of them was paid.
    player.tables.Edit("ZQSpin", [&](Json& rows) {
        for (Json& row : rows.AsArray()) {
            row["weightGiftOpen"] = player.giftSwitch ? 0 : 5;
            row["weightGiftClose"] = player.giftSwitch ? 5 : 0;
        }
        Json& prize = rows.AsArray()[index];
        prize[player.giftSwitch ? "weightGiftOpen" : "weightGiftClose"] = 1;
        prize["type"] = type;
        prize["rewardDiamond"] = 77;
        prize["rewardPpk"] = 7;
        prize["rewardAzk"] = 9;
    });
}

// The label is the text expected on the wheel's cell, and the popup is the screen that shows the
// prize. The last three fields are the expected changes to the account, zero where nothing may be
// added.
struct SpinCase {
    const char* name;
    bool giftSwitch;
    int type;
    const char* label;
    const char* popup;
    int diamonds;
    double cashCard;
    double giftCard;
};

// A new player, with the wheel rigged for `spin`, on the wheel's screen; returns the account as it was.
server::Account StartAtTheWheel(Player& player, const SpinCase& spin) {
    // Set before RigWheel, which reads it to choose the weight column.
    player.giftSwitch = spin.giftSwitch;
    RigWheel(player, 5, spin.type);
    player.Start();
    const server::Account before = player.Account();
    player.Tap("MainUI/btn_spin");
    player.WaitFor("SpinUI");
    return before;
}

class LuckySpin : public testing::TestWithParam<SpinCase> {};

TEST_P(LuckySpin, PaysTheCellThatWasDrawn) {
    const SpinCase& spin = GetParam();
    Player player;
    const server::Account before = StartAtTheWheel(player, spin);
    EXPECT_EQ(player.Text("SpinUI/com_spinreward/item_5/text_redeemValue"), spin.label);
    // Only this tap may count. If the close tap worked, the screen would be gone, and if the
    // second free tap worked, more than one video would be counted below.
    player.Tap("SpinUI/btn_free");
    player.Tap("SpinUI/btn_close");
    player.Tap("SpinUI/btn_free");
    EXPECT_TRUE(player.IsOpen("SpinUI")) << "neither button counts while the wheel turns";
    player.Tap(std::string(spin.popup) + "/btn_get");
    player.WaitForClosed(spin.popup);
    player.Wait(kUntilPaid);

    const server::Account after = player.Account();
    EXPECT_EQ(after.credit - before.credit, spin.diamonds);
    EXPECT_DOUBLE_EQ(after.cashCard - before.cashCard, spin.cashCard);
    EXPECT_DOUBLE_EQ(after.giftCard - before.giftCard, spin.giftCard);
    EXPECT_EQ(player.HostCalls("showVideoAd").size(), 1u);
    player.Tap("SpinUI/btn_close");
    player.WaitForClosed("SpinUI");

    // Nothing of the prize is left to pay at the next start.
    player.Restart();
    player.Wait(kUntilPaid);
    const server::Account later = player.Account();
    EXPECT_EQ(later.credit, after.credit);
    EXPECT_DOUBLE_EQ(later.cashCard, after.cashCard);
    EXPECT_DOUBLE_EQ(later.giftCard, after.giftCard);
}

INSTANTIATE_TEST_SUITE_P(Prizes, LuckySpin,
                         testing::Values(SpinCase{"Diamonds", false, 2, "77", "CommonCongratulationUI", 77, 0, 0},
                                         SpinCase{"CashCard", true, 2, "$7", "CommonCongratulationRedeemUI", 0, 7, 0},
                                         SpinCase{"GiftCard", true, 4, "$9", "CommonCongratulationRedeemUI", 0, 0, 9}),
                         [](const auto& each) { return each.param.name; });

// A prize is shown before its fly-in; a kill, or a quit, then pays it at the next start, and only once.
enum class Leaving { Killed, Closed };

class LuckySpinLeft : public testing::TestWithParam<std::tuple<SpinCase, Leaving>> {};

// The popup must be open before the game ends, as the case is about a prize already shown but not
// yet collected: its button is never tapped.
TEST_P(LuckySpinLeft, APrizeShownWhenTheGameEndsIsPaidOnceAtTheNextStart) {
    const auto& [spin, leaving] = GetParam();
    Player player;
    const server::Account before = StartAtTheWheel(player, spin);
    player.Tap("SpinUI/btn_free");
    player.WaitFor(spin.popup, 20);
    leaving == Leaving::Killed ? player.Kill() : player.Quit();
    player.Start();
    player.Wait(kUntilPaid);
    // The first start pays what was left over. This second one gives a repeated payment the chance
    // to show up in the account.
    player.Restart();
    player.Wait(kUntilPaid);
    const server::Account after = player.Account();
    EXPECT_EQ(after.credit - before.credit, spin.diamonds);
    EXPECT_DOUBLE_EQ(after.cashCard - before.cashCard, spin.cashCard);
    EXPECT_DOUBLE_EQ(after.giftCard - before.giftCard, spin.giftCard);
}

// Three prizes by two ways of leaving make six runs, with names such as DiamondsKilled.
INSTANTIATE_TEST_SUITE_P(
    Prizes, LuckySpinLeft,
    testing::Combine(testing::Values(SpinCase{"Diamonds", false, 2, "77", "CommonCongratulationUI", 77, 0, 0},
                                     SpinCase{"CashCard", true, 2, "$7", "CommonCongratulationRedeemUI", 0, 7, 0},
                                     SpinCase{"GiftCard", true, 4, "$9", "CommonCongratulationRedeemUI", 0, 0, 9}),
                     testing::Values(Leaving::Killed, Leaving::Closed)),
    [](const auto& each) {
        return std::string(std::get<0>(each.param).name) +
               (std::get<1>(each.param) == Leaving::Killed ? "Killed" : "Closed");
    });

TEST(LuckySpinVideo, ASkippedOneLeavesTheWheelStill) {
    Player player;
    player.Start();
    player.Videos("skip");
    player.Tap("MainUI/btn_spin");
    player.Tap("SpinUI/btn_free");
    player.Wait(8);
    EXPECT_FALSE(player.IsOpen("CommonCongratulationRedeemUI"));
    // Closing works only on a wheel at rest, so this also shows that the skipped video did not set
    // it turning.
    player.Tap("SpinUI/btn_close");
    player.WaitForClosed("SpinUI");
}

class Tasks : public testing::Test {
protected:
    // Type 1 tasks are listed under tab 0 and type 2 under tab 1. Task 1 stands first in the table
    // but is left unfinished by the tests, so the order of the rows on screen can be told from the
    // table's order.
    Tasks() {
        player.tables.Edit("ZQTask", [](Json& rows) {
            rows = Json::Parse(R"([
                {"id": 1, "type": 1, "taskKey": "Use_N_Item", "value": 2, "reward": 5, "rewardPapal": 1},
                {"id": 2, "type": 1, "taskKey": "Play_N_games", "value": 1, "reward": 11, "rewardPapal": 3},
                {"id": 3, "type": 1, "taskKey": "Play_N_games", "value": 5, "reward": 12, "rewardPapal": 4},
                {"id": 4, "type": 2, "taskKey": "Play_N_games", "value": 2, "reward": 50, "rewardPapal": 6}])");
        });
    }

    // Three games finish task 2 (needs 1) and task 4 (needs 2), but leave task 3 at 3 of 5 and
    // task 1 at nothing.
    void StartAfterThreeGames() {
        const Json played = Json::Object{{"Play_N_games", 3}};
        player.Arrange({{"date", "20260304"}, {"daily", played}, {"life", played}});
        OpenTasks(player);
    }

    // Waits for the transition to open before waiting for it to close; otherwise the second wait
    // could pass before the transition had begun.
    void Claim(const std::string& button) {
        player.Tap(button);
        player.WaitFor("RewardTransitionUI");
        player.WaitForClosed("RewardTransitionUI");
        player.Wait(kUntilPaid);
    }

    Player player;
};

TEST_F(Tasks, AClaimHoldsOverARestartAndOnlyDailyOnesComeBack) {
    player.giftSwitch = false;
    StartAfterThreeGames();
    const int before = player.Account().credit;
    EXPECT_EQ(player.Text(TaskRow(0, 0, "text_taskProgress")), "1/1")
        << "finished rows come first, capped at the target";
    EXPECT_FALSE(player.CanTap(TaskRow(0, 1, "btn_claim")));

    Claim(TaskRow(0, 0, "btn_claim"));
    Claim(TaskRow(1, 0, "btn_claim"));
    // Tasks 2 and 4 pay their "reward" amounts here, since the gift switch is off.
    EXPECT_EQ(player.Account().credit, before + 11 + 50);
    EXPECT_FALSE(player.Shows("ACHIEVEMENT"));

    player.Restart();
    OpenTasks(player);
    // The claimed task 2 has moved behind the open ones, which brings task 3 up to row 1. Had the
    // claim been lost, task 2 would lead again and this row would show task 1.
    EXPECT_EQ(player.Text(TaskRow(0, 1, "text_taskProgress")), "3/5");

    player.Restart(kSecondsPerDay);
    OpenTasks(player);
    // A day later the daily counts and claims are gone, so the rows are back in table order and
    // row 1 is task 2 at zero.
    EXPECT_EQ(player.Text(TaskRow(0, 1, "text_taskProgress")), "0/1");
    EXPECT_FALSE(player.Shows("ACHIEVEMENT"));
}

TEST_F(Tasks, OnAStartIntoAGameFinishedOnesWaitForTheOtherPopups) {
    player.startPopups = true;
    player.giftSwitch = false;
    // Three games in the lifetime count finish task 4, so there is an achievement to announce.
    player.Arrange({{"life", Json::Object{{"Play_N_games", 3}}}, {"gameStartCount", 0}, {"isFirstToMain", true}});
    player.WaitFor("BattleUI");
    // The order matters: each popup is given a second in which the achievement must not appear,
    // and is then closed to let the next one through.
    for (const std::string popup : {"CheckInUI", "SignInUI"}) {
        player.Wait(1);
        EXPECT_FALSE(player.IsOpen("TaskAchievenmentUI")) << "together with " << popup;
        player.Tap(popup + "/btn_close");
    }
    player.Tap("TaskAchievenmentUI/btn_close");
    player.StartGame();
}

TEST_F(Tasks, WithTheGiftSwitchOnAWatchedVideoPaysTheCashCard) {
    StartAfterThreeGames();
    const server::Account before = player.Account();
    player.Videos("skip");
    player.Tap(TaskRow(0, 0, "btn_pp"));
    player.Wait(5);
    // Row 0 is still task 2, finished and unclaimed; a claimed one would have moved down the list.
    EXPECT_EQ(player.Text(TaskRow(0, 0, "text_taskProgress")), "1/1");

    player.Videos("complete");
    Claim(TaskRow(0, 0, "btn_pp"));
    // This button pays task 2's rewardPapal of 3 to the cash card, and its 11 diamonds are not
    // paid as well.
    EXPECT_DOUBLE_EQ(player.Account().cashCard, before.cashCard + 3);
    EXPECT_EQ(player.Account().credit, before.credit);
}

}  // namespace
}  // namespace tarvexo
