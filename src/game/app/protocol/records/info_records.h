// The info blocks that the server keeps about a player: balances, switches, personal data, friends and redeem records.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/io/json_record.h"

namespace tarvexo {

// Describes what the server reports about a player as separate blocks, which S2C_info_data gathers
// into one answer. A request lists the wanted blocks by name in C2S_info_data, and the answer
// leaves the blocks it does not carry null. Basic and Personal nest or repeat smaller records,
// some of them optional too, so a reader may have to test more than one level.
// C2S_set_personal_data goes the other way and carries changes to part of Personal.
struct BasicDailyCheckIn {
    int day = 0;
    int next_time = 0;
};
TARVEXO_RECORD(BasicDailyCheckIn, (), (day, next_time))

struct SPEC_COIN_Basic {
    // Single-precision amounts: a value such as 0.1 is held only approximately, so compare sums
    // with a tolerance rather than with ==.
    float PP = 0;
    float CASH_P = 0;
    float AWS = 0;
};
TARVEXO_RECORD(SPEC_COIN_Basic, (), (PP, CASH_P, AWS))

struct GameCount {
    int left = 0;
    int inc_time = 0;
    int left_add = 0;
};
TARVEXO_RECORD(GameCount, (), (left, inc_time, left_add))

struct FreeChest {
    int time = 0;
    int credit = 0;
    int left_add = 0;
};
TARVEXO_RECORD(FreeChest, (), (time, credit, left_add))

struct AppPromoTaskState {
    // These constants are the values of state. They are static and not listed in TARVEXO_RECORD,
    // so they are not part of the JSON; a new entry starts as NotAcceptedState.
    static constexpr int NotAcceptedState = 0;
    static constexpr int StartedState = 1;
    static constexpr int FinishedState = 2;

    std::string name;
    int state = 0;
};
TARVEXO_RECORD(AppPromoTaskState, (), (name, state))

// Balances and counters.
struct Basic {
    std::optional<BasicDailyCheckIn> daily_check_in;
    int credit = 0;
    double USD = 0;
    // Null inside a Basic that is present means that no coin balance was reported, not that it is
    // 0. A reader tests S2C_info_data::basic first and then this member.
    std::optional<SPEC_COIN_Basic> SPEC_COIN;
    double IDP = 0;
    bool gifts_switch = false;
    // The spin and the reward video share the GameCount type but count separately; using up one
    // leaves the other's left as it is.
    std::optional<GameCount> lucky_spin;
    std::optional<GameCount> reward_video;
    std::optional<FreeChest> freechest;
    std::vector<AppPromoTaskState> app_promo_tasks;
};
TARVEXO_RECORD(Basic, (),
               (daily_check_in, credit, USD, SPEC_COIN, IDP, gifts_switch, lucky_spin, reward_video, freechest,
                app_promo_tasks))

struct Personal {
    std::string mobile;
    int invited = 0;
    // C2S_set_personal::SetData copies this as it is, so a null token leaves the stored one alone.
    // The other members it copies are plain strings and are sent even when empty.
    std::optional<std::string> firebase_token;
    int redeem_cnt = 0;
    std::string sex;
    std::string nick;
    // Has no counterpart in C2S_set_personal_data, like invited and redeem_cnt, so that message
    // cannot change it.
    std::string redeem_email;
    std::string email;
    std::string icon;
};
TARVEXO_RECORD(Personal, (), (mobile, invited, firebase_token, redeem_cnt, sex, nick, redeem_email, email, icon))

struct InviteWakeup_summary {
    int count = 0;
    int credit = 0;
    int total = 0;
    int pending = 0;
    int active = 0;
};
TARVEXO_RECORD(InviteWakeup_summary, (), (count, credit, total, pending, active))

struct InviteWakeup {
    bool can_wakeup = false;
    InviteWakeup_summary summary;
};
TARVEXO_RECORD(InviteWakeup, (), (can_wakeup, summary))

struct History {
    // A double, unlike the int times in the other records here; converting it to int drops any
    // fraction and is undefined for a value outside the range of int.
    double time = 0;
    std::string uid;
};
TARVEXO_RECORD(History, (), (time, uid))

struct InviteTask {
    int id = 0;
    // A default entry has a count of 1 and the status "invite", not zero and empty text, so
    // neither member shows whether an entry was filled in.
    int count = 1;
    int credit = 0;
    int extra_credit = 0;
    std::string status = "invite";
};
TARVEXO_RECORD(InviteTask, (), (id, count, credit, extra_credit, status))

struct Tasks {
    int reset_time = 0;
    int count = 0;
    std::vector<InviteTask> tasks;
};
TARVEXO_RECORD(Tasks, (), (reset_time, count, tasks))

struct Invite {
    std::string code;
    int count = 0;
    int credit = 0;
    std::vector<History> history;
    std::optional<Tasks> tasks;
};
TARVEXO_RECORD(Invite, (), (code, count, credit, history, tasks))

struct GiftRecordData {
    std::string id;
    int time = 0;
    int status = 0;
    std::string country;
    std::string provider;
    std::string type;
    std::string currency;
    double amount = 0;
    int credit = 0;
};
TARVEXO_RECORD(GiftRecordData, (), (id, time, status, country, provider, type, currency, amount, credit))

struct CashRecordData {
    int time = 0;
    int status = 0;
    int diamond = 0;
    double USD = 0;
    double amount = 0;
    std::string country;
    std::string currency;
};
TARVEXO_RECORD(CashRecordData, (), (time, status, diamond, USD, amount, country, currency))

struct WakeUpCommission {
    std::string uid;
    std::string nick;
    std::string icon;
    int commission = 0;
    // std::map orders its keys as text, so "10" comes before "9"; a walk in numeric order needs
    // the keys converted first.
    std::map<std::string, int> pending_commission;
};
TARVEXO_RECORD(WakeUpCommission, (), (uid, nick, icon, commission, pending_commission))

struct SPEC_COINs {};
// With no members listed, only the presence of this block can be read, not any content.
TARVEXO_RECORD(SPEC_COINs, (), ())

enum class SpecCoinRedeenItemType { robot = 0, friend_ = 1, preFriend = 2 };

struct FriendItem {
    std::string uid;
    std::string nick;
    std::string icon;
    // An entry whose type was never set reads as robot, the enumerator with value 0.
    SpecCoinRedeenItemType type = SpecCoinRedeenItemType::robot;
};
TARVEXO_RECORD(FriendItem, (), (uid, nick, icon, type))

struct SPEC_COIN_records_PP {
    bool switch_open = false;
    int switch_cnt = 0;
    float switch_coins = 0;
    // A number of its own beside the friends list, as pre_friend_cnt is beside pre_friends.
    // Nothing here keeps them equal, so loop over the list's size and not over the count.
    int friend_cnt = 0;
    std::vector<FriendItem> friends;
    int pre_friend_cnt = 0;
    std::vector<FriendItem> pre_friends;
};
TARVEXO_RECORD(SPEC_COIN_records_PP, (),
               (switch_open, switch_cnt, switch_coins, friend_cnt, friends, pre_friend_cnt, pre_friends))

struct SPEC_COIN_records {
    std::optional<SPEC_COIN_records_PP> PP;
};
TARVEXO_RECORD(SPEC_COIN_records, (), (PP))

struct PayPalTrialInfo {
    bool is_got = false;
    int last_ad_time = 0;
    int today_watchad_cnt = 0;
    int valid_online_time = 0;
    int last_beat_time = 0;
};
TARVEXO_RECORD(PayPalTrialInfo, (), (is_got, last_ad_time, today_watchad_cnt, valid_online_time, last_beat_time))

struct CreditRecordData {
    int id = 0;
    int time = 0;
    std::string from;
    int change = 0;
    int amount = 0;
};
TARVEXO_RECORD(CreditRecordData, (), (id, time, from, change, amount))

struct C2S_info_data {
    // Takes the InfoFields names, which C2S_info inherits: {C2S_info::field_basic,
    // C2S_info::field_gifts} asks for "basic" and "gifts", which arrive in the members of those
    // names.
    std::vector<std::string> fields;
};
TARVEXO_RECORD(C2S_info_data, (), (fields))

// A block that the message does not carry is null.
struct S2C_info_data {
    std::optional<Invite> invite;
    std::optional<InviteWakeup> invite_wakeup;
    std::optional<Basic> basic;
    std::optional<Personal> personal;
    // For a list, null and empty differ: null says nothing about the gifts, so a stored list
    // should stay, while an empty vector says that there are none.
    std::optional<std::vector<GiftRecordData>> gifts;
    std::optional<std::vector<CashRecordData>> redeem_cashes;
    std::optional<std::vector<WakeUpCommission>> rank_commision;
    // The type is written with its namespace because the member has the same name; without it, the
    // name would change its meaning inside the class, which C++ does not allow.
    std::optional<tarvexo::SPEC_COINs> SPEC_COINs;
    std::optional<tarvexo::SPEC_COIN_records> SPEC_COIN_records;
    std::optional<PayPalTrialInfo> paypal_trial;
    std::optional<std::vector<CreditRecordData>> credits;
};
TARVEXO_RECORD(S2C_info_data, (),
               (invite, invite_wakeup, basic, personal, gifts, redeem_cashes, rank_commision, SPEC_COINs,
                SPEC_COIN_records, paypal_trial, credits))

// A null member leaves the stored value as it is.
struct C2S_set_personal_data {
    // SetData fills this struct by position, in the order nick, icon, sex, mobile, email,
    // firebase_token. Swapping two members would still compile but send one value under the
    // other's key, so a change of order must be made in both places.
    std::optional<std::string> nick;
    std::optional<std::string> icon;
    std::optional<std::string> sex;
    std::optional<std::string> mobile;
    std::optional<std::string> email;
    std::optional<std::string> firebase_token;
};
TARVEXO_RECORD(C2S_set_personal_data, (), (nick, icon, sex, mobile, email, firebase_token))

// The block names that `C2S_info_data::fields` may hold.
struct InfoFields {
    static constexpr const char* field_basic = "basic";
    static constexpr const char* field_credits = "credits";
    static constexpr const char* field_msgs = "msgs";
    static constexpr const char* field_gifts = "gifts";
    static constexpr const char* field_personal = "personal";
    static constexpr const char* field_invite = "invite";
    static constexpr const char* field_share_tasks = "share_tasks";
    static constexpr const char* field_invite_wakeup = "invite_wakeup";
    static constexpr const char* field_redeem_cashes = "redeem_cashes";
    // Must keep the same spelling as S2C_info_data::rank_commision, since the member's name is its
    // JSON key; changing one alone would ask for a block under a name that is not read.
    static constexpr const char* field_rank_commision = "rank_commision";
};

}  // namespace tarvexo
