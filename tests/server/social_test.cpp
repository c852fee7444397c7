/*
 * Checks what players do to each other through the service: invite codes, commissions and wake-up
 * bonuses, rankings and broadcasts. One player's request may also send messages to others, so the
 * tests look at the sender's replies through `Send` and at what the others got through `Received`,
 * which hands over what has come since the last look. A host and a guest are ready before each
 * test. The amounts expected are worked out from the rules' constants where these apply.
 */
#include <gmock/gmock.h>

#include "runtime/io/text.h"
#include "server/rules/catalogue.h"
#include "server/service_fixture.h"

namespace tarvexo::server {
namespace {

using testing::HasSubstr;
using testing::Not;

class SocialTest : public ServiceFixture {
protected:
    static std::string Code(const std::string& code) { return R"({"code":")" + code + R"("})"; }
    Json Summary() { return Block(host, "invite_wakeup")["summary"]; }

    // The host is declared, and so created, before the guest. The ranking test relies on this, as
    // the older account wins a tie.
    Player host = Start();
    Player guest = Start();
};

TEST_F(SocialTest, ACodeCreditsBothSidesOnce) {
    // The code is accepted in lower case and with a space before it, as a person may type it.
    const Messages sent = Send(guest, "invited", Code(" " + ToLower(host.code)));
    ASSERT_EQ(NamesOf(sent), (Names{"update_credit", "invited"}));
    EXPECT_EQ(sent[0].data["credit"], kInviteReward);
    EXPECT_EQ(sent[1].data["invited"], 1);

    const Messages told = Received(host.session);
    ASSERT_EQ(NamesOf(told), (Names{"update_credit", "info"}));
    EXPECT_EQ(told[0].data["credit"], kInviteReward);
    EXPECT_EQ(told[1].data["invite"]["count"], 1);
    // The guest has set no nick, so the public code stands in for it. The uid must not appear,
    // since a login is made with it.
    EXPECT_EQ(told[1].data["rank_commision"][0]["nick"], guest.code);
    EXPECT_THAT(told[1].ToText(), Not(HasSubstr(guest.uid)));

    // The guest has used a code already, so another host's code is refused as well.
    ExpectRefused(guest.session, "invited", Code(Start().code));
    Restart();
    EXPECT_EQ(LogIn(guest.uid).login["personal"]["invited"], 1);
    EXPECT_EQ(LogIn(host.uid).login["basic"]["credit"], kInviteReward);
}

TEST_F(SocialTest, TheHostWakesASleepingFriendAndCollectsOnce) {
    Ask(guest, "invited", Code(host.code));
    for (const char* change : {"95", "-50", "5"})
        Ask(guest, "update_credit", R"({"change":)" + std::string(change) + "}");
    // Commission is owed on what the guest gains, the invite reward included, and a loss takes
    // nothing off: 200 + 95 + 5 = 300, although the guest's credit ends at 250.
    const int commission = (kInviteReward + 100) * kCommissionPercent / 100;
    Ask(host, "invite_wakeup");
    EXPECT_EQ(Summary()["pending"], commission) << "an active friend cannot be woken";

    now += kFriendAwakeTime;
    EXPECT_EQ(Summary()["active"], 0);
    const int owed = commission + kWakeUpBonus;
    // The second round wakes the same friend again at the same time. It must add no second bonus,
    // and collecting must leave the credit and the total as they were.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(Send(host, "invite_wakeup").at(1).data["invite_wakeup"]["summary"]["pending"], attempt ? 0 : owed);
        const Messages sent = Send(host, "invite_wakeup_collect");
        ASSERT_EQ(NamesOf(sent), (Names{"invite_wakeup_collect", "update_credit", "info"}));
        EXPECT_EQ(sent[1].data["credit"], kInviteReward + owed);
        EXPECT_EQ(sent[2].data["invite_wakeup"]["summary"]["pending"], 0);
        EXPECT_EQ(sent[2].data["invite_wakeup"]["summary"]["total"], owed);
    }
    // The commission is paid on top and not taken from the guest: 200 + 95 - 50 + 5 = 250.
    EXPECT_EQ(AccountOf(guest).credit, kInviteReward + 50);
}

TEST_F(SocialTest, TheRankingOrdersStoredBestScoresUnderPublicNames) {
    const Player cheat = Start();
    const Player broken = Start();
    // The four scores are a fraction without a remainder, a whole number, one far too large for an
    // int and one that is no number. They are ranked as 900, 1200, 2147483647 and 0.
    Send(host, "preferences", R"({"max_score":900.0})");
    Send(guest, "preferences", R"({"max_score":1200})");
    Send(cheat, "preferences", R"({"max_score":1e300})");
    Send(broken, "preferences", R"({"max_score":{"a":1}})");
    Ask(guest, "set_personal", R"({"nick":"Ann"})");

    const Json season = Ask(host, "ranking_v2", R"({"name":"max_score"})")["cur_season"];
    Names rows;
    for (const Json& row : season["ranking"].AsArray()) {
        rows.push_back(row["num"].Text() + " " + row["name"].Text() + " " + row["score"].Text());
    }
    EXPECT_EQ(rows, (Names{"1 " + cheat.code + " 2147483647", "2 Ann 1200", "3 " + host.code + " 900",
                           "4 " + broken.code + " 0"}));
    // The host asks and is third, so its own row must equal the one at index 2.
    EXPECT_EQ(season["personal_ranking"], season["ranking"][2]);
    EXPECT_THAT(season.Dump(), Not(HasSubstr(guest.uid)));

    Ask(broken, "update_credit", R"({"change":5})");
    const Json own = Ask(broken, "ranking_v2", R"({"name":"credit","personal_only":true})")["cur_season"];
    // With `personal_only` the list stays empty, but the player's own place is still worked out
    // among all.
    EXPECT_EQ(own["ranking"].Size(), 0u);
    EXPECT_EQ(own["personal_ranking"]["num"], 1);
    // Accounts that have earned nothing are listed too.
    EXPECT_EQ(Ask(host, "ranking_v2", R"({"name":"commission"})")["cur_season"]["ranking"].Size(), 4u);
}

// The ranking is kept rather than worked out for each request, so it must follow every way that a score changes.
TEST_F(SocialTest, TheKeptRankingFollowsEveryChangeOfAScore) {
    const auto place = [&](const Player& player, const char* measure) {
        const std::string request = R"({"name":")" + std::string(measure) + R"("})";
        return Ask(player, "ranking_v2", request)["cur_season"]["personal_ranking"]["num"].AsInt();
    };
    EXPECT_EQ(place(guest, "max_score"), 2) << "the older account wins a tie";
    EXPECT_EQ(place(guest, "credit"), 2);
    EXPECT_EQ(place(guest, "commission"), 2);

    Send(guest, "preferences", R"({"max_score":50})");
    EXPECT_EQ(place(guest, "max_score"), 1);
    const Player newcomer = Start();
    EXPECT_EQ(place(newcomer, "max_score"), 3);

    // A score of 60 would take the first place from the guest's 50. The oversized text in the same
    // message gets all of it refused, so the score must not reach the ranking either.
    Send(newcomer, "preferences", R"({"max_score":60,"x":")" + std::string(600 << 10, 'x') + R"("})");
    EXPECT_EQ(place(newcomer, "max_score"), 3) << "a refused request changes no place";

    Ask(newcomer, "update_credit", R"({"change":5})");
    EXPECT_EQ(place(newcomer, "credit"), 1);

    EXPECT_EQ(place(newcomer, "commission"), 3);
    // The newcomer becomes the guest's host, and the commission on the guest's gains then lifts it
    // from last to first.
    Send(guest, "invited", Code(newcomer.code));
    Ask(guest, "update_credit", R"({"change":1000})");
    Ask(newcomer, "invite_wakeup_collect");
    EXPECT_EQ(place(newcomer, "commission"), 1);

    // Another process, such as an operator's tool, writes the same file.
    Store(folder / "server.db").Edit(host.id, [](Account& account) { account.credit = 1'000'000; });
    // The host had no credit until this write, which did not pass through the service. The kept
    // ranking must notice it all the same.
    EXPECT_EQ(place(host, "credit"), 1);
}

TEST_F(SocialTest, ABroadcastReachesEveryoneLoggedInButCannotFloodThem) {
    const Player loading = LogIn();
    // Connected but not logged in, so the broadcast must pass it by.
    const SessionId stranger = Connect();
    const std::string message = R"({"msg":{"def":"Check In/Ann","FR":null}})";
    EXPECT_EQ(NamesOf(Send(host, "broadcast", message)), Names{"broadcast"});
    EXPECT_EQ(Received(loading.session).at(0).data["msg"]["def"], "Check In/Ann");
    EXPECT_TRUE(Received(stranger).empty());

    for (int i = 0; i < 50; ++i) Send(host, "broadcast", message);
    // The guest has not looked since the first broadcast, so 20 of the 51 sent got through, that
    // one included.
    EXPECT_EQ(Received(guest.session).size(), 20u);

    // Accounts are free, so an address has its own allowance, shared by all that come from it.
    service->CurrentSettings().limits.broadcastsPerDay = 30;
    Received(guest.session);
    // Each of the five accounts stays within the 20 that one account may send, so of these 100
    // messages it is the address's allowance of 30 that stops the rest. The host's 20 came from
    // another address and take nothing from it.
    for (int account = 0; account < 5; ++account) {
        const Player speaker = LogIn("", false, "192.0.2.9");
        for (int i = 0; i < 20; ++i) Send(speaker, "broadcast", message);
    }
    EXPECT_EQ(Received(guest.session).size(), 30u);
    now += kDay;
    EXPECT_EQ(NamesOf(Send(LogIn("", false, "192.0.2.9"), "broadcast", message)), Names{"broadcast"});
}

}  // namespace
}  // namespace tarvexo::server
