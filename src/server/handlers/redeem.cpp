/*
 * Takes diamonds or dollars from a player in return for a gift card, a cash-out or, for diamonds,
 * dollars. The two redeem handlers check the request against what is offered, change the balance,
 * book a Redeem through AddRedeem, reply, and then push the new figures. An exchange only moves
 * value between the two balances and books nothing. The two block functions turn booked redeems
 * back into the records that the client is shown, with a status worked out at that moment.
 */
#include "server/handlers/redeem.h"

#include <algorithm>

#include "game/app/protocol/records/redeem_records.h"
#include "server/handlers/balance.h"
#include "server/handlers/handlers.h"
#include "server/handlers/info.h"
#include "server/rules/catalogue.h"

namespace tarvexo::server {
namespace {

constexpr int kProcessing = 0;
constexpr int kSucceeded = 1;

// The status is not stored: it follows from the age of the redeem alone, so nothing has to run
// when processing ends. With a processing time of 60, a redeem booked at 1000 is processing at
// 1059 and succeeded at 1060.
int StatusOf(const Request& request, const Redeem& redeem) {
    return request.now - redeem.time < kRedeemProcessingTime ? kProcessing : kSucceeded;
}

void ListCountries(Request& request) {
    request.Reply(S2C_gift_country_data{GiftCountries()});
}

void ListGifts(Request& request, const C2S_gift_list_data& data) {
    request.Reply(S2C_gift_list_data{GiftsOfCountry(data.country)});
}

// None of the three replies below changes a balance on the client; the pushes after them do.
void RedeemGift(Request& request, const C2S_redeem_data& data) {
    request.RequireGiftSwitch();
    // The client names only the card; price, amount, currency and country are taken from the
    // catalogue entry.
    const auto entry = FindGift(data.id);
    Require(entry.has_value(), "This gift card is not offered");
    const Gifts& gift = entry->gift;
    ChangeCredit(request, request.player, -gift.credit, "redeem");
    // `cost` is in the unit that was paid, diamonds here and dollars in RedeemCashBalance. `kind`
    // tells the two apart, and each block function reads `cost` accordingly.
    AddRedeem(request, {.kind = Redeem::kGift,
                        .item = gift.id,
                        .provider = gift.provider,
                        .country = entry->country,
                        .currency = gift.currency,
                        .amount = gift.amount,
                        .cost = static_cast<double>(gift.credit),
                        .email = data.redeem_email});
    request.Reply(S2C_redeem_data{});
    PushCredit(request, request.player);
    PushInfo(request, {InfoFields::field_basic, InfoFields::field_gifts});
}

// The amount is in the player's currency, which on this server is always the dollar.
void RedeemCashBalance(Request& request, const C2S_redeem_cash_data& data) {
    request.RequireGiftSwitch();
    const std::vector<int>& offered = request.tables.cashAmounts;
    // Only an exact match with a listed amount passes, so there is no separate check of sign or
    // range.
    Require(std::ranges::find(offered, data.amount) != offered.end(), "This amount is not offered");
    ChangeDollars(request.player.usd, -data.amount);
    AddRedeem(request, {.kind = Redeem::kCash,
                        .country = kHomeCountry,
                        .currency = kHomeCurrency,
                        .amount = data.amount,
                        .cost = data.amount,
                        .email = data.redeem_email});
    request.Reply(S2C_redeem_cash_data{});
    PushInfo(request, {InfoFields::field_basic, InfoFields::field_redeem_cashes});
}

void ExchangeDiamonds(Request& request, const C2S_credit2USD_data& data) {
    request.RequireGiftSwitch();
    // A negative multiple would pass the remainder test and turn the exchange round, so the sign
    // is tested too. At 100 diamonds to the dollar, 250 is refused and 300 gives 3, so the
    // division below loses nothing.
    Require(data.credit > 0 && data.credit % kDiamondsPerDollar == 0, "Invalid amount");
    ChangeCredit(request, request.player, -data.credit, "exchange");
    ChangeDollars(request.player.usd, data.credit / kDiamondsPerDollar);
    // The reply carries the dollar balance, so it must come after ChangeDollars.
    request.Reply(S2C_credit2USD_data{request.player.usd});
    PushCredit(request, request.player);
    PushInfo(request, {InfoFields::field_basic});
}

}  // namespace

// The redeems are those of `account`, while `request` supplies the store and the time for the
// status.
std::vector<GiftRecordData> GiftsBlock(Request& request, const Account& account) {
    std::vector<GiftRecordData> records;
    for (const Redeem& redeem : request.store.Redeems(account.id, Redeem::kGift, kRedeemsShown)) {
        records.push_back({.id = std::to_string(redeem.id),
                           .time = static_cast<int>(redeem.time),
                           .status = StatusOf(request, redeem),
                           .country = redeem.country,
                           .provider = redeem.provider,
                           .type = kGiftType,
                           .currency = redeem.currency,
                           .amount = redeem.amount,
                           .credit = static_cast<int>(redeem.cost)});
    }
    return records;
}

std::vector<CashRecordData> CashesBlock(Request& request, const Account& account) {
    std::vector<CashRecordData> records;
    for (const Redeem& redeem : request.store.Redeems(account.id, Redeem::kCash, kRedeemsShown)) {
        records.push_back({.time = static_cast<int>(redeem.time),
                           .status = StatusOf(request, redeem),
                           .USD = redeem.cost,
                           .amount = redeem.amount,
                           .country = redeem.country,
                           .currency = redeem.currency});
    }
    return records;
}

// The account and time are overwritten from the request, so callers leave them out. The address is
// checked first, and only one that passes is remembered on the player.
void AddRedeem(Request& request, Redeem redeem) {
    RequireEmail(redeem.email);
    request.player.redeemEmail = redeem.email;
    redeem.account = request.player.id;
    redeem.time = request.now;
    request.store.Save(redeem);
}

void AddRedeemHandlers(Router& router) {
    router.Answer(WSNetMsg::C2S_gift_country, &ListCountries);
    router.Answer(WSNetMsg::C2S_gift_list, &ListGifts);
    router.Answer(WSNetMsg::C2S_redeem, &RedeemGift);
    router.Answer(WSNetMsg::C2S_redeem_cash, &RedeemCashBalance);
    router.Answer(WSNetMsg::C2S_credit2USD, &ExchangeDiamonds);
}

}  // namespace tarvexo::server
