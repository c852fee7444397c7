// What involves other players: invitations, friend wake-up, the broadcast bar and the world ranking.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/io/json_record.h"

namespace tarvexo {

// Carries what a client and the server exchange about other players: an invitation code, the
// friend wake-up and its collection, broadcast texts and seasonal rankings. The wake-up replies
// are empty, while an invitation's reply holds figures. A ranking reply nests players' entries
// inside seasons and does not repeat the ranking's name, so the caller must remember which one it
// asked for.
struct C2S_invited_data {
    std::string code;
};
TARVEXO_RECORD(C2S_invited_data, (), (code))

struct S2C_invited_data {
    int invited = 0;
    int credit = 0;
};
TARVEXO_RECORD(S2C_invited_data, (), (invited, credit))

struct C2S_invite_wakeup_data {};
TARVEXO_RECORD(C2S_invite_wakeup_data, (), ())

struct S2C_invite_wakeup_data {};
TARVEXO_RECORD(S2C_invite_wakeup_data, (), ())

struct C2S_invite_wakeup_collect_data {};
TARVEXO_RECORD(C2S_invite_wakeup_collect_data, (), ())

struct S2C_invite_wakeup_collect_data {};
TARVEXO_RECORD(S2C_invite_wakeup_collect_data, (), ())

struct BroadcastMsg {
    std::string def;
    std::string FR;
    std::string BR;
};
TARVEXO_RECORD(BroadcastMsg, (), (def, FR, BR))

struct C2S_broadcast_data {
    BroadcastMsg msg;
};
TARVEXO_RECORD(C2S_broadcast_data, (), (msg))

struct S2C_broadcast_data {
    int pri = 0;
    // The same text record as in the client's broadcast, so a change to its fields affects both
    // directions.
    BroadcastMsg msg;
    std::string pg;
};
TARVEXO_RECORD(S2C_broadcast_data, (), (pri, msg, pg))

// The names of the rankings.
struct Rank_V2_Const {
    static constexpr const char* credit = "credit";
    static constexpr const char* max_score = "max_score";
    static constexpr const char* commission = "commission";
};

struct C2S_ranking_v2_data {
    // Empty by default, so set it to one of the `Rank_V2_Const` names; other text compiles just as
    // well.
    std::string name;
    bool personal_only = false;
};
TARVEXO_RECORD(C2S_ranking_v2_data, (), (name, personal_only))

struct UserInfoData {
    int score = 0;
    int num = 0;
    std::string name;
    int change_num = 0;
    std::string icon;
    int sub_score = 0;
};
TARVEXO_RECORD(UserInfoData, (), (score, num, name, change_num, icon, sub_score))

struct CurSeason {
    // Text, unlike the int `num` of a player's entry: compared as strings, "10" sorts before "9".
    std::string num;
    std::vector<UserInfoData> ranking;
    // Null means no entry, which differs from an entry whose score is 0.
    std::optional<UserInfoData> personal_ranking;
};
TARVEXO_RECORD(CurSeason, (), (num, ranking, personal_ranking))

struct PreSeason {
    std::string num;
    std::vector<UserInfoData> ranking;
};
TARVEXO_RECORD(PreSeason, (), (num, ranking))

struct S2C_ranking_v2_data {
    int next_season_time = 0;
    // Each season can be null independently of the other, so test both; a season that is present
    // may still have an empty ranking.
    std::optional<CurSeason> cur_season;
    std::optional<PreSeason> pre_season;
};
TARVEXO_RECORD(S2C_ranking_v2_data, (), (next_season_time, cur_season, pre_season))

}  // namespace tarvexo
