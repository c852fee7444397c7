// Logging in, and making an account for a player who has none.
#include "game/app/protocol/records/login_records.h"
#include "runtime/io/crypto.h"
#include "server/handlers/check_in.h"
#include "server/handlers/handlers.h"
#include "server/handlers/info.h"
#include "server/handlers/invite.h"
#include "server/handlers/order.h"
#include "server/handlers/session.h"
#include "server/rules/catalogue.h"
#include "server/service/bundle.h"

namespace tarvexo::server {
namespace {

constexpr std::size_t kUidBytes = 16;
constexpr std::size_t kInviteCodeLength = 6;

std::optional<Update> UpdateOf(const LoginPolicy& policy) {
    if (policy.update == UpdateNotice::None) return std::nullopt;
    return Update{.must = policy.update == UpdateNotice::Forced,
                  .ver = policy.updateVersion,
                  .log = "Version " + policy.updateVersion + " is available.",
                  .url = policy.updateUrl};
}

void EnforcePolicy(LoginPolicy& policy) {
    if (!policy.refusal.empty()) throw Refusal(policy.refusal);
    if (policy.update == UpdateNotice::Forced) {
        throw Refusal(LoginError::kMustUpdate, Json::Object{{"update", ToJson(UpdateOf(policy))}});
    }
    if (policy.waitSeconds > 0 && policy.waitCount > 0) {
        --policy.waitCount;
        throw Refusal::ForNow(LoginError::kMustDelay, Json::Object{{"must_delay", policy.waitSeconds}});
    }
}

bool LooksLikeUid(const std::string& text) {
    return text.size() == 2 * kUidBytes && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// Told to come back when the window of `length` seconds that holds now is over.
Refusal ComeBackAfter(const Request& request, Timestamp length) {
    const auto wait = static_cast<double>((request.now / length + 1) * length - request.now);
    return Refusal::ForNow(LoginError::kMustDelay, Json::Object{{"must_delay", wait}});
}

// Accounts cost nothing, and some requests cost the server more the more of them there are; each may fill its bounds
// in the database. The hour's count comes first: attempts that it refuses use up nothing of the day's.
void RequireNewAccountAllowed(Request& request) {
    const ServerLimits& limits = request.settings.limits;
    const std::string& peer = request.session.peer;
    if (!request.allowances.Take("accounts", peer, request.now / kHour, limits.newAccountsPerHour)) {
        throw ComeBackAfter(request, kHour);
    }
    if (!request.allowances.Take("accounts a day", peer, request.now / kDay, limits.newAccountsPerDay)) {
        throw ComeBackAfter(request, kDay);
    }
}

// A login sends the whole record, so a few large ones in a loop would keep the server from everyone else: its reads
// are counted as every answer's are (MayReadRecord), each account of an address within its fair part.
void RequireRecordReadAllowed(Request& request) {
    const std::size_t bytes = request.store.RecordBytes(request.player.id);
    if (bytes > 0 && !MayReadRecord(request, bytes)) throw ComeBackAfter(request, kMinute);
}

// Each login of an account builds its reply and, for a relogin, reads the orders that it may have missed.
void RequireLoginAllowed(Request& request) {
    const std::string account = std::to_string(request.player.id);
    const auto limit = static_cast<std::int64_t>(request.settings.limits.loginsPerAccountAndMinute);
    if (!request.allowances.Take("logins", account, request.now / kMinute, limit))
        throw ComeBackAfter(request, kMinute);
}

Account CreateAccount(Request& request) {
    RequireNewAccountAllowed(request);
    Account account{.uid = HexEncode(SecureRandomBytes(kUidBytes)), .registeredAt = request.now};
    request.store.Save(account);
    std::mt19937_64 random = request.Random(Purpose::InviteCode, account.id);
    do {
        account.inviteCode = RandomCode(random, kInviteCodeLength);
    } while (request.store.FindByInviteCode(account.inviteCode));
    return account;
}

// Device ids are not secret, so they never open an account.
Account FindOrCreateAccount(Request& request, const std::string& uid) {
    if (auto account = request.store.FindByUid(uid)) return *account;
    Account account = CreateAccount(request);
    // A device keeps the first id that any server gave it and sends that one for ever.
    if (LooksLikeUid(uid)) request.store.AddAlias(account.id, uid);
    return account;
}

void CountLogin(Request& request) {
    Account& player = request.player;
    ++player.loginCount;
    player.lastSeenAt = request.now;
    if (player.loginDays == 0 || request.today > player.lastLoginDay) {
        ++player.loginDays;
        player.lastLoginDay = request.today;
    }
}

std::string BundleUrl(const Request& request) {
    const std::string& chosen = request.settings.login.bundleUrl;
    if (chosen.empty()) return request.session.origin + kBundlePath + request.settings.bundleVersion + ".json";
    return chosen.starts_with('/') ? request.session.origin + chosen : chosen;
}

// The record goes into the reply as its stored text, never parsed and written again, so that a login costs little
// whatever the record holds. A stored value that is not JSON (the server writes none) goes as null, and is logged.
Json StoredRecord(Request& request, std::map<std::string, std::string>& versions) {
    std::vector<Store::RecordKey> keys = request.store.RecordKeysOf(request.player.id);
    std::size_t bytes = 2;
    for (const Store::RecordKey& key : keys) bytes += key.name.size() + key.json.size() + 8;
    std::string text;
    text.reserve(bytes);
    text += '{';
    // Names are unique within an account, so none needs a look-up.
    for (Store::RecordKey& key : keys) {
        if (text.size() > 1) text += ',';
        text += Json(key.name).Dump();
        text += ':';
        text += StoredValue(request, key).Dump();
        if (!key.version.empty()) versions.emplace(std::move(key.name), std::move(key.version));
    }
    text += '}';
    return Json::Serialised(std::move(text));
}

// A game whose cash-out's answer was lost still holds the debit reserved, and settles it by this.
std::optional<std::string> DueCashOut(Request& request) {
    const std::optional<Store::DueDebit> due = request.store.DueDebitOf(request.player.id);
    return due ? std::optional(due->change) : std::nullopt;
}

// All but the record and its versions.
S2C_reg_login_data MakeReply(Request& request, const C2S_reg_login_data& login) {
    const Account& player = request.player;
    const Conf conf = MakeConf(request.tables);
    const std::string confHash = HexEncode(Md5(ToJsonText(conf)));
    return {.uid = player.uid,
            .login_cnt = player.loginCount,
            .login_days = player.loginDays,
            .ip_country = kHomeCountry,
            .country = kHomeCountry,
            .conf_hash = confHash,
            .conf = login.conf_hash == confHash ? std::nullopt : std::optional(conf),
            .game_settings_url = BundleUrl(request),
            .update = UpdateOf(request.settings.login),
            .b = true,  // selects the invitation text that promises no cash
            .invite_code = player.inviteCode,
            .now = static_cast<int>(request.now),
            .reg_time = static_cast<int>(player.registeredAt),
            .basic = BasicBlock(request, player),
            .personal = PersonalBlock(request, player),
            .gifts_credit_exchange_rate = kDiamondsPerDollar,
            .tz = request.ZoneHours(),
            .invite_wakeup = WakeUpBlock(request, player),
            .daily_sign_in = SignInBlock(request),
            .due_cash_out = DueCashOut(request)};
}

void LogIn(Request& request, const C2S_reg_login_data& login) {
    EnforcePolicy(request.settings.login);
    request.player = FindOrCreateAccount(request, login.crypt_info.uid.value_or(""));
    RequireLoginAllowed(request);
    RequireRecordReadAllowed(request);
    CountLogin(request);
    request.session.account = request.player.id;
    request.session.started = login.relogin;
    request.session.toldGiftSwitch = request.GiftSwitchOf(request.player);
    RecordReferrer(request);
    // The record, which may be large, goes in without a copy.
    std::map<std::string, std::string> versions;
    Json record = StoredRecord(request, versions);
    S2C_reg_login_data reply = MakeReply(request, login);
    reply.versions = std::move(versions);
    Json data = ToJson(reply);
    data["preferences"] = std::move(record);
    request.Reply(std::move(data));
    if (login.relogin) DeliverMissedOrders(request);
}

}  // namespace

void AddLoginHandlers(Router& router) {
    router.Answer(WSNetMsg::C2S_reg_login, &LogIn, Access::Anyone);
}

}  // namespace tarvexo::server
