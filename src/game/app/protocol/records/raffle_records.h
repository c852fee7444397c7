// The raffle: its running round, its tickets, its past winners and its prizes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/io/json_record.h"

namespace tarvexo {

// Carries the raffle's requests and replies: one exchange reads the running round, one the past
// winners, and the others buy a ticket, take a free one and collect a reward. Those last three are
// answered by empty records, so what they changed is not in their replies. The ticket and credit
// figures travel in the round's reply instead.
struct C2S_common_raffle_extra_info_data {};
TARVEXO_RECORD(C2S_common_raffle_extra_info_data, (), ())

struct Probability {
    float reward1 = 0;
    float reward2 = 0;
    float reward3 = 0;
};
TARVEXO_RECORD(Probability, (), (reward1, reward2, reward3))

struct S2C_common_raffle_extra_info_data {
    int ticket = 0;
    int rank = 0;
    double progress = 0;
    int is_free = 0;
    // Comes with the server's `now` in the same reply, so the time left can be taken without the
    // device's clock: a `reveal_time` of 1000 and a `now` of 940 leave 60.
    std::int64_t reveal_time = 0;
    std::int64_t now = 0;
    int last_reward = 0;
    int credit = 0;
    int USDs = 0;
    int reward_type = 0;
    Probability probability;
    int last_ad_buy_time = 0;
    int ad_lefts = 0;
    int cur_buy_cnt0 = 0;
    int cur_buy_cnt1 = 0;
    int cur_buy_cnt2 = 0;
};
// The macro sees only the names passed to it, so a field added to the struct must be added to this
// list too.
TARVEXO_RECORD(S2C_common_raffle_extra_info_data, (),
               (ticket, rank, progress, is_free, reveal_time, now, last_reward, credit, USDs, reward_type, probability,
                last_ad_buy_time, ad_lefts, cur_buy_cnt0, cur_buy_cnt1, cur_buy_cnt2))

struct C2S_common_raffle_history_data {};
TARVEXO_RECORD(C2S_common_raffle_history_data, (), ())

struct HistoryInfo {
    int NO = 0;
    std::string name;
    std::string icon;
    std::string country;
    int revealed_time = 0;
    int ticket = 0;
    int price = 0;
};
TARVEXO_RECORD(HistoryInfo, (), (NO, name, icon, country, revealed_time, ticket, price))

struct S2C_common_raffle_history_data {
    // The latest winner is therefore the last element; check for an empty list before reading it.
    std::vector<HistoryInfo> history;  // oldest first
};
TARVEXO_RECORD(S2C_common_raffle_history_data, (), (history))

struct C2S_common_raffle_pool_buy_ticket_data {
    // An unset price type looks the same as a chosen 0, so set it for each purchase.
    int price_type = 0;
};
TARVEXO_RECORD(C2S_common_raffle_pool_buy_ticket_data, (), (price_type))

struct S2C_common_raffle_pool_buy_ticket_data {};
TARVEXO_RECORD(S2C_common_raffle_pool_buy_ticket_data, (), ())

struct C2S_common_raffle_pool_free_ticket_data {
    bool ad = false;
};
TARVEXO_RECORD(C2S_common_raffle_pool_free_ticket_data, (), (ad))

struct S2C_common_raffle_pool_free_ticket_data {};
TARVEXO_RECORD(S2C_common_raffle_pool_free_ticket_data, (), ())

struct C2S_get_common_raffle_reward_data {};
TARVEXO_RECORD(C2S_get_common_raffle_reward_data, (), ())

struct S2C_get_common_raffle_reward_data {};
TARVEXO_RECORD(S2C_get_common_raffle_reward_data, (), ())

}  // namespace tarvexo
