// Cash-outs of the cash-card balance, and their history. Each item can be redeemed once.
#include "server/handlers/cash_card.h"

#include <algorithm>
#include <cmath>

#include "game/app/protocol/records/money_records.h"
#include "game/app/protocol/records/redeem_records.h"
#include "server/handlers/balance.h"
#include "server/handlers/handlers.h"
#include "server/handlers/redeem.h"
#include "server/rules/catalogue.h"

namespace tarvexo::server {
namespace {

// Lower ids are the cards of the table.
constexpr int kWholeBalanceItem = 99;
constexpr const char* kFirstRedeemKey = "firstRedeem";
// Plus the day of the five-day ladder.
constexpr int kDailyItemBase = 100;
constexpr const char* kPaidDaysKey = "redeemSuccessDays";
// The cards that the redeem page no longer offers.
constexpr const char* kRedeemedCardsKey = "newNewPPCardAlreadyRedeemIds";
// The client rounds the whole balance to cents.
constexpr double kCent = 0.01;
// Server-side counters, in ten-thousandths of a dollar: what the latest whole-balance cash-out took, and the debit
// that its client will still send for it, for a client that does not name that debit (which is then known by its
// amount alone).
constexpr const char* kWholeBalanceTaken = "wholeBalanceTaken";
constexpr const char* kWholeBalanceDebitDue = "wholeBalanceDebitDue";
// As an applied change's.
constexpr std::size_t kMaxDebitIdBytes = 64;
constexpr double kStepsPerDollar = 10'000;

std::int64_t Steps(double dollars) {
    return std::llround(dollars * kStepsPerDollar);
}

std::int64_t ServerCounter(Request& request, const char* name) {
    return request.store.Counter(request.player.id, name, std::nullopt);
}

void SetServerCounter(Request& request, const char* name, std::int64_t value) {
    request.store.AddToCounter(request.player.id, name, std::nullopt, value - ServerCounter(request, name));
}

// Takes the whole balance in the same transaction that books its cash-out, and notes the debit that the client will
// send for it. A repeat replaces the first try, so what that took comes back first. Returns what was taken.
double TakeWholeBalance(Request& request, float dollars, const std::optional<std::string>& debitId) {
    if (debitId) {
        Require(!debitId->empty(), "Invalid id");
        RequireShort(*debitId, kMaxDebitIdBytes);
    }
    double& balance = request.player.cashCard;
    balance += static_cast<double>(ServerCounter(request, kWholeBalanceTaken)) / kStepsPerDollar;
    Require(dollars > 0 && dollars < balance + kCent, "Not enough money");
    // The client's figure is rounded to cents, and may be a little more than the balance.
    const double taken = std::min(ToDollars(dollars), balance);
    ChangeDollars(balance, -taken);
    SetServerCounter(request, kWholeBalanceTaken, Steps(taken));
    SetServerCounter(request, kWholeBalanceDebitDue, debitId ? 0 : Steps(ToDollars(dollars)));
    request.store.SetDueDebit(request.player.id,
                              debitId ? std::optional(Store::DueDebit{*debitId, Steps(taken)}) : std::nullopt);
    return taken;
}

bool IsListed(const std::map<int, float>& offers, int id, float dollars) {
    const auto offer = offers.find(id);
    return offer != offers.end() && offer->second == dollars;
}

// The whole balance is checked as it is taken.
void RequireOffered(const Request& request, int item, float dollars) {
    if (item == kWholeBalanceItem) return;
    Require(item < kWholeBalanceItem ? IsListed(request.tables.cashCardDollars, item, dollars)
                                     : IsListed(request.tables.dailyDollars, item - kDailyItemBase, dollars),
            "This card is not offered");
}

// A client that missed the answer to its whole-balance or daily cash-out still offers it, as its record shows. The next
// try replaces the first.
bool MayRepeat(Request& request, int item) {
    const auto recorded = [&](const char* key) { return request.store.RecordValue(request.player.id, key); };
    if (item == kWholeBalanceItem) return recorded(kFirstRedeemKey) != Json(true);
    const Json paidDays = recorded(kPaidDaysKey);
    return !paidDays.IsArray() || std::ranges::count(paidDays.AsArray(), Json(item - kDailyItemBase)) == 0;
}

// The client adds the card to its record as well, but a game killed before its next batch would offer it again.
// The server's own write takes a version of its own form, "server-card-<item>", which no device's write has, and which
// names this write alone, as each card is noted once: a device's write based on the version before it is refused, and
// its answer carries the server's value.
void NoteRedeemedCard(Request& request, int item) {
    Json cards = request.store.RecordValue(request.player.id, kRedeemedCardsKey);
    if (!cards.IsArray()) cards = Json::Array{};
    if (std::ranges::count(cards.AsArray(), Json(item)) != 0) return;
    cards.AsArray().push_back(item);
    request.store.SetRecordValue(request.player.id, kRedeemedCardsKey, cards, "server-card-" + std::to_string(item));
}

// A client whose link dropped before the answer to its card still offers the card, and its own record, sent up later,
// may not list it. The first try paid for the card, so a repeat only confirms the order and shows the balance again.
void ConfirmCard(Request& request, const C2S_redeem_spec_coin_data& data) {
    request.Reply(S2C_redeem_spec_coin_data{});
    PushSpecCoin(request, data.type);
    NoteRedeemedCard(request, data.item_id);
}

// A card and the whole balance are paid for here; daily cash-outs are free.
void RedeemCashCard(Request& request, const C2S_redeem_spec_coin_data& data) {
    request.RequireGiftSwitch();
    Require(data.type == SpecCoinType::kCashCard, "Unknown kind of coin");
    Require(data.redeem_type == SpecCoinType::kCashCard || data.redeem_type == SpecCoinType::kGiftCard,
            "Unknown kind of card");
    const bool isCard = data.item_id < kWholeBalanceItem;
    const float dollars = isCard ? data.amount : data.redeem_amount;
    RequireOffered(request, data.item_id, dollars);
    const std::optional<Redeem> earlier = request.store.FindRedeem(request.player.id, Redeem::kCashCard, data.item_id);
    const bool isRepeat = earlier.has_value();
    if (isCard && isRepeat) {
        ConfirmCard(request, data);
        return;
    }
    Require(!isRepeat || MayRepeat(request, data.item_id), "Already redeemed");

    const bool isWholeBalance = data.item_id == kWholeBalanceItem;
    // The whole balance is booked at what it took, which may be a little less than the client's rounded figure.
    const double cost = isWholeBalance ? TakeWholeBalance(request, dollars, data.debit_id) : 0;
    const double amount = isWholeBalance ? cost : ToDollars(dollars);
    AddRedeem(request, {.id = isRepeat ? earlier->id : 0,
                        .kind = Redeem::kCashCard,
                        .item = data.item_id,
                        .provider = data.redeem_type,
                        .country = kHomeCountry,
                        .currency = kHomeCurrency,
                        .amount = amount,
                        .cost = isCard ? amount : cost,
                        .email = data.redeem_email});
    request.Reply(S2C_redeem_spec_coin_data{});
    if (isCard) {
        SpendSpecCoin(request, data.type, dollars);
        NoteRedeemedCard(request, data.item_id);
    }
    if (isWholeBalance) PushSpecCoin(request, data.type);
}

// The status stays "processing": the client lays its own timeline over each order. Like the info blocks' lists, it
// holds the latest.
void ListHistory(Request& request, const C2S_redeem_history_data& data) {
    S2C_redeem_history_data history{.type = data.type};
    if (data.type.empty() || data.type == SpecCoinType::kCashCard) {
        for (const Redeem& redeem : request.store.Redeems(request.player.id, Redeem::kCashCard, kRedeemsShown)) {
            history.records.push_back({.time = static_cast<int>(redeem.time),
                                       .coins = static_cast<float>(redeem.cost),
                                       .amount = redeem.amount,
                                       .redeem_amount = static_cast<float>(redeem.amount),
                                       .country = redeem.country,
                                       .currency = redeem.currency,
                                       .redeem_type = redeem.provider,
                                       .item_id = redeem.item});
        }
    }
    request.Reply(history);
}

}  // namespace

bool TakeCashOutDebit(Request& request, const C2S_update_spec_coin_data& data) {
    if (data.type != SpecCoinType::kCashCard || !(data.change < 0)) return false;
    if (const std::optional<Store::DueDebit> due = request.store.DueDebitOf(request.player.id)) {
        if (data.id != due->change) return false;
        request.store.SetDueDebit(request.player.id, std::nullopt);
        return true;
    }
    const std::int64_t due = ServerCounter(request, kWholeBalanceDebitDue);
    if (due == 0 || Steps(ToDollars(-data.change)) != due) return false;
    SetServerCounter(request, kWholeBalanceDebitDue, 0);
    return true;
}

void AddCashCardHandlers(Router& router) {
    router.Answer(WSNetMsg::C2S_redeem_spec_coin, &RedeemCashCard);
    router.Answer(WSNetMsg::C2S_redeem_history, &ListHistory);
}

}  // namespace tarvexo::server
