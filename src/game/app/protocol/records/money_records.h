// Balance changes, daily counters and server-paid rewards. Only the server's answer sets a balance.
// A `conf_pos` cites the table cell behind a change as [table name, row index, column name]. A change of credit or of
// special coin may carry an `id` made on the device: the server applies an id once, answers a repeat with the balance
// as it stands, and names the id in its answer (also in a refusal's data).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/app/protocol/records/answer_records.h"
#include "game/app/protocol/records/session_records.h"
#include "runtime/io/json.h"
#include "runtime/io/json_record.h"

namespace tarvexo {

// The kinds of special coin, as `type` names them.
struct SpecCoinType {
    static constexpr const char* kCashCard = "PP";
    static constexpr const char* kCashPiece = "CASH_P";
    static constexpr const char* kGiftCard = "AWS";
};

// A place of a device's stream that will never be sent (a reservation given up, a change set aside or dropped) is
// closed by a credit change of 0 under its id with this `from`, so that the server's mark moves past it.
struct ClosedPlace {
    static constexpr const char* kFrom = "closed place";
};

struct C2S_update_credit_data {
    int change = 0;
    std::string from;
    Json conf_pos;
    std::optional<std::string> id;
    // The record keys that the claim paid by this change marks, stored in the transaction that applies it, under the
    // change's id as their version; a repeat stores nothing. Sent only when the claim marks some. See RecordWrite.
    Omittable<std::map<std::string, RecordWrite>> marks;
    // For an id `<stream>-<place>`: the lowest place of that stream that the device still holds (this one, or one
    // kept before it that has not been answered). The device will never send a place below it, so the server settles
    // each of them, and no place that was lost or given up holds back the stream's mark.
    Omittable<std::int64_t> floor;
};
TARVEXO_RECORD(C2S_update_credit_data, (), (change, from, conf_pos, id, marks, floor))

// The answer to a change with marks, a refusal's included, carries them under Answer::kMarksKey beside its id: each
// key as the server holds it now.
using MarkStates = std::map<std::string, RecordKeyState>;

struct S2C_update_credit_data {
    int credit = 0;
};
TARVEXO_RECORD(S2C_update_credit_data, (), (credit))

struct C2S_update_usd_data {
    float change = 0;
    std::string from;
    Json conf_pos;
    Json day_limit_conf_pos;
};
TARVEXO_RECORD(C2S_update_usd_data, (), (change, from, conf_pos, day_limit_conf_pos))

struct S2C_update_usd_data {
    double usd = 0;
};
TARVEXO_RECORD(S2C_update_usd_data, (), (usd))

struct C2S_update_spec_coin_data {
    std::string type = SpecCoinType::kCashCard;
    float change = 0;
    std::string from;
    std::string detail;
    Json conf_pos;
    std::optional<std::string> id;
    Omittable<std::map<std::string, RecordWrite>> marks;  // as a credit change's
    Omittable<std::int64_t> floor;                        // as a credit change's
};
TARVEXO_RECORD(C2S_update_spec_coin_data, (), (type, change, from, detail, conf_pos, id, marks, floor))

struct S2C_update_spec_coin_data {
    std::string type;
    float change = 0;
    float spec_coin = 0;
    bool switch_open = false;
};
TARVEXO_RECORD(S2C_update_spec_coin_data, (), (type, change, spec_coin, switch_open))

struct C2S_add_counter_data {
    std::string name;
    int cnt = 1;
    std::string type;
};
TARVEXO_RECORD(C2S_add_counter_data, (), (name, cnt, type))

struct C2S_get_counter_data {
    std::string name;
    std::string type;
};
TARVEXO_RECORD(C2S_get_counter_data, (), (name, type))

struct S2C_get_counter_data {
    std::string name;
    int cnt = 0;
};
TARVEXO_RECORD(S2C_get_counter_data, (), (name, cnt))

struct C2S_reward_data {
    std::string name;
    std::string params;
};
TARVEXO_RECORD(C2S_reward_data, (), (name, params))

struct RewardVideo {
    int left = 0;
    int inc_time = 0;
};
TARVEXO_RECORD(RewardVideo, (), (left, inc_time))

struct S2C_reward_data {
    std::string name;
    std::vector<int> credits;
    std::optional<RewardVideo> reward_video;
};
TARVEXO_RECORD(S2C_reward_data, (), (name, credits, reward_video))

struct C2S_reward_control_data {
    int switch_ = 0;
    std::string game;
};
TARVEXO_RECORD(C2S_reward_control_data, (), (switch_, game))

struct C2S_game_finish_data {
    std::string game;
    int id = 0;
};
TARVEXO_RECORD(C2S_game_finish_data, (), (game, id))

struct S2C_game_award_times_data {
    std::string game;
    int credit = 0;
    int times = 0;
};
TARVEXO_RECORD(S2C_game_award_times_data, (), (game, credit, times))

struct C2S_free_chest_data {};
TARVEXO_RECORD(C2S_free_chest_data, (), ())

// Not the `FreeChest` of the `Basic` block, which also counts the chests left.
struct OpenedFreeChest {
    int time = 0;
    int credit = 0;
};
TARVEXO_RECORD(OpenedFreeChest, (), (time, credit))

struct S2C_free_chest_data {
    std::optional<OpenedFreeChest> freechest;
};
TARVEXO_RECORD(S2C_free_chest_data, (), (freechest))

}  // namespace tarvexo
