#include "server/handlers/balance.h"

#include <cmath>
#include <functional>
#include <limits>
#include <map>

#include "game/app/protocol/records/money_records.h"
#include "server/handlers/cash_card.h"
#include "server/handlers/handlers.h"
#include "server/handlers/invite.h"
#include "server/handlers/session.h"

namespace tarvexo::server {
namespace {

// Up to here a single-precision number, in which the client holds dollars, still tells cents apart.
constexpr double kMaxDollars = 100'000;
// Sums are kept on this grid, so that many small rewards add up to a card's price without drift.
constexpr double kStepsPerDollar = 10'000;
constexpr std::size_t kMaxSourceBytes = 128;
constexpr std::size_t kMaxIdBytes = Answer::kMaxIdBytes;
constexpr const char* kIdTaken = ChangeError::kIdTaken;

using Marks = std::optional<std::map<std::string, RecordWrite>>;

// What a change asks, apart from its id, its marks and its floor: a repeat must ask the same. The marks are the
// record's, and a change sent again from a restored file may carry other bases; the floor is the device's at each send.
template <class Data>
std::string FingerprintOf(const char* type, Data data) {
    data.id.reset();
    data.marks.reset();
    data.floor.reset();
    return std::string(type) + ToJson(data).Dump();
}

// A change that names an id is applied once: `apply` runs only for an id neither applied nor refused before, and the
// change's marks are stored with it, each by the version rule with the id as its version. A repeat gets `standing`, the
// balance as it is, and stores nothing; an id refused before is refused again with its err; another request under a
// known id is refused and changes nothing, as is a place too far above its stream's mark. A refusal of `apply` rolls
// the id and the marks back with everything else, and the service notes it as refused afterwards. The answer names the
// id, as the service does for every error, and the state of each mark (Answer::kMarksKey). False unless applied.
template <class Reply>
bool ApplyOnce(Request& request, const std::optional<std::string>& id, const Marks& marks,
               std::optional<std::int64_t> floor, const std::string& fingerprint, const std::function<Reply()>& apply,
               const std::function<Reply()>& standing) {
    Require(id || !marks, "Marks need an id");
    if (!id) {
        request.Reply(apply());
        return true;
    }
    Require(!id->empty(), "Invalid id");
    RequireShort(*id, kMaxIdBytes);
    const Store::Seen seen = request.store.MarkApplied(request.player.id, *id, fingerprint, request.now, floor);
    if (seen == Store::Seen::Refused) throw Refusal(request.store.RefusalOf(request.player.id, *id).value_or(""));
    Require(seen != Store::Seen::Conflict, kIdTaken);
    Require(seen != Store::Seen::TooFar, ChangeError::kPlaceTooFar);
    Json reply;
    try {
        reply = ToJson(seen == Store::Seen::New ? apply() : standing());
    } catch (Refusal& refusal) {
        if (!refusal.isForNow && seen == Store::Seen::New) {
            refusal.change = *id;
            refusal.floor = floor;
        }
        throw;
    }
    reply["id"] = *id;
    if (marks) {
        RecordWriter writer(request, *id);
        MarkStates states;
        for (const auto& [key, mark] : *marks) {
            if (seen == Store::Seen::New) {
                writer.Write(key, mark.value, mark.base, mark.merge.value_or(false));
            } else {
                states[key] = RecordStateOf(request, request.store.FindRecordKey(request.player.id, key), *id);
            }
        }
        reply[Answer::kMarksKey] = ToJson(seen == Store::Seen::New ? writer.States() : states);
    }
    request.Reply(reply);
    return seen == Store::Seen::New;
}

S2C_update_spec_coin_data ChangeSpecCoin(Request& request, const std::string& type, float change) {
    Account& player = request.player;
    double* balance = type == SpecCoinType::kCashCard    ? &player.cashCard
                      : type == SpecCoinType::kGiftCard  ? &player.giftCard
                      : type == SpecCoinType::kCashPiece ? &player.cashPiece
                                                         : nullptr;
    Require(balance != nullptr, "Unknown kind of coin");
    ChangeDollars(*balance, ToDollars(change));
    return {type, change, static_cast<float>(*balance), request.GiftSwitchOf(player)};
}

// The cited table cell is only a label: many honest amounts are not the cell's value.
void UpdateCredit(Request& request, const C2S_update_credit_data& data) {
    const auto standing = [&] { return S2C_update_credit_data{request.player.credit}; };
    const auto apply = [&] {
        RequireShort(data.from, kMaxSourceBytes);
        ChangeCredit(request, request.player, data.change, data.from);
        return standing();
    };
    const bool applied = ApplyOnce<S2C_update_credit_data>(
        request, data.id, data.marks, data.floor, FingerprintOf(WSNetMsg::C2S_update_credit, data), apply, standing);
    if (applied && data.change > 0) AccrueCommission(request, data.change);
}

void UpdateSpecCoin(Request& request, const C2S_update_spec_coin_data& data) {
    const auto standing = [&] {
        S2C_update_spec_coin_data reply = ChangeSpecCoin(request, data.type, 0);
        reply.change = data.change;
        return reply;
    };
    // The debit that follows a whole-balance cash-out was taken with the cash-out, so it changes nothing; sent again
    // under its id, it is a repeat like any other.
    const auto apply = [&] {
        return TakeCashOutDebit(request, data) ? standing() : ChangeSpecCoin(request, data.type, data.change);
    };
    ApplyOnce<S2C_update_spec_coin_data>(request, data.id, data.marks, data.floor,
                                         FingerprintOf(WSNetMsg::C2S_update_spec_coin, data), apply, standing);
}

}  // namespace

void ChangeCredit(Request& request, Account& account, std::int64_t change, const std::string& source) {
    const std::int64_t after = account.credit + change;
    Require(after >= 0, "Not enough diamonds");
    Require(after <= std::numeric_limits<int>::max(), "Invalid amount");
    if (change == 0) return;
    account.credit = static_cast<int>(after);
    request.store.Add(CreditChange{0, account.id, request.now, source, static_cast<int>(change), account.credit});
}

void PushCredit(Request& request, const Account& account) {
    request.PushTo(account.id, WSNetMsg::S2C_update_credit, S2C_update_credit_data{account.credit});
}

double ToDollars(float amount) {
    return Json(amount).AsDouble();
}

void ChangeDollars(double& balance, double change) {
    Require(std::abs(change) <= kMaxDollars, "Invalid amount");  // also false for a NaN
    // Smaller amounts would be rounded away, and a request that changes nothing must not look accepted.
    Require(change == 0 || std::abs(change) >= 1 / kStepsPerDollar, "Invalid amount");
    const bool spendsAll = static_cast<float>(-change) == static_cast<float>(balance);
    const double after = spendsAll ? 0 : std::round((balance + change) * kStepsPerDollar) / kStepsPerDollar;
    Require(after >= 0, "Not enough money");
    Require(after <= kMaxDollars, "Invalid amount");
    balance = std::abs(after);  // never -0
}

void SpendSpecCoin(Request& request, const std::string& type, float amount) {
    request.Push(WSNetMsg::S2C_update_spec_coin, ChangeSpecCoin(request, type, -amount));
}

void PushSpecCoin(Request& request, const std::string& type) {
    request.Push(WSNetMsg::S2C_update_spec_coin, ChangeSpecCoin(request, type, 0));
}

bool IsBalanceChange(const std::string& name) {
    return name == WSNetMsg::C2S_update_credit || name == WSNetMsg::C2S_update_spec_coin;
}

Json MarkStatesOf(Request& request, const Json& data) {
    const Json& id = data["id"];
    MarkStates states;
    if (!data[Answer::kMarksKey].IsObject()) return ToJson(states);
    for (const auto& [key, mark] : data[Answer::kMarksKey].AsObject()) {
        states[key] = RecordStateOf(request, request.store.FindRecordKey(request.player.id, key),
                                    id.IsString() ? id.AsString() : "");
    }
    return ToJson(states);
}

void AddBalanceHandlers(Router& router) {
    router.Answer(WSNetMsg::C2S_update_credit, &UpdateCredit);
    router.Answer(WSNetMsg::C2S_update_spec_coin, &UpdateSpecCoin);
}

}  // namespace tarvexo::server
