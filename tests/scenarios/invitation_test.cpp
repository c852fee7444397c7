// Two installations on one server: an invitation, and the commission that follows from it.
#include <gmock/gmock.h>

#include "server/rules/catalogue.h"
#include "support/player.h"
#include "support/server_program.h"

namespace tarvexo {
namespace {

using testing::HasSubstr;
using testing::Not;

// Leaves the outcome to the caller: an accepted code closes the screen, a refused one leaves it
// open.
void EnterCode(Player& player, const std::string& code) {
    player.Open("ReferralCodeUI");
    player.Type("ReferralCodeUI/textp_InputCode", code);
    player.Tap("ReferralCodeUI/btn_inviteGo");
}

void ExpectRefused(Player& player, const std::string& code) {
    EnterCode(player, code);
    player.WaitForText("That code cannot be used");
    // Closes the screen that the refusal left open, so that the next code can be entered.
    player.Tap("ReferralCodeUI/btn_close");
    player.WaitForClosed("ReferralCodeUI");
}

void ExpectNeverReceived(Player& player, const std::string& secret) {
    // Without any message the search below would pass without having looked at anything.
    EXPECT_FALSE(player.Messages("S2C_info").empty());
    for (const char* type :
         {"S2C_info", "S2C_invited", "S2C_update_credit", "S2C_invite_wakeup", "S2C_invite_wakeup_collect"}) {
        for (const Json& message : player.Messages(type)) EXPECT_THAT(message.Dump(), Not(HasSubstr(secret)));
    }
}

TEST(InvitationJourney, BothAreCreditedAndTheHostWakesAndCollects) {
    const TempFolder folder;
    // Declared before the players, so it is destroyed after them and they never outlive their
    // server.
    const ServerProgram program(folder / "server.db");
    server::Store store(folder / "server.db");
    Player host;
    Player guest;
    guest.seed = host.seed + 1;
    // The host starts first and so gets the first account; the lookups by position below depend on
    // this order.
    for (Player* player : {&host, &guest}) {
        player->serverUrl = program.Url();
        player->Start();
        player->GoHome();
    }
    const server::Account hostBefore = store.Accounts().at(0);
    const server::Account guestBefore = store.Accounts().at(1);
    // Reads the account afresh at each call, so the gain is always counted from the balance before
    // the invitation.
    const auto gained = [&](const server::Account& before) {
        return store.GetAccount(before.id).credit - before.credit;
    };

    host.Open("InviteUI");
    const std::string code = host.Text("InviteUI/btn_invitationCode/text_invitationCode");
    const int reward = std::stoi(host.Text("InviteUI/com_invitedStatus/text_diamondsNumber"));
    host.Tap("InviteUI/btn_invitationLink");
    EXPECT_THAT(host.HostCalls("copy").at(0).Dump(), HasSubstr(server::kInviteLink + code));

    ExpectRefused(guest, "NOBODY");
    // A player's own code is refused, just like an unknown one.
    ExpectRefused(guest, guestBefore.inviteCode);
    guest.Open("InviteUI");
    EnterCode(guest, code);
    guest.WaitForClosed("ReferralCodeUI");
    EXPECT_FALSE(guest.CanTap("InviteUI/btn_beinvited"));
    // A player can be invited once; the same code is refused the second time, and the gains
    // checked next hold a single reward.
    ExpectRefused(guest, code);
    EXPECT_EQ(gained(guestBefore), reward);
    EXPECT_EQ(gained(hostBefore), reward);
    ExpectNeverReceived(guest, hostBefore.uid);
    guest.Quit();

    // The guest has quit, so it no longer counts as present, and moving its last visit back by the
    // awake time puts it to sleep at once.
    store.Edit(guestBefore.id, [](server::Account& account) { account.lastSeenAt -= server::kFriendAwakeTime; });
    host.Tap("InviteUI/btn_wakeUp");
    host.WaitUntil([&] { return host.Text("WakeUpUI/text_activedNumber") == "1"; }, "the sleeping friend");
    EXPECT_EQ(host.Text("WakeUpUI/list_friendList/0/text_playerName"), guestBefore.inviteCode);
    // Whole-number division after the multiplication rounds the commission down: 10 percent of a
    // reward of 55 would be 5, to which the bonus is added.
    const int owed = reward * server::kCommissionPercent / 100 + server::kWakeUpBonus;
    host.Tap("WakeUpUI/btn_free");
    host.WaitForText("You've got " + std::to_string(owed) + " Diamonds");
    host.Tap("CommonCongratulationUI/btn_get");
    host.WaitForClosed("CommonCongratulationUI");
    // The host's total holds both the invitation's reward and what was collected here.
    EXPECT_EQ(gained(hostBefore), reward + owed);
    EXPECT_EQ(host.Text("WakeUpUI/text_receivedReward"), std::to_string(owed));
    EXPECT_FALSE(host.CanTap("WakeUpUI/btn_free"));
    ExpectNeverReceived(host, guestBefore.uid);
}

}  // namespace
}  // namespace tarvexo
