// The raffle's rounds, tickets and prizes. No timer runs: a round that is due is drawn by the next request about it.
#include "server/rules/raffle.h"

#include <algorithm>
#include <ranges>

#include "game/app/protocol/records/raffle_records.h"
#include "server/handlers/balance.h"
#include "server/handlers/handlers.h"
#include "server/handlers/info.h"

namespace tarvexo::server {
namespace {

// The names are part of the key under which the counts are stored, so renaming one would give
// players a fresh allowance. Client counters get a "client/" prefix (ClientCounter), so they
// cannot collide with these.
constexpr const char* kFreeTicketCounter = "freeTickets";
constexpr const char* kVideoTicketCounter = "videoTickets";
constexpr int kHistoryLength = 50;
// Row i of the shop counts its purchases through element i here, so both must keep the same order.
// The assertion catches a differing length, not two swapped rows.
constexpr std::array kPurchasesOfRow = {&RaffleEntry::purchases0, &RaffleEntry::purchases1, &RaffleEntry::purchases2};
static_assert(kPurchasesOfRow.size() == raffle::kShop.size());

// Ranks start at 1, so rank 1 is the first prize in the table. The entry must come from a drawn
// round: a rank of 0 would turn into a huge index, on which at() throws.
const RaffleReward& PrizeOf(const RaffleEntry& entry) {
    return raffle::kPrizes.at(static_cast<std::size_t>(entry.rank - 1));
}

void DrawRound(Request& request, RaffleRound& round) {
    std::vector<RaffleEntry> entries = request.store.RaffleEntries(round.id);
    // The ranks are matched to the entries by position alone, so the tickets must be gathered in
    // the order of `entries`, and that order kept until the loop has saved them.
    std::vector<int> tickets;
    for (const RaffleEntry& entry : entries) tickets.push_back(entry.tickets);
    std::mt19937_64 random = request.Random(Purpose::RaffleDraw, round.id);
    const std::vector<int> ranks = raffle::Draw(tickets, random);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i].rank = ranks[i];
        request.store.Save(entries[i]);
    }
    round.drawn = true;
    request.store.Save(round);
}

// The round that is selling tickets or waiting for its draw. A sold-out round closes at once. One whose sales time
// has run out closes for good only when a state that shows it closed goes out (`showing`): until then the player
// cannot know of it, so the tickets they ask for still join the round, which is drawn at the same time all the same.
RaffleRound CurrentRound(Request& request, bool showing = false) {
    if (std::optional<RaffleRound> round = request.store.LatestRaffleRound()) {
        const Timestamp salesEnd = round->firstTicketAt + raffle::kSalesTime;
        const Timestamp drawAt = salesEnd + raffle::kRevealDelay;
        // Say sales last 100 and the delay is 10, with the first ticket at 1000. At 1105 a ticket
        // request still gets an open round, while a state request closes it with a reveal at 1110.
        // From 1110 on, either kind of request draws it.
        if (round->revealAt == 0 && round->firstTicketAt != 0 && request.now >= salesEnd &&
            (showing || request.now >= drawAt)) {
            round->revealAt = drawAt;
            // Without `showing` this branch runs only once the draw is due, and DrawRound then
            // saves the round with this time in it.
            if (showing) request.store.Save(*round);
        }
        if (round->revealAt == 0 || request.now < round->revealAt) return *round;
        DrawRound(request, *round);
    }
    // Reached when there is no round yet or the latest has just been drawn. Saving the successor
    // at once makes it the latest, so the drawn round is not picked up and drawn again.
    RaffleRound next;
    request.store.Save(next);
    return next;
}

// A player without tickets in the round gets a blank entry that is not saved here; AddTickets
// stores it if they obtain one.
RaffleEntry EntryOf(Request& request, const RaffleRound& round) {
    return request.store.FindRaffleEntry(round.id, request.player.id)
        .value_or(RaffleEntry{.round = round.id, .account = request.player.id});
}

// The entry may arrive with a purchase count that the caller has already raised; the one Save
// stores it together with the tickets.
void AddTickets(Request& request, RaffleRound& round, RaffleEntry entry, int tickets) {
    Require(round.revealAt == 0, "No tickets are sold until the draw");
    entry.tickets += tickets;
    request.store.Save(entry);
    // The first ticket starts the sales clock. A round without tickets has no end of sales and
    // simply waits.
    if (round.firstTicketAt == 0) round.firstTicketAt = request.now;
    // Counted after the entry is saved, so the new tickets are included. A purchase may overshoot:
    // with a pool of 100 and 98 sold, 5 more make 103, the round closes, and all 103 take part in
    // the draw.
    if (request.store.RaffleTicketsSold(round.id) >= raffle::kPoolSize) {
        round.revealAt = request.now + raffle::kRevealDelay;
    }
    request.store.Save(round);
}

// The count is looked up by day, so the full allowance returns when request.today changes, without
// any reset.
int LeftToday(Request& request, const char* counter, int perDay) {
    return perDay - static_cast<int>(request.store.Counter(request.player.id, counter, request.today));
}

// The bar follows whichever is nearer to closing the round, the pool or the clock: 20 of 100
// tickets sold after three quarters of the sales time gives 0.75. The check for no first ticket
// must precede the division, or the elapsed time would be counted from 0.
double Progress(const Request& request, const RaffleRound& round, int sold) {
    if (round.revealAt != 0) return 1;
    if (round.firstTicketAt == 0) return 0;
    return std::max(static_cast<double>(sold) / raffle::kPoolSize,
                    static_cast<double>(request.now - round.firstTicketAt) / raffle::kSalesTime);
}

// The screen shows the second prize first and doubles each figure; this way round it shows the true chances.
Probability ShownChances(int held, int sold) {
    const auto [first, second, third] = raffle::Chances(held, sold);
    // Chances of 0.2, 0.3 and 0.5 for the first, second and third prize go out as 0.15, 0.1 and
    // 0.25.
    return {static_cast<float>(second / 2), static_cast<float>(first / 2), static_cast<float>(third / 2)};
}

void DescribeLastPrize(Request& request, const RaffleRound& round, S2C_common_raffle_extra_info_data& info) {
    // ClaimPrize asks the same question, so the prize described here is the one that the next
    // claim pays. Otherwise the previous round is described, which was drawn before this one was
    // created. With neither, the fields of `info` stay as they were.
    std::optional<RaffleEntry> entry = request.store.OldestUnclaimedPrize(request.player.id);
    if (!entry) entry = request.store.FindRaffleEntry(round.id - 1, request.player.id);
    if (!entry) return;
    const RaffleReward& prize = PrizeOf(*entry);
    info.rank = entry->rank;
    info.last_reward = entry->claimed ? 0 : 1;
    info.reward_type = prize.type;
    (prize.type == raffle::kDiamondPrize ? info.credit : info.USDs) = prize.value;
}

void GetState(Request& request) {
    // This may draw the old round and open a new one, so it comes first and everything below reads
    // the round it returns.
    const RaffleRound round = CurrentRound(request, true);
    const RaffleEntry entry = EntryOf(request, round);
    const int sold = request.store.RaffleTicketsSold(round.id);
    // AddTickets refuses tickets for a closed round, so no free one is announced then, even if the
    // day's allowance is left.
    const bool freeTicketWaits =
        round.revealAt == 0 && LeftToday(request, kFreeTicketCounter, raffle::kFreeTicketsPerDay) > 0;
    S2C_common_raffle_extra_info_data info{
        .ticket = entry.tickets,
        .progress = Progress(request, round, sold),
        .is_free = freeTicketWaits ? 1 : 0,
        .reveal_time = round.revealAt,
        .now = request.now,
        .probability = ShownChances(entry.tickets, sold),
        .last_ad_buy_time = static_cast<int>(request.player.lastVideoTicketAt),
        .ad_lefts = LeftToday(request, kVideoTicketCounter, raffle::kVideoTicketsPerDay),
        .cur_buy_cnt0 = entry.purchases0,
        .cur_buy_cnt1 = entry.purchases1,
        .cur_buy_cnt2 = entry.purchases2};
    DescribeLastPrize(request, round, info);
    request.Reply(info);
}

void GetHistory(Request& request) {
    // Called only for its effect: a round that is due is drawn now, so its winners can be in the
    // list.
    CurrentRound(request);
    const std::vector<RaffleEntry> winners = request.store.RaffleWinners(kHistoryLength);
    S2C_common_raffle_history_data reply;
    for (const RaffleEntry& entry : winners | std::views::reverse) {
        const Account winner = request.store.GetAccount(entry.account);
        reply.history.push_back({.NO = entry.round,
                                 .name = winner.DisplayName(),
                                 .icon = winner.icon,
                                 .country = kHomeCountry,
                                 .revealed_time = static_cast<int>(request.store.GetRaffleRound(entry.round).revealAt),
                                 .ticket = entry.tickets,
                                 .price = PrizeOf(entry).value});
    }
    request.Reply(reply);
}

void BuyTickets(Request& request, const C2S_common_raffle_pool_buy_ticket_data& data) {
    request.RequireGiftSwitch();
    // price_type comes from the client and indexes both kShop and kPurchasesOfRow, so it is
    // checked before either is read.
    Require(data.price_type >= 0 && data.price_type < std::ssize(raffle::kShop), "These tickets are not offered");
    const auto row = static_cast<std::size_t>(data.price_type);
    RaffleRound round = CurrentRound(request);
    RaffleEntry entry = EntryOf(request, round);
    // The price is worked out from the purchases before this one, while the entry keeps the raised
    // count for AddTickets to save. On a third purchase Price gets 2 and the entry holds 3.
    const int price = raffle::Price(raffle::kShop[row], (entry.*kPurchasesOfRow[row])++);
    AddTickets(request, round, entry, raffle::kShop[row].tickets);
    ChangeCredit(request, request.player, -price, "raffle_tickets");
    request.Reply(S2C_common_raffle_pool_buy_ticket_data{});
    PushCredit(request, request.player);
}

void TakeFreeTicket(Request& request, const C2S_common_raffle_pool_free_ticket_data& data) {
    request.RequireGiftSwitch();
    const char* counter = data.ad ? kVideoTicketCounter : kFreeTicketCounter;
    Require(LeftToday(request, counter, data.ad ? raffle::kVideoTicketsPerDay : raffle::kFreeTicketsPerDay) > 0,
            "No more such tickets today");
    if (data.ad) {
        // A video ticket must pass both the daily limit and this wait since the last one; the
        // plain free ticket has only the daily limit.
        Require(request.now >= request.player.lastVideoTicketAt + raffle::kVideoTicketInterval,
                "The next video ticket is not ready yet");
        request.player.lastVideoTicketAt = request.now;
    }
    request.store.AddToCounter(request.player.id, counter, request.today, 1);
    RaffleRound round = CurrentRound(request);
    // The purchase counts stay untouched, so a free ticket does not affect the price of the next
    // bought one.
    AddTickets(request, round, EntryOf(request, round), 1);
    request.Reply(S2C_common_raffle_pool_free_ticket_data{});
}

void ClaimPrize(Request& request) {
    // Draws a round that is due first, so a prize from it can be claimed by this very request.
    CurrentRound(request);
    std::optional<RaffleEntry> entry = request.store.OldestUnclaimedPrize(request.player.id);
    Require(entry.has_value(), "There is no prize to claim");
    // One request claims one prize. Marking it makes the next request find the following one, or
    // be refused when none is left.
    entry->claimed = true;
    request.store.Save(*entry);
    // The reply starts a fly-in from the balance that the client holds, so the new one follows.
    request.Reply(S2C_get_common_raffle_reward_data{});
    const RaffleReward& prize = PrizeOf(*entry);
    if (prize.type == raffle::kDiamondPrize) {
        ChangeCredit(request, request.player, prize.value, "raffle_prize");
        PushCredit(request, request.player);
    } else {
        ChangeDollars(request.player.usd, prize.value);
        PushInfo(request, {InfoFields::field_basic});
    }
}

}  // namespace

void AddRaffleHandlers(Router& router) {
    router.Answer(WSNetMsg::C2S_common_raffle_extra_info, &GetState);
    router.Answer(WSNetMsg::C2S_common_raffle_history, &GetHistory);
    router.Answer(WSNetMsg::C2S_common_raffle_pool_buy_ticket, &BuyTickets);
    router.Answer(WSNetMsg::C2S_common_raffle_pool_free_ticket, &TakeFreeTicket);
    router.Answer(WSNetMsg::C2S_get_common_raffle_reward, &ClaimPrize);
}

}  // namespace tarvexo::server
