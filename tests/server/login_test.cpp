/*
 * Checks how the server answers reg_login: what a new player's reply holds, which ids lead back to
 * an existing account, how login days are counted, and when a policy or a per-address limit turns
 * a login away. The tests share the fixture's service, store and clock; they set `now` by hand and
 * edit the live settings through CurrentSettings(). Replies are checked first, then the store, so
 * that a refused login is also shown to leave no account behind.
 */
#include <gmock/gmock.h>

#include "game/app/protocol/records/login_records.h"
#include "server/rules/catalogue.h"
#include "server/service_fixture.h"
#include "support/time_zone.h"

namespace tarvexo::server {
namespace {

using LoginTest = ServiceFixture;

TEST_F(LoginTest, ANewPlayerGetsEverythingThatStartUpReads) {
    const auto login = FromJson<S2C_reg_login_data>(LogIn().login);
    EXPECT_THAT(login.uid, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(login.login_cnt, 1);
    EXPECT_EQ(login.login_days, 1);
    EXPECT_EQ(login.now, kNoon);
    EXPECT_EQ(login.reg_time, kNoon);
    EXPECT_EQ(login.game_settings_url, "http://here/config/1.json");
    EXPECT_EQ(login.preferences.Dump(), "{}");
    EXPECT_GT(login.gifts_credit_exchange_rate, 0);
    EXPECT_FALSE(login.update);
    // An ASSERT, because the lines below dereference these sections.
    ASSERT_TRUE(login.basic && login.personal && login.conf && login.daily_sign_in);
    EXPECT_TRUE(login.basic->SPEC_COIN && login.basic->daily_check_in && login.basic->gifts_switch);
    EXPECT_NE(login.basic->IDP, 0);
    EXPECT_TRUE(login.conf->redeem_cash && login.conf->share_links && login.conf->client);
    EXPECT_EQ(login.conf->invite.value().credit, kInviteReward);
}

TEST_F(LoginTest, TheConfigurationIsLeftOutOnlyForItsCurrentHash) {
    const Player player = LogIn();
    const auto confFor = [&](const Json& hash) {
        return Ask(player, "reg_login", R"({"conf_hash":)" + hash.Dump() + "}")["conf"];
    };
    EXPECT_TRUE(confFor(player.login["conf_hash"]).IsNull());
    EXPECT_EQ(confFor("stale"), player.login["conf"]);
}

TEST_F(LoginTest, LoginDaysRiseOncePerCalendarDayOfTheServersZone) {
    SetTimeZone("EAST-9");  // noon UTC is 21:00 here
    const std::string uid = LogIn().uid;
    const struct {
        // Offsets from kNoon, 21:00 local: two hours later is still the first day, three hours is
        // midnight and thus day 2, and 20 hours is 17:00 of day 2. Ten days later adds one only,
        // as days without a login do not count, and setting the clock back to 0 takes nothing
        // away.
        Timestamp later;
        int days;
    } cases[] = {{2 * kHour, 1}, {3 * kHour, 2}, {20 * kHour, 2}, {10 * kDay, 3}, {0, 3}};
    int logins = 1;
    for (const auto& [later, days] : cases) {
        now = kNoon + later;
        Restart();
        const Json login = LogIn(uid).login;
        EXPECT_EQ(login["login_days"], days) << later;
        EXPECT_EQ(login["login_cnt"], ++logins);
    }
}

TEST_F(LoginTest, OnlyTheAccountIdOpensAnAccount) {
    const char* device = R"({"crypt_info":{"aid":"a","umid":"u","idfa":"i"}})";
    const Player victim = LogIn();
    // Equal device data alone opens a new account each time.
    EXPECT_NE(Ask(victim, "reg_login", device)["uid"], Ask(victim, "reg_login", device)["uid"]);
    for (const std::string& guess : {victim.code, victim.uid.substr(1), std::string("' OR 1=1 --"), std::string("1")}) {
        EXPECT_NE(LogIn(guess).id, victim.id) << guess;
        EXPECT_NE(LogIn(guess).id, LogIn(guess).id) << "a weak id must not become a credential";
    }
}

// Unlike a weak guess, a well-formed id of 32 hex digits is remembered: the player gets a uid of
// the server's own, and the same foreign id finds that account again.
TEST_F(LoginTest, ADeviceThatKeepsAnotherServersIdStaysOnePlayer) {
    const std::string foreign = "0123456789abcdef0123456789abcdef";
    const Player first = LogIn(foreign);
    EXPECT_NE(first.uid, foreign);
    EXPECT_EQ(LogIn(foreign).id, first.id);
}

TEST_F(LoginTest, TheSeedFixesCodesButNeverAccountIds) {
    const auto firstPlayer = [&](std::uint64_t seed) {
        // The service goes before the store it works on, and both before the folder with the
        // database file is emptied.
        service.reset();
        store.reset();
        std::filesystem::remove_all(folder.Path());
        Restart(seed);
        return LogIn();
    };
    const Player a = firstPlayer(1), b = firstPlayer(1), c = firstPlayer(2);
    EXPECT_EQ(a.code, b.code);
    EXPECT_NE(a.code, c.code);
    EXPECT_NE(a.uid, b.uid);
}

TEST_F(LoginTest, PoliciesTurnLoginsAwayWithoutMakingAnAccount) {
    LoginPolicy& policy = service->CurrentSettings().login;
    const SessionId session = Connect();
    const auto attempt = [&] { return Send(session, "reg_login").at(0); };

    policy = {.refusal = "CLOSED"};
    EXPECT_EQ(attempt().err, "CLOSED");

    policy = {.update = UpdateNotice::Forced};
    EXPECT_EQ(attempt().err, "MUST UPDATE");
    EXPECT_EQ(attempt().data["update"]["must"], true);

    // Each assignment replaces the whole policy, so the forced update is gone here. The two
    // attempts below use up waitCount, and the third is admitted.
    policy = {.waitSeconds = 2.3, .waitCount = 2, .update = UpdateNotice::Optional, .bundleUrl = "/config/2.json"};
    EXPECT_EQ(attempt().err, "RELOGIN MUST DELAY");
    EXPECT_EQ(attempt().data["must_delay"], 2.3);
    EXPECT_TRUE(store->Accounts().empty());
    ExpectRefused(session, "heartbeat", "{}");

    Envelope admitted = attempt();
    EXPECT_EQ(admitted.err, "");
    EXPECT_EQ(admitted.data["update"]["must"], false);
    EXPECT_EQ(admitted.data["game_settings_url"], "http://here/config/2.json");
}

TEST_F(LoginTest, OneAddressMakesAFewAccountsAnHourAndADayAndIsToldWhenToComeBack) {
    service->CurrentSettings().limits.newAccountsPerHour = 3;
    service->CurrentSettings().limits.newAccountsPerDay = 5;
    // At 12:20 the wait is 40 minutes, to 13:00: the limit follows the clock hour and not the
    // sixty minutes since the first account.
    now = kNoon + 20 * kMinute;
    const Player first = LogIn("", false, "192.0.2.9");
    for (int i = 0; i < 2; ++i) LogIn("", false, "192.0.2.9");
    const SessionId late = Connect("192.0.2.9");
    const Envelope refused = Send(late, "reg_login").at(0);
    EXPECT_EQ(refused.err, "RELOGIN MUST DELAY");
    EXPECT_EQ(refused.data["must_delay"], 40 * kMinute);
    EXPECT_EQ(store->Accounts().size(), 3u);

    EXPECT_EQ(LogIn(first.uid, false, "192.0.2.9").id, first.id) << "an existing account still logs in";
    // Another address has an allowance of its own.
    LogIn("", false, "192.0.2.10");
    now += 40 * kMinute;
    EXPECT_EQ(Send(late, "reg_login").at(0).err, "");

    LogIn("", false, "192.0.2.9");
    const Envelope dayOver = Send(Connect("192.0.2.9"), "reg_login").at(0);
    EXPECT_EQ(dayOver.err, "RELOGIN MUST DELAY") << "the sixth of the day, the third of its hour";
    EXPECT_EQ(dayOver.data["must_delay"], 11 * kHour) << "until midnight";
    now += 11 * kHour;
    EXPECT_EQ(Send(late, "reg_login").at(0).err, "");
}

}  // namespace
}  // namespace tarvexo::server
