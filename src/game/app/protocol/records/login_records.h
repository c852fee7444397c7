// The login request and its reply.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/app/protocol/records/conf_records.h"
#include "game/app/protocol/records/info_records.h"
#include "runtime/io/json.h"
#include "runtime/io/json_record.h"

namespace tarvexo {

// Describes the device.
struct Info {
    std::string pg;
    std::string ver;
    int ver_code = 0;
    int sdk_int = 0;
    std::string lang;
    std::string dev_fac;
    std::string dev_model;
    std::string network;
    std::string resolution;
    std::string channel;
    int root = 0;
    std::string imsi;
    int tz = 0;
    std::string os_ver;
};
TARVEXO_RECORD(Info, (),
               (pg, ver, ver_code, sdk_int, lang, dev_fac, dev_model, network, resolution, channel, root, imsi, tz,
                os_ver))

// Identifies the device and, once it has one, its account. `uid` is the account's only credential.
struct CryptInfo {
    std::string aid;
    std::optional<std::string> rc;
    std::string umid;
    std::optional<std::string> uid;
    std::string idfa;
    std::map<std::string, std::string> ids;
};
TARVEXO_RECORD(CryptInfo, (), (aid, rc, umid, uid, idfa, ids))

struct C2S_reg_login_data {
    std::string ver = "1.1.0";
    std::string server_tag;
    std::string pg;
    int ver_code = 0;
    Info info;
    CryptInfo crypt_info;
    std::vector<std::string> network_config;
    std::optional<std::string> conf_hash;
    bool d = true;
    bool relogin = false;
    bool game_settings = false;
};
TARVEXO_RECORD(C2S_reg_login_data, (),
               (ver, server_tag, pg, ver_code, info, crypt_info, network_config, conf_hash, d, relogin, game_settings))

struct Update {
    bool must = false;
    std::string ver;
    std::string pg;
    std::string log;
    std::string url;
    std::string md5;
};
TARVEXO_RECORD(Update, (), (must, ver, pg, log, url, md5))

struct DailySignInConf {
    std::vector<int> credits;
    int days = 0;
    std::vector<int> extra_days;
    std::vector<int> extra_gots;
};
TARVEXO_RECORD(DailySignInConf, (), (credits, days, extra_days, extra_gots))

struct S2C_reg_login_data {
    double must_delay = 0;
    std::string uid;
    int login_cnt = 0;
    int login_days = 0;
    std::string ip_country;
    std::string country;
    std::string rc;
    std::string conf_hash;
    std::optional<Conf> conf;  // null while the request's hash is current
    std::string game_settings_url;
    std::string rating_ui;
    std::optional<Update> update;
    std::string ui;
    std::string unlock_game;
    bool b = false;
    std::string invite_code;
    int now = 0;
    int reg_time = 0;
    std::optional<Basic> basic;
    std::optional<Personal> personal;
    Json preferences;  // the player record; the server keeps it without knowing its keys
    double gifts_credit_exchange_rate = 0;
    double tz = 0;
    bool need_app_list = false;
    std::optional<InviteWakeup> invite_wakeup;
    std::optional<DailySignInConf> daily_sign_in;
    // Our own: the version of each key of `preferences` that has one (see RecordWrite), and the id of the
    // whole-balance debit that a cash-out has taken and the server awaits, if any.
    std::optional<std::map<std::string, std::string>> versions;
    std::optional<std::string> due_cash_out;
};
TARVEXO_RECORD(S2C_reg_login_data, (),
               (must_delay, uid, login_cnt, login_days, ip_country, country, rc, conf_hash, conf, game_settings_url,
                rating_ui, update, ui, unlock_game, b, invite_code, now, reg_time, basic, personal, preferences,
                gifts_credit_exchange_rate, tz, need_app_list, invite_wakeup, daily_sign_in, versions, due_cash_out))

// The error texts of a login reply that the client acts on.
struct LoginError {
    static constexpr const char* kMustDelay = "RELOGIN MUST DELAY";
    static constexpr const char* kMustUpdate = "MUST UPDATE";
};

}  // namespace tarvexo
