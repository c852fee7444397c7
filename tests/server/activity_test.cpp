/*
 * Plays daily rewards and the raffle through a player's session, and checks the raffle's draw on
 * its own against its stated chances. The fixture's clock, now, moves only when a test moves it,
 * so daily limits, waiting times and draws fall exactly where a test puts them. Requests that must
 * succeed go through Ask or Send, the others through ExpectRefused. Some tests restart the server
 * and log the player in again, which shows that the state is kept in the store.
 */
#include <numeric>

#include "server/rules/raffle.h"
#include "server/service_fixture.h"

namespace tarvexo::server {
namespace {

class ActivityTest : public ServiceFixture {
protected:
    // Asking for the state can itself change what follows: once it has shown a pool as closed,
    // that pool takes no more tickets.
    Json Raffle(const Player& who) { return Ask(who, "common_raffle_extra_info", "null"); }
    Json Winners() { return Ask(player, "common_raffle_history")["history"]; }

    // Credit is set to 10,000, not added to, so each call begins with the same means. A
    // reveal_time of 0 means that the pool is still selling; the purchase that sells it out sets
    // the time and ends the loop.
    void BuyWholePool() {
        store->Edit(player.id, [](Account& account) { account.credit = 10'000; });
        while (Raffle(player)["reveal_time"] == 0) Ask(player, "common_raffle_pool_buy_ticket", R"({"price_type":2})");
    }

    Player player = Start();
};

TEST_F(ActivityTest, CheckInCountsTodayOnlyFromTomorrowAndEndsWithItsTable) {
    for (int day = 0; day < 3; ++day) {
        EXPECT_EQ(Block(player, "basic")["daily_check_in"], Json(Json::Object{{"day", day}, {"next_time", 0}}));
        const Messages sent = Send(player, "daily_check_in");
        ASSERT_EQ(NamesOf(sent), (Names{"daily_check_in", "info"}));
        EXPECT_EQ(sent[0].data["credit"], 10 * (day + 1));
        // The info sent with a claim still gives the day just claimed, with the time of the next
        // claim. Only after that time does the day move on.
        EXPECT_EQ(sent[1].data["basic"]["daily_check_in"]["day"], day);
        EXPECT_EQ(sent[1].data["basic"]["daily_check_in"]["next_time"], now + 12 * kHour);
        // The second claim is refused after a restart too, so the claim was stored and not just
        // remembered by the session.
        Restart();
        player = Start(player.uid);
        ExpectRefused(player.session, "daily_check_in", "{}");
        // Moves on by 1, 2 and then 3 days: days left out neither cost the player a step nor count
        // as one. After three claims the table is used up.
        now += (day + 1) * kDay;
    }
    EXPECT_EQ(Block(player, "basic")["daily_check_in"]["day"], 3);
    ExpectRefused(player.session, "daily_check_in", "{}");
    EXPECT_EQ(AccountOf(player).credit, 0) << "the client asks for the reward itself";
}

TEST_F(ActivityTest, SignInPaysOnceADayTwiceOnExtraDaysAndRepeatsWeekly) {
    const std::string extra = R"({"extra":true})";
    for (int day = 1; day <= 8; ++day, now += kDay) {
        // A sign-in with close set does not use up the day, since the plain one after it still
        // succeeds.
        Ask(player, "daily_sign_in", R"({"close":true})");
        Ask(player, "daily_sign_in");
        ExpectRefused(player.session, "daily_sign_in", "{}");
        // The extra sign-in exists on days 3 and 7 only, once each. The refusal below is the
        // second try on those days and the first on the others.
        if (day == 3 || day == 7) Ask(player, "daily_sign_in", extra);
        ExpectRefused(player.session, "daily_sign_in", extra);
    }
    // Seven days pay 28, the extras 3 and 7 more, and day 8 begins a new week with 1: 39 in all.
    EXPECT_EQ(AccountOf(player).credit, (1 + 2 + 3 + 4 + 5 + 6 + 7) + 3 + 7 + 1);
    EXPECT_EQ(LogIn(player.uid).login["daily_sign_in"]["days"], 1);
}

TEST_F(ActivityTest, TicketsGetCheaperUpToTheCap) {
    const std::string row = R"({"price_type":0})";
    // Refused because the new player has no credit yet.
    ExpectRefused(player.session, "common_raffle_pool_buy_ticket", row);
    int credit = Ask(player, "update_credit", R"({"change":1000})")["credit"].AsInt();
    for (const int price : {60, 57, 54, 51, 48, 45, 45}) {
        const Messages sent = Send(player, "common_raffle_pool_buy_ticket", row);
        ASSERT_EQ(NamesOf(sent), (Names{"common_raffle_pool_buy_ticket", "update_credit"}));
        // The comparison also lowers the running balance: 1000 becomes 940, then 883, and so on.
        // The price falls by 3 with each ticket until it stays at 45.
        EXPECT_EQ(sent[1].data["credit"], credit -= price);
    }
    const Json state = Raffle(player);
    EXPECT_EQ(state["ticket"], 7);
    EXPECT_EQ(state["cur_buy_cnt0"], 7);
    EXPECT_EQ(state["cur_buy_cnt1"], 0);
    EXPECT_EQ(state["progress"], 0.07);
}

TEST_F(ActivityTest, FreeAndVideoTicketsKeepToTheirDailyLimits) {
    const char* name = "common_raffle_pool_free_ticket";
    EXPECT_EQ(Raffle(player)["is_free"], 1);
    Ask(player, name, R"({"ad":false})");
    ExpectRefused(player.session, name, R"({"ad":false})");
    // Each pass ends by moving the clock one interval on, so the next video ticket is allowed. The
    // refusal inside the loop is due to the interval, the one after the loop to the daily limit.
    for (int left = raffle::kVideoTicketsPerDay - 1; left >= 0; --left, now += raffle::kVideoTicketInterval) {
        Ask(player, name, R"({"ad":true})");
        ExpectRefused(player.session, name, R"({"ad":true})");
        EXPECT_EQ(Raffle(player)["ad_lefts"], left);
        EXPECT_EQ(Raffle(player)["last_ad_buy_time"], now);
    }
    ExpectRefused(player.session, name, R"({"ad":true})");
    EXPECT_EQ(Raffle(player)["is_free"], 0);
    EXPECT_EQ(Raffle(player)["ticket"], 1 + raffle::kVideoTicketsPerDay);
    // One in the morning of the next day, which renews the free ticket and the video tickets
    // together.
    now = kNoon + 13 * kHour;
    EXPECT_EQ(Raffle(player)["is_free"], 1);
    EXPECT_EQ(Raffle(player)["ad_lefts"], raffle::kVideoTicketsPerDay);
}

TEST_F(ActivityTest, ASoldOutPoolIsDrawnAndEachPrizePaidOnce) {
    const Player bystander = Start();
    for (int round = 1; round <= 2; ++round) {
        BuyWholePool();
        EXPECT_EQ(Raffle(player)["reveal_time"], now + raffle::kRevealDelay);
        EXPECT_EQ(Raffle(player)["probability"]["reward2"], 0.5);
        // The bystander has taken no free ticket, but a closed pool offers none.
        EXPECT_EQ(Raffle(bystander)["is_free"], 0);
        ExpectRefused(player.session, "common_raffle_pool_buy_ticket", R"({"price_type":0})");
        // The round being played is not in the history before its draw: 0 winners in the first
        // round, 1 in the second.
        EXPECT_EQ(Winners().Size(), static_cast<std::size_t>(round - 1));
        now += raffle::kRevealDelay;
    }
    EXPECT_EQ(Raffle(bystander)["rank"], 0);
    Restart();
    player = Start(player.uid);
    EXPECT_EQ(Winners()[1]["NO"], 2);
    EXPECT_EQ(Winners()[1]["name"], player.code);

    const int dollars = raffle::kPrizes[0].value;
    // Both rounds were won and neither was claimed. Each request pays one prize, so the balance is
    // once and then twice the first prize, and the state offers the second win only after the
    // first is paid.
    for (int claims = 1; claims <= 2; ++claims) {
        const Json state = Raffle(player);
        EXPECT_EQ(state["rank"], 1);
        EXPECT_EQ(state["last_reward"], 1);
        EXPECT_EQ(state["USDs"], dollars);
        EXPECT_EQ(state["ticket"], 0);
        EXPECT_EQ(Send(player, "get_common_raffle_reward").at(1).data["basic"]["USD"], claims * dollars);
    }
    EXPECT_EQ(Raffle(player)["last_reward"], 0);
    ExpectRefused(player.session, "get_common_raffle_reward", "{}");
}

TEST_F(ActivityTest, APoolThatDoesNotSellOutIsDrawnAfterADayWithoutInventedWinners) {
    Ask(player, "common_raffle_pool_free_ticket");
    now += raffle::kSalesTime;
    EXPECT_EQ(Raffle(player)["reveal_time"], now + raffle::kRevealDelay);
    now += raffle::kRevealDelay;
    const Json state = Raffle(player);
    // The rest of the test needs the consolation prize, which is paid in credit. It depends on the
    // random sequence, so a change in how many numbers are drawn before this point can break it.
    ASSERT_EQ(state["rank"], raffle::kConsolationRank) << "this seed draws three unsold numbers";
    // Unsold numbers that are drawn do not appear as winners.
    EXPECT_EQ(Winners().Size(), 0u);
    const Messages sent = Send(player, "get_common_raffle_reward");
    ASSERT_EQ(NamesOf(sent), (Names{"get_common_raffle_reward", "update_credit"}));
    EXPECT_EQ(sent[1].data["credit"], state["credit"]);
    EXPECT_GT(AccountOf(player).credit, 0);
}

// The player learns of a close for time only from a state, so until one has shown it their tickets still join.
TEST_F(ActivityTest, APoolThatRanOutOfTimeTakesTicketsUntilAStateShowsItClosed) {
    Ask(player, "common_raffle_pool_free_ticket");
    // Taken before the clock moves: the draw is due by the end of sales, not by the later moment
    // at which a state first shows the close.
    const Timestamp drawAt = now + raffle::kSalesTime + raffle::kRevealDelay;
    now += raffle::kSalesTime;
    store->Edit(player.id, [](Account& account) { account.credit = 10'000; });
    Ask(player, "common_raffle_pool_free_ticket");
    Ask(player, "common_raffle_pool_buy_ticket", R"({"price_type":0})");
    // The history is not a state of the pool, so asking for it leaves the pool open and the
    // purchase after it succeeds.
    EXPECT_EQ(Winners().Size(), 0u);
    Ask(player, "common_raffle_pool_buy_ticket", R"({"price_type":0})");
    const Json state = Raffle(player);
    EXPECT_EQ(state["ticket"], 4);
    EXPECT_EQ(state["reveal_time"], drawAt);
    // Only four tickets were sold; a closed pool reports full progress whatever was sold.
    EXPECT_EQ(state["progress"], 1.0);
    ExpectRefused(player.session, "common_raffle_pool_buy_ticket", R"({"price_type":0})");
    now = drawAt;
    EXPECT_EQ(Raffle(player)["rank"], raffle::kConsolationRank) << "this seed draws three unsold numbers";
}

TEST(RaffleDraw, PrizesComeUpAsOftenAsTheChancesSay) {
    constexpr int kDraws = 20'000;
    // The fixed seed makes each run draw the same sequence, so the test cannot fail by chance.
    std::mt19937_64 random(1);
    for (const std::vector<int>& tickets : {std::vector{30}, std::vector{10, 100, 5}}) {
        // Indexed by rank, so share[1] belongs to chances[0] below. With 20,000 draws the standard
        // error is at most about 0.0035, which leaves the tolerance of 0.01 nearly three times as
        // wide.
        std::array<double, raffle::kConsolationRank + 1> share{};
        for (int i = 0; i < kDraws; ++i) share.at(raffle::Draw(tickets, random)[0]) += 1.0 / kDraws;
        const auto chances = raffle::Chances(tickets[0], std::accumulate(tickets.begin(), tickets.end(), 0));
        for (int rank = 1; rank <= raffle::kDrawnPrizes; ++rank) EXPECT_NEAR(share[rank], chances[rank - 1], 0.01);
    }
}

}  // namespace
}  // namespace tarvexo::server
