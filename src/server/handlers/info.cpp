/*
 * Builds the blocks of account data that the client asks for by name, and the pushes that keep
 * them current. A request and a push take the same path: Blocks calls the builder behind each
 * wanted name and gathers the results in one JSON object. The builders take the account as an
 * argument, so the same code serves the player who asked and another player whose balances have
 * just changed. SetPersonal goes the other way and writes the sent fields into the player's
 * account.
 */
#include "server/handlers/info.h"

#include <algorithm>

#include "server/handlers/check_in.h"
#include "server/handlers/handlers.h"
#include "server/handlers/invite.h"
#include "server/handlers/redeem.h"

namespace tarvexo::server {
namespace {

// The client only tests it against 0; its own limits decide when an interstitial shows.
constexpr double kInterstitialPercent = 100;

// Bounds the sex and mobile fields as well as the nick.
constexpr std::size_t kMaxNameBytes = 96;
constexpr std::size_t kMaxAddressBytes = 1024;

// An account without changes still gets this member, as an empty list, because Blocks goes by the
// names wanted and not by what a builder returns.
std::vector<CreditRecordData> CreditsBlock(Request& request, const Account& account) {
    std::vector<CreditRecordData> records;
    for (const CreditChange& change : request.store.CreditChanges(account.id)) {
        records.push_back(
            {static_cast<int>(change.id), static_cast<int>(change.time), change.source, change.change, change.balance});
    }
    return records;
}

// Holds only the blocks named: the client takes a member's presence for news.
Json Blocks(Request& request, const Account& account, const std::vector<std::string>& names) {
    Json blocks = Json::Object();
    // A builder, with the store reads it makes, runs only if its name is wanted. Names that match
    // no offer are ignored, and a repeated name still gives one member.
    const auto offer = [&](const char* name, auto build) {
        if (std::ranges::find(names, name) != names.end()) blocks[name] = ToJson(build(request, account));
    };
    offer(InfoFields::field_invite, &InviteBlock);
    offer(InfoFields::field_invite_wakeup, &WakeUpBlock);
    offer(InfoFields::field_basic, &BasicBlock);
    offer(InfoFields::field_personal, &PersonalBlock);
    offer(InfoFields::field_gifts, &GiftsBlock);
    offer(InfoFields::field_redeem_cashes, &CashesBlock);
    offer(InfoFields::field_rank_commision, &CommissionsBlock);
    offer(InfoFields::field_credits, &CreditsBlock);
    return blocks;
}

// A login sets `started` only for a relogin, so after a fresh login the first info request is what
// turns it on.
void GetInfo(Request& request, const C2S_info_data& data) {
    request.session.started = true;
    request.Reply(Blocks(request, request.player, data.fields));
}

void SetPersonal(Request& request, const C2S_set_personal_data& data) {
    // An absent field keeps its stored value, while one that is sent, even if empty, replaces it.
    const auto set = [](std::string& stored, const std::optional<std::string>& sent, std::size_t maxBytes) {
        if (!sent) return;
        RequireShort(*sent, maxBytes);
        stored = *sent;
    };
    Account& player = request.player;
    set(player.nick, data.nick, kMaxNameBytes);
    // The game has no way to choose a picture: it only sends back the personal block that it was given. Other
    // players' games would fetch any other address.
    Require(!data.icon || data.icon->empty() || *data.icon == player.icon, "Icon not accepted");
    set(player.icon, data.icon, kMaxAddressBytes);
    set(player.sex, data.sex, kMaxNameBytes);
    set(player.mobile, data.mobile, kMaxNameBytes);
    set(player.email, data.email, kMaxAddressBytes);
    set(player.messagingToken, data.firebase_token, kMaxAddressBytes);
    request.Reply(Json(Json::Object()));
}

}  // namespace

// The gift switch is worked out for `account`, which in a push may be someone other than the
// player who asked.
Basic BasicBlock(Request& request, const Account& account) {
    return {.daily_check_in = CheckInBlock(request, account),
            .credit = account.credit,
            .USD = account.usd,
            .SPEC_COIN = SPEC_COIN_Basic{.PP = static_cast<float>(account.cashCard),
                                         .CASH_P = static_cast<float>(account.cashPiece),
                                         .AWS = static_cast<float>(account.giftCard)},
            .IDP = kInterstitialPercent,
            .gifts_switch = request.GiftSwitchOf(account)};
}

// `invited` is 1 for a player who has entered someone's code; having invited others does not
// count.
Personal PersonalBlock(Request& request, const Account& account) {
    return {.mobile = account.mobile,
            .invited = request.store.InvitationOfGuest(account.id) ? 1 : 0,
            .firebase_token = account.messagingToken,
            .redeem_cnt = request.store.RedeemCount(account.id),
            .sex = account.sex,
            .nick = account.nick,
            .redeem_email = account.redeemEmail,
            .email = account.email,
            .icon = account.icon};
}

void PushInfo(Request& request, const std::vector<std::string>& blocks) {
    request.Push(WSNetMsg::S2C_info, Blocks(request, request.player, blocks));
}

// The same account chooses the receiver and fills the blocks. Balances come from the object passed
// in, so a caller that has changed an account must pass the changed one.
void PushStanding(Request& request, const Account& account) {
    request.PushTo(account.id, WSNetMsg::S2C_info,
                   Blocks(request, account,
                          {InfoFields::field_basic, InfoFields::field_invite, InfoFields::field_invite_wakeup,
                           InfoFields::field_rank_commision}));
}

void AddInfoHandlers(Router& router) {
    router.Answer(WSNetMsg::C2S_info, &GetInfo);
    router.Answer(WSNetMsg::C2S_set_personal, &SetPersonal);
}

}  // namespace tarvexo::server
