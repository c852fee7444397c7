/*
 * Links a guest to one host, rewards both at once, and lets the host collect a percentage of what
 * the guest earns. AcceptInvitation creates the Invitation, AccrueCommission raises its counted
 * earnings, WakeFriends adds a bonus, and CollectCommission pays out what is due. The sum due is
 * not stored but derived by Pending, so the blocks shown and the payout agree. The blocks read
 * invitations from the store, so a handler saves its changes before it pushes.
 */
#include "server/handlers/invite.h"

#include <algorithm>

#include "game/app/protocol/records/social_records.h"
#include "runtime/io/text.h"
#include "server/handlers/balance.h"
#include "server/handlers/handlers.h"
#include "server/handlers/info.h"
#include "server/rules/catalogue.h"

namespace tarvexo::server {
namespace {

// Together these keep the sums over all of a host's friends within the records' 32 bits.
constexpr std::size_t kMaxFriends = 500;
// 500 friends at this cap make 5,000,000,000, so the summed commissions fit a signed 32-bit number
// only while kCommissionPercent is at most 42, before any bonuses.
constexpr std::int64_t kMaxCountedEarnings = 10'000'000;

// Rounds down the running total, not each earning, so fractions add up: at 10 percent, two
// earnings of 5 give 0 and then 1.
int Commission(const Invitation& invitation) {
    return static_cast<int>(invitation.guestEarnings * kCommissionPercent / 100);
}

// Both the commission and the bonuses count against `collected`: with 30, 20 and 40 collected, 10
// is left.
int Pending(const Invitation& invitation) {
    return Commission(invitation) + invitation.wakeUpBonus - invitation.collected;
}

// A wake-up counts like a visit, whether or not the friend came back. At exactly kFriendAwakeTime
// the friend is asleep again.
bool IsAwake(Request& request, const Invitation& invitation) {
    const Timestamp seenAt = request.store.GetAccount(invitation.guest).lastSeenAt;
    return request.now - std::max(seenAt, invitation.wokenAt) < kFriendAwakeTime;
}

void AcceptInvitation(Request& request, const C2S_invited_data& data) {
    Account& guest = request.player;
    Require(!request.store.InvitationOfGuest(guest.id), "You have already entered a code");
    // Accepts a whole invitation link or a code in lower case. The link is removed before the text
    // is put in upper case, while it still matches kInviteLink.
    std::optional<Account> host = request.store.FindByInviteCode(ToUpper(ReplaceAll(Trim(data.code), kInviteLink, "")));
    Require(host.has_value(), "Unknown invitation code");
    Require(host->id != guest.id, "This is your own code");
    // Counted before the new invitation is saved: a host with 499 friends may gain one more, a
    // host with 500 may not.
    Require(request.store.InvitationsByHost(host->id).size() < kMaxFriends, "This code has been used too often");

    const int reward = request.tables.inviteReward;
    ChangeCredit(request, guest, reward, "invited");
    ChangeCredit(request, *host, reward, "invite");
    // The look-up returned a copy of the host, so the new balance has to be written back.
    request.store.Save(*host);
    Invitation invitation{
        .guest = guest.id, .host = host->id, .time = request.now, .hostReward = reward, .guestEarnings = reward};
    // The guest's earnings start at the reward, so the host may have commission pending at once.
    request.store.Save(invitation);

    // The reply starts a fly-in that ends at the balance which the client holds by then.
    PushCredit(request, guest);
    request.Reply(S2C_invited_data{.invited = 1, .credit = reward});
    PushCredit(request, *host);
    PushStanding(request, *host);
}

void WakeFriends(Request& request) {
    for (Invitation& invitation : request.store.InvitationsByHost(request.player.id)) {
        // Waking a friend makes them awake, so repeating the request within kFriendAwakeTime adds
        // no second bonus.
        if (IsAwake(request, invitation)) continue;
        invitation.wokenAt = request.now;
        invitation.wakeUpBonus += kWakeUpBonus;
        request.store.Save(invitation);
    }
    request.Reply(S2C_invite_wakeup_data{});
    PushStanding(request, request.player);
}

void CollectCommission(Request& request) {
    std::int64_t owed = 0;
    for (Invitation& invitation : request.store.InvitationsByHost(request.player.id)) {
        // Must come before `collected` is raised, which brings Pending to 0: with 10 pending, the
        // other order would pay nothing.
        owed += Pending(invitation);
        invitation.collected += Pending(invitation);
        request.store.Save(invitation);
    }
    ChangeCredit(request, request.player, owed, "commission");
    // The client shows the pending sum that it holds when the reply comes, so the reply goes first.
    request.Reply(S2C_invite_wakeup_collect_data{});
    PushCredit(request, request.player);
    PushStanding(request, request.player);
}

}  // namespace

// Sums the reward stored with each invitation, so a later change of the reward leaves the figure
// for old friends as it was.
Invite InviteBlock(Request& request, const Account& host) {
    Invite invite{.code = host.inviteCode};
    for (const Invitation& invitation : request.store.InvitationsByHost(host.id)) {
        ++invite.count;
        invite.credit += invitation.hostReward;
        invite.history.push_back(
            {static_cast<double>(invitation.time), request.store.GetAccount(invitation.guest).inviteCode});
    }
    return invite;
}

InviteWakeup WakeUpBlock(Request& request, const Account& host) {
    InviteWakeup_summary summary;
    for (const Invitation& invitation : request.store.InvitationsByHost(host.id)) {
        ++summary.count;
        summary.credit += invitation.hostReward;
        summary.total += invitation.collected;
        summary.pending += Pending(invitation);
        summary.active += IsAwake(request, invitation) ? 1 : 0;
    }
    // False without friends, as 0 < 0 fails; with 2 of 3 awake it is true.
    return {.can_wakeup = summary.active < summary.count, .summary = summary};
}

std::vector<WakeUpCommission> CommissionsBlock(Request& request, const Account& host) {
    std::vector<WakeUpCommission> friends;
    for (const Invitation& invitation : request.store.InvitationsByHost(host.id)) {
        const Account guest = request.store.GetAccount(invitation.guest);
        friends.push_back({.uid = guest.inviteCode,
                           .nick = guest.DisplayName(),
                           .icon = guest.icon,
                           .commission = invitation.collected,
                           .pending_commission = {{"credit", Pending(invitation)}}});
    }
    // Ranks by what was already collected, not by what is pending; friends with equal sums keep
    // the store's order.
    std::ranges::stable_sort(friends, std::ranges::greater(), &WakeUpCommission::commission);
    return friends;
}

void AccrueCommission(Request& request, int earned) {
    std::optional<Invitation> invitation = request.store.InvitationOfGuest(request.player.id);
    if (!invitation) return;
    const int before = Commission(*invitation);
    // Past the cap the commission stops growing, so later earnings cause no push either.
    invitation->guestEarnings = std::min(invitation->guestEarnings + earned, kMaxCountedEarnings);
    request.store.Save(*invitation);
    // The host hears only of a change in whole units: at 10 percent, going from 40 to 45 stays at
    // 4 and is silent, and reaching 50 pushes.
    if (Commission(*invitation) != before) PushStanding(request, request.store.GetAccount(invitation->host));
}

void AddInviteHandlers(Router& router) {
    router.Answer(WSNetMsg::C2S_invited, &AcceptInvitation);
    router.Answer(WSNetMsg::C2S_invite_wakeup, &WakeFriends);
    router.Answer(WSNetMsg::C2S_invite_wakeup_collect, &CollectCommission);
}

}  // namespace tarvexo::server
