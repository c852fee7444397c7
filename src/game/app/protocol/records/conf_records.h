// The server configuration that comes with a login. The client caches it and asks again only when its hash changes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/io/json.h"
#include "runtime/io/json_record.h"

namespace tarvexo {

// Models the server's configuration as one tree with Conf at its root and the other records as its
// blocks and list entries. The TARVEXO_RECORD line after each struct lists the members that pass
// through JSON, so a new member needs an entry there as well as its declaration. Optional blocks
// start null, lists start empty and plain numbers start at 0, so a reader tests a block before it
// uses the members. The ads and ad_limit parts stay as raw Json.
struct DailyCheckInAward {
    int credit = 0;
};
TARVEXO_RECORD(DailyCheckInAward, (), (credit))

struct ConfDailyCheckIn {
    int days = 0;
    // Nothing here ties the length of this list to days, so an index derived from days has to be
    // checked against awards.size().
    std::vector<DailyCheckInAward> awards;
};
TARVEXO_RECORD(ConfDailyCheckIn, (), (days, awards))

struct ShareLinks {
    std::string facebook;
    std::string gplus;
    std::string instagram;
    std::string youtube;
    std::string more;
    std::string whatsapp;
};
TARVEXO_RECORD(ShareLinks, (), (facebook, gplus, instagram, youtube, more, whatsapp))

struct RedeemCash {
    std::string country;
    std::string currency;
    std::string currency_code;
    // The two rates are separate members, one for each balance; both start at 0, so code that
    // divides by a rate must rule out 0 first.
    double diamond_rate = 0;
    double USD_rate = 0;
    double min_amount = 0;
    double max_amount = 0;
};
TARVEXO_RECORD(RedeemCash, (), (country, currency, currency_code, diamond_rate, USD_rate, min_amount, max_amount))

struct ConfigInvite {
    int credit = 0;
    double USD = 0;
    int invited_credit = 0;
};
TARVEXO_RECORD(ConfigInvite, (), (credit, USD, invited_credit))

struct TaskCenter {
    std::vector<std::string> orders;
};
TARVEXO_RECORD(TaskCenter, (), (orders))

struct ConfClient {
    std::optional<TaskCenter> task_center;
    int interstitial_time_interval = 0;
    // Kept as raw Json, so its shape is not checked when the record is read; whoever uses it must
    // check the type and the keys.
    Json ad_limit;
};
TARVEXO_RECORD(ConfClient, (), (task_center, interstitial_time_interval, ad_limit))

struct RaffleReward {
    int number = 0;
    int type = 0;
    int value = 0;
    float probability = 0;
};
TARVEXO_RECORD(RaffleReward, (), (number, type, value, probability))

struct RaffleTicket {
    int price = 0;
    int tickets = 0;
};
TARVEXO_RECORD(RaffleTicket, (), (price, tickets))

struct PayPalTrialConf {
    int ads_cooldown_time = 0;
    int ads_daily_limit = 0;
    float ads_cooling_time_threshold = 0;
    float ads_reduce_time = 0;
    int first_redeem_usd = 0;
    int require_friends_count = 0;
    float require_online_time = 0;
};
TARVEXO_RECORD(PayPalTrialConf, (),
               (ads_cooldown_time, ads_daily_limit, ads_cooling_time_threshold, ads_reduce_time, first_redeem_usd,
                require_friends_count, require_online_time))

struct ModulesConf {
    // True only once a ModulesConf exists. When Conf::modules_conf is null there is no object to
    // supply this default, so the caller has to choose what a missing block means.
    bool enable_funs = true;
};
TARVEXO_RECORD(ModulesConf, (), (enable_funs))

struct SpinAward {
    // A text kind, while RaffleReward::type is a number; the two kinds cannot be compared or share
    // a switch.
    std::string type;
    int amount = 0;
};
TARVEXO_RECORD(SpinAward, (), (type, amount))

struct LuckySpin {
    int max = 0;
    std::vector<SpinAward> awards;
};
TARVEXO_RECORD(LuckySpin, (), (max, awards))

struct MaxCount {
    int max = 0;
};
TARVEXO_RECORD(MaxCount, (), (max))

struct AppPromoTaskConfig {
    // The name also appears in AppPromoTaskState and in the task request and answer, which carry
    // no other identifier of a task.
    std::string name;
    std::string icon;
    std::string title;
    std::string content;
    int reward = 0;
    std::string pg;
    std::string type;
    std::string keyword;
    std::string url;
};
TARVEXO_RECORD(AppPromoTaskConfig, (), (name, icon, title, content, reward, pg, type, keyword, url))

struct Conf {
    std::optional<ConfDailyCheckIn> daily_check_in;
    std::optional<ShareLinks> share_links;
    std::optional<RedeemCash> redeem_cash;
    std::optional<ConfigInvite> invite;
    Json ads;
    std::optional<ConfClient> client;
    // A plain list, not an optional one: a missing list and an empty one both look empty here,
    // whereas a missing block above stays null.
    std::vector<RaffleReward> reward;
    std::vector<RaffleTicket> shop;
    int daily_free = 0;
    float sale_rate = 0;
    float sale_max = 0;
    int ad_cnt = 0;
    int ad_wait_time = 0;
    std::optional<PayPalTrialConf> paypal_trial;
    std::optional<ModulesConf> modules_conf;
    std::optional<LuckySpin> lucky_spin;
    std::optional<MaxCount> reward_video;
    std::vector<AppPromoTaskConfig> app_promo_tasks;
};
TARVEXO_RECORD(Conf, (),
               (daily_check_in, share_links, redeem_cash, invite, ads, client, reward, shop, daily_free, sale_rate,
                sale_max, ad_cnt, ad_wait_time, paypal_trial, modules_conf, lucky_spin, reward_video, app_promo_tasks))

}  // namespace tarvexo
