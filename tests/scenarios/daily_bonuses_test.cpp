// The popups that greet a start: the check-in, offline income, the opening bonus and the seven-day sign-in.
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <optional>

#include "support/holding_relay.h"
#include "support/own_server.h"
#include "support/player.h"

namespace tarvexo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kClaim = "CheckInUI/com_bottomStatus/btn_get";
constexpr int kHour = 3600;

// A server of the test's own in the player's folder, which outlives the games started on it, reached through a relay
// that can hold or lose its messages. The player starts on it and comes to the check-in.
struct RelayedServer {
    explicit RelayedServer(Player& player) : server(player.DataDir() / "server.db") {
        server.Start();
        relay.emplace(server.Port());
        player.serverUrl = relay->Url();
        player.Start();
        player.WaitFor("CheckInUI");
    }

    OwnServer server;
    std::optional<HoldingRelay> relay;
};

class DailyBonuses : public testing::Test {
protected:
    DailyBonuses() {
        player.startPopups = true;
        player.giftSwitch = false;
        Number("CheckIn", "reward", 100);
        Number("CheckInDaily", "rewardBlackList", 10);
        Number("Openseverrewads", "rewardsDiamonds", 1000);
        Number("OfflineIncome", "number", 7);
        player.tables.Edit("OfflineIncome", [](Json& rows) {
            for (size_t row = 0; row < rows.Size(); ++row) rows[row]["hour"] = 1 << row;
        });
    }

    // Row n gets n times `step`.
    void Number(const std::string& table, const std::string& column, int step) {
        player.tables.Edit(table, [&](Json& rows) {
            for (Json& row : rows.AsArray()) row[column] = row["id"].AsInt() * step;
        });
    }

    void OpenOnTheseDates(const std::vector<std::string>& dates) {
        player.tables.Edit("Openseverrewads", [&](Json& rows) {
            for (size_t row = 0; row < dates.size(); ++row) rows[row]["date"] = dates[row];
        });
    }

    std::vector<std::string> Popups() {
        static const std::vector<std::string> kPopups = {"CheckInUI", "OfflineUI",      "OpenSeverRewadsUI",
                                                         "SignInUI",  "ReferralCodeUI", "CommonCongratulationUI"};
        player.Wait(0.5);
        std::vector<std::string> open = player.Screens();
        std::erase_if(open, [](const std::string& screen) { return std::ranges::count(kPopups, screen) == 0; });
        return open;
    }

    // Only every second start offers the referral code.
    void RestartWithoutReferral(int64_t secondsAway = 0, Json::Object record = {}) {
        player.Quit();
        player.now += secondsAway;
        record["gameStartCount"] = 0;
        player.Arrange(record);
    }

    // The diamonds that the server has credited by the end of the next fly-in.
    int Earned() {
        const int before = player.Account().credit;
        player.WaitFor("RewardTransitionUI");
        player.WaitForClosed("RewardTransitionUI");
        player.Wait(0.2);
        return player.Account().credit - before;
    }

    int Congratulated() {
        player.Tap("CommonCongratulationUI/btn_get");
        return Earned();
    }

    Player player;
};

TEST_F(DailyBonuses, ComeOneAtATimeUntilTheChainEnds) {
    OpenOnTheseDates({"2026/03/03", "2026/03/04", "2026/03/05"});
    player.Start();
    RestartWithoutReferral(0, {{"isFirstToMain", false}, {"offline_timestamp", player.now - 90 * 60}});

    EXPECT_THAT(Popups(), ElementsAre("CheckInUI"));
    player.Tap(kClaim);
    EXPECT_THAT(Popups(), ElementsAre("CommonCongratulationUI"));
    EXPECT_EQ(Congratulated(), 100);

    EXPECT_THAT(Popups(), ElementsAre("OfflineUI"));
    player.Tap("OfflineUI/btn_free");
    EXPECT_EQ(Earned(), 14);

    EXPECT_THAT(Popups(), ElementsAre("OpenSeverRewadsUI"));
    EXPECT_TRUE(player.Shows("Missed"));
    player.Tap("OpenSeverRewadsUI/btn_get");
    EXPECT_THAT(Popups(), ElementsAre("CommonCongratulationUI"));
    EXPECT_EQ(Congratulated(), 2000);

    EXPECT_THAT(Popups(), ElementsAre("SignInUI"));
    player.Tap("SignInUI/btn_collect");
    EXPECT_EQ(Earned(), 10);
    EXPECT_THAT(Popups(), IsEmpty());

    RestartWithoutReferral(0, {{"isFirstToMain", false}, {"offline_timestamp", 0}});
    EXPECT_THAT(Popups(), IsEmpty());

    RestartWithoutReferral(kSecondsPerDay, {{"isFirstToMain", false}, {"offline_timestamp", 0}});
    player.Tap(kClaim);
    EXPECT_EQ(Congratulated(), 200);
    player.WaitForText("Received");
    player.Tap("OpenSeverRewadsUI/btn_get");
    EXPECT_EQ(Congratulated(), 3000);
    player.Tap("SignInUI/btn_collect");
    EXPECT_EQ(Earned(), 20);
}

// The server books the day and the client credits it. The game is killed as its tap leaves, when the request may or
// may not have reached the server, and again once the server has booked the day, its answer lost on the way; the
// server, apart from the game, lives on. Credited once exactly when booked.
TEST_F(DailyBonuses, ACheckInWhoseAnswerIsLostIsCreditedOnceIfTheServerBookedIt) {
    for (const bool isAnswerLost : {false, true}) {
        SCOPED_TRACE(isAnswerLost ? "the answer lost" : "killed as the tap leaves");
        Player fresh;
        fresh.startPopups = true;
        fresh.giftSwitch = false;
        fresh.tables.SetColumn("CheckIn", "reward", 100);
        RelayedServer served(fresh);
        HoldingRelay& relay = *served.relay;
        const int before = fresh.Account().credit;
        const std::string tap = "tap " + std::string(kClaim);
        if (isAnswerLost) {
            relay.LoseAnswersFrom("C2S_daily_check_in");
            fresh.KillOnce(
                tap, [&] { return fresh.Account().checkIns == 1; }, "the booking");
        } else {
            fresh.KillDuring(tap, std::chrono::nanoseconds(0));
        }
        const bool isBooked = fresh.Account().checkIns == 1;
        fresh.Start();
        fresh.Wait(10);
        fresh.Restart();
        fresh.Wait(5);
        EXPECT_EQ(fresh.Account().credit, before + (isBooked ? 100 : 0));
        EXPECT_EQ(fresh.Account().checkIns, isBooked ? 1 : 0);
        fresh.Quit();
    }
}

// The check-in leaves on a link that drops before the server reads it. The game logs in again and is told that the day
// is not booked; only then does the server read the old link's request, and book the day. It is credited once.
TEST_F(DailyBonuses, ACheckInBookedAfterTheNextLinksStateIsCreditedOnce) {
    player.tables.SetColumn("CheckIn", "reward", 100);
    RelayedServer served(player);
    HoldingRelay& relay = *served.relay;
    const int before = player.Account().credit;

    relay.Hold("C2S_daily_check_in");
    player.Tap(kClaim);
    player.WaitUntil([&] { return relay.HeldRequests() == 1; }, "the check-in to leave");
    player.ForgetTraffic();
    relay.CutHeldClient();
    // The next link's login, and the state that it is told.
    player.WaitUntil([&] { return !player.Messages("S2C_info").empty(); }, "the state on the next link");
    player.Wait(1);
    EXPECT_EQ(player.Account().checkIns, 0);

    relay.DeliverHeld();
    player.WaitUntil([&] { return player.Account().checkIns == 1; }, "the late booking");
    player.Restart();
    player.Wait(5);
    player.Restart();
    player.Wait(5);
    EXPECT_EQ(player.Account().credit, before + 100);
    EXPECT_EQ(player.Account().checkIns, 1);
}

TEST_F(DailyBonuses, AnAbsenceTooShortToPayDoesNotStallTheChain) {
    player.Start();
    RestartWithoutReferral(0, {{"offline_timestamp", player.now - kHour / 2}});
    player.Tap("CheckInUI/btn_close");
    EXPECT_THAT(Popups(), ElementsAre("SignInUI"));
    player.Tap("SignInUI/btn_close");
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(DailyBonuses, AVideoDayIsCheckedInOnlyAfterItsVideoAndOnlyOnce) {
    player.tables.SetColumn("CheckIn", "video", 1);
    player.Start();
    player.Videos("skip");
    player.Tap(kClaim);
    player.WaitForText("Play video fail,Can't check in");
    EXPECT_THAT(player.Messages("C2S_daily_check_in"), IsEmpty());

    player.Videos("complete");
    player.Tap(kClaim);
    EXPECT_EQ(Congratulated(), 100);
    EXPECT_EQ(player.Messages("C2S_broadcast").at(0)["data"]["msg"]["def"], "Check In/" + player.Account().inviteCode);

    player.Tap("SignInUI/btn_close");
    player.Open("CheckInUI");
    player.Wait(1);
    EXPECT_FALSE(player.CanTap(kClaim));
}

TEST_F(DailyBonuses, TheSeventhSignInPaysCashWithTheGiftSwitchOnAndStartsANewWeek) {
    player.startPopups = false;
    player.giftSwitch = true;
    player.tables.SetColumn("CheckInDaily", "rewardType", 2);
    player.tables.SetColumn("CheckInDaily", "reward", 3);
    player.Arrange({{"signInDays", 6}});
    const double before = player.Account().cashCard;
    player.Open("SignInUI");
    EXPECT_EQ(player.Text("SignInUI/text_lastDayReward"), "+ $3");
    player.Tap("SignInUI/btn_collect");
    player.Try("tap SignInUI/btn_collect");
    EXPECT_EQ(Earned(), 0);
    player.Quit();
    EXPECT_DOUBLE_EQ(player.Account().cashCard, before + 3);
    EXPECT_EQ(player.Record("signInDays"), 0);
}

TEST_F(DailyBonuses, OfflineIncomeFollowsTheTimeOutOfFocus) {
    player.startPopups = false;
    player.Start();
    for (const auto& [away, offer] :
         {std::pair{kHour - 5, ""}, {kHour + 5, "x14"}, {2 * kHour + 5, "x21"}, {10 * kHour, "x28"}}) {
        player.Focus(false);
        player.Wait(0.1);
        player.Skip(away);
        player.Focus(true);
        player.Wait(1);
        EXPECT_EQ(player.Text("OfflineUI/text_number"), offer) << away;
        if (player.IsOpen("OfflineUI")) player.Tap("OfflineUI/btn_close");
    }
    EXPECT_THAT(player.Messages("C2S_update_credit"), IsEmpty());
}

}  // namespace
}  // namespace tarvexo
