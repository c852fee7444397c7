/*
 * Plays the session requests through the service: logins and their allowances, stored preferences,
 * personal data, the start-up info, counters and reminders. A test sends messages as a player and
 * checks the replies, and where it matters that something was stored, it logs in again, reads the
 * store or restarts the service first. Time stands still unless a test moves `now`, so the
 * allowance of a minute or a day can be used up to its exact end. The loops and sizes come from
 * `ServerLimits` where they test a limit, so they follow a change of its values.
 */
#include "game/app/protocol/records/login_records.h"
#include "server/rules/catalogue.h"
#include "server/service_fixture.h"

namespace tarvexo::server {
namespace {

using SessionTest = ServiceFixture;

TEST_F(SessionTest, TheRecordComesBackWithItsTypesAndEachKeyIsReplacedWhole) {
    const Player player = Start();
    const Player other = Start();
    // The big number is 2^53 + 1, which a double would round to 9007199254740992, and the text
    // holds a NUL, at which a C string would end. Both must survive the way into the database and
    // back.
    const std::string kept = R"("big":9007199254740993,"_coin":"12","f":0.1,"on":true,"none":null,"text":"é\"\u0000")";
    EXPECT_EQ(NamesOf(Send(player, "preferences", R"({"blocks":[{"x":1}],"life":{"a":1},)" + kept + "}")), Names{});
    Send(player, "preferences", R"({"blocks":[],"life":{"b":2}})");
    Restart();
    // `life` holds just `b`, because a new value takes the place of the old one and is not merged
    // into it. The keys of the expected text stand in the order in which they were first sent, so
    // a replaced key keeps its place.
    EXPECT_EQ(LogIn(player.uid).login["preferences"].Dump(),
              Json::Parse(R"({"blocks":[],"life":{"b":2},)" + kept + "}").Dump());
    EXPECT_EQ(LogIn(other.uid).login["preferences"].Size(), 0u);
}

TEST_F(SessionTest, ARecordIsBoundedInKeysAndBytesAndOneWrittenBeforeTheBoundsIsStillReadWhole) {
    const Player player = Start();
    const ServerLimits limits;
    // Builds an object of `count` numbered keys: keys(3, 2) gives {"k3":1,"k4":1}.
    const auto keys = [](std::size_t from, std::size_t count) {
        std::string json = "{";
        for (std::size_t i = from; i < from + count; ++i)
            json += (i > from ? ",\"k" : "\"k") + std::to_string(i) + "\":1";
        return json + "}";
    };
    EXPECT_EQ(NamesOf(Send(player, "preferences", keys(0, limits.recordKeys - 1))), Names{});
    // The record is one key short of full, so the first of these two would fit. The message is
    // refused as a whole, which leaves that place free for the single key sent below.
    ExpectRefused(player.session, "preferences", keys(limits.recordKeys - 1, 2));
    EXPECT_EQ(SendText(player.session, R"({"type":"C2S_preferences","data":)" + keys(0, limits.recordKeys + 1) + "}")
                  .at(0)
                  .err,
              "Record has too many keys");
    EXPECT_EQ(NamesOf(Send(player, "preferences", keys(limits.recordKeys - 1, 1))), Names{}) << "the last one fits";
    EXPECT_EQ(NamesOf(Send(player, "preferences", R"({"k0":2})")), Names{}) << "a key replaced takes no new place";

    // Three values of a third each come to no more than the limit, so something beside the values
    // must count too for the third to be one too many.
    const std::string large(limits.recordBytes / 3, 'x');
    const Player writer = Start();
    for (const char* key : {"a", "b"}) {
        EXPECT_EQ(NamesOf(Send(writer, "preferences", R"({")" + std::string(key) + R"(":")" + large + R"("})")),
                  Names{});
    }
    ExpectRefused(writer.session, "preferences", R"({"c":")" + large + R"("})");

    // A record written before these bounds, far beyond them, still comes back whole at a login, in a few seconds at
    // most.
    constexpr int kOldKeys = 50'000;
    // Goes straight to the store, since the service would refuse so many keys. One transaction
    // holds all 50,000 writes.
    store->Transaction([&] {
        for (int i = 0; i < kOldKeys; ++i) store->SetRecordValue(player.id, "old" + std::to_string(i), Json(i));
    });
    // Measures real time, as `now` stands still during the login.
    const auto start = std::chrono::steady_clock::now();
    const Json record = LogIn(player.uid).login["preferences"];
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
    ASSERT_EQ(record.Size(), limits.recordKeys + kOldKeys);
    EXPECT_EQ(record.AsObject().begin()->first, "k0");
    // Keys come back in the order of writing. Sorted as text, old9999 would be the last one
    // instead of old49999.
    EXPECT_EQ((record.AsObject().end() - 1)->first, "old" + std::to_string(kOldKeys - 1));
}

// Counted by account, so that one account's logins in a loop keep out nobody else who shares its address, and by
// address, so that many accounts of one address read no more than a household's few and their fair parts.
TEST_F(SessionTest, LoginsReadABoundedAmountOfTheRecordAMinuteByAccountAndByAddress) {
    const ServerLimits limits;
    constexpr int kAccounts = 5;
    std::vector<Player> players;
    // The players start while their records are still empty, and from addresses of their own, so
    // these logins use up next to nothing of the bytes counted below. Three values of 174,080
    // bytes then bring a record close to its limit.
    for (int i = 0; i < kAccounts; ++i) {
        players.push_back(Start());
        for (const char* key : {"a", "b", "c"}) {
            Send(players.back(), "preferences",
                 R"({")" + std::string(key) + R"(":")" + std::string(170 << 10, 'x') + R"("})");
        }
    }
    // Opens a new connection for the login and leaves out `relogin`, so that the whole record is
    // read.
    const auto logIn = [&](const Player& who, const std::string& peer) {
        return Send(Connect(peer), "reg_login", R"({"crypt_info":{"uid":")" + who.uid + R"("}})").at(0);
    };
    const std::size_t bytes = store->RecordBytes(players[0].id);
    ASSERT_GT(bytes, limits.recordBytes * 9 / 10);
    // Rounds up, because a login is let in as long as the limit is not yet reached, even if its
    // own read goes beyond it. With a record of 500,000 bytes and a limit of 1,200,000 this gives
    // 3: the third login starts at 1,000,000.
    const auto logins = [&](std::size_t limit) { return static_cast<int>((limit + bytes - 1) / bytes); };
    // The one added is the login of the player's start, which counts towards the number of logins
    // as well.
    ASSERT_LT(logins(limits.loginRecordBytesPerMinute) + 1, static_cast<int>(limits.loginsPerAccountAndMinute))
        << "the bytes bind before the count of logins";

    // The cap of 1000 turns a limit that does not hold into a failed test instead of an endless
    // loop.
    int accepted = 0;
    while (accepted < 1000 && logIn(players[0], "crowd").err.empty()) ++accepted;
    EXPECT_EQ(accepted, logins(limits.loginRecordBytesPerMinute));
    const Envelope refused = logIn(players[0], "crowd");
    EXPECT_EQ(refused.err, LoginError::kMustDelay);
    // The clock stands at noon exactly, so the whole minute is still to come.
    EXPECT_EQ(refused.data["must_delay"].AsDouble(), 60.0) << "until the next minute";
    EXPECT_EQ(logIn(players[0], "elsewhere").err, LoginError::kMustDelay) << "another address is the same account";

    int byAddress = accepted;
    for (int i = 1; i < kAccounts; ++i) {
        int mine = 0;
        while (mine < 1000 && logIn(players[i], "crowd").err.empty()) ++mine;
        EXPECT_LE(mine, logins(limits.loginRecordBytesPerMinute)) << i;
        // When account `i` comes, i + 1 accounts have used the address, so its fair part is the
        // address's limit divided by that: a half for the second account, a fifth for the fifth.
        // It cannot be more than the account's own limit. The division below rounds down to the
        // logins that fit in the part entirely.
        const std::size_t part =
            std::min(limits.loginRecordBytesPerMinute, limits.loginRecordBytesPerAddressAndMinute / (i + 1));
        EXPECT_GE(mine, static_cast<int>(part / bytes))
            << "each account has its part of the address's reads, whatever those before it read";
        byAddress += mine;
    }
    EXPECT_GE(byAddress, logins(limits.loginRecordBytesPerAddressAndMinute));
    EXPECT_LT(byAddress, kAccounts * logins(limits.loginRecordBytesPerMinute)) << "the address's bound holds them";
    // Refused here and let in from elsewhere in the same minute: it was the address's allowance
    // that had run out, not the account's.
    EXPECT_EQ(logIn(players[kAccounts - 1], "crowd").err, LoginError::kMustDelay);
    EXPECT_EQ(logIn(players[kAccounts - 1], "elsewhere").err, "") << "the same account from another address";
    now += kMinute;
    EXPECT_EQ(logIn(players[0], "crowd").err, "");
}

// A household's players share an address. However often a few of its accounts with records as large as allowed log in,
// from the turn of each minute on, the others still get in.
TEST_F(SessionTest, NoAccountsOfAnAddressKeepItsOtherPlayersFromLoggingIn) {
    const ServerLimits limits;
    // As many accounts as it takes to use up the address's whole allowance when each reads its own
    // in full.
    const std::size_t heavyAccounts = limits.loginRecordBytesPerAddressAndMinute / limits.loginRecordBytesPerMinute;
    std::vector<Player> heavy;
    for (std::size_t i = 0; i < heavyAccounts; ++i) {
        heavy.push_back(Start());
        for (const char* key : {"a", "b", "c"}) {
            Send(heavy.back(), "preferences",
                 R"({")" + std::string(key) + R"(":")" + std::string(170 << 10, 'x') + R"("})");
        }
    }
    std::vector<Player> household;
    for (int i = 0; i < 3; ++i) {
        household.push_back(Start());
        Send(household.back(), "preferences", R"({"board":")" + std::string(2000, 'b') + R"("})");
    }
    const auto logIn = [&](const Player& who) {
        return Send(Connect("home"), "reg_login", R"({"crypt_info":{"uid":")" + who.uid + R"("}})").at(0);
    };
    // Moves on to the next turn of a minute, leaving behind what the preparations used. At exactly
    // 12:00:00 this gives 12:01:00.
    now = (now / kMinute + 1) * kMinute;
    int refused = 0;
    for (int minute = 0; minute < 2; ++minute) {
        int heavyLogins = 0;
        // The heavy accounts go first, each until it is refused, so the household comes to an
        // address whose allowance is already under pressure.
        for (const Player& player : heavy) {
            for (int i = 0; i < 100 && logIn(player).err.empty(); ++i) ++heavyLogins;
        }
        EXPECT_GT(heavyLogins, 0);
        // Every five seconds the household logs in, and the heavy accounts try again right after
        // it to take whatever may have come free.
        for (int second = 5; second < kMinute; second += 5) {
            now += 5;
            for (const Player& player : household) refused += !logIn(player).err.empty();
            for (const Player& player : heavy) logIn(player);
        }
        // The inner loop ends at second 55, so this adds the last 5 seconds and the heavy accounts
        // again start at the turn of the minute.
        now += kMinute - now % kMinute;
    }
    EXPECT_EQ(refused, 0);
}

// A relogin builds the reply and reads the orders that the link may have missed, whatever the record holds.
TEST_F(SessionTest, AnAccountLogsInAsOftenAsAFlakyLinkNeedsAndNoMore) {
    const ServerLimits limits;
    const Player player = Start();
    // Comes from a new address at each call, so that just the account's own count of logins can
    // stop it.
    const auto logIn = [&](const Player& who) {
        return Send(Connect(), "reg_login", R"({"crypt_info":{"uid":")" + who.uid + R"("},"relogin":true})").at(0);
    };
    std::size_t accepted = 1;  // the start's own
    while (accepted < 1000 && logIn(player).err.empty()) ++accepted;
    EXPECT_EQ(accepted, limits.loginsPerAccountAndMinute);
    EXPECT_EQ(logIn(player).data["must_delay"].AsDouble(), 60.0);
    EXPECT_EQ(logIn(Start()).err, "") << "another account";
    now += kMinute;
    EXPECT_EQ(logIn(player).err, "");
}

TEST_F(SessionTest, InfoHoldsJustTheBlocksAskedFor) {
    const Json info = Ask(Start(), "info", R"({"fields":["invite_wakeup","gifts","rank_commision","msgs"]})");
    // Four blocks are asked for and three come back: `msgs` is left out of the reply.
    EXPECT_EQ(info.Size(), 3u);
    EXPECT_EQ(info["invite_wakeup"]["summary"]["pending"], 0);
    EXPECT_TRUE(info["gifts"].IsArray() && info["rank_commision"].IsArray());
}

TEST_F(SessionTest, NullLeavesPersonalDataAlone) {
    const Player player = Start();
    Ask(player, "set_personal", R"({"nick":"Ann","email":"a@b.c","mobile":"1"})");
    // Null means no change, while an empty string is a value like others and clears the number.
    Ask(player, "set_personal", R"({"nick":null,"email":null,"mobile":"","firebase_token":"t"})");
    const Json personal = LogIn(player.uid).login["personal"];
    EXPECT_EQ(personal["nick"], "Ann");
    EXPECT_EQ(personal["email"], "a@b.c");
    EXPECT_EQ(personal["mobile"], "");
}

TEST_F(SessionTest, TheGiftSwitchIsPushedButNeverBeforeTheStartUpAnswer) {
    const Player loading = LogIn();
    const Player playing = Start();
    // This player has logged in but has not asked for the start-up info. The change must wait for
    // that answer and not arrive with the heartbeat.
    Deliver(service->SetGiftSwitch(loading.id, false));
    EXPECT_EQ(NamesOf(Send(loading, "heartbeat")), Names{"heartbeat"});
    EXPECT_EQ(NamesOf(Received(playing.session)), Names{});
    EXPECT_EQ(Block(loading, "basic")["gifts_switch"], false);

    Deliver(service->SetGiftSwitch(playing.id, false));
    EXPECT_EQ(Received(playing.session).at(0).data["basic"]["gifts_switch"], false);
    EXPECT_EQ(NamesOf(Send(playing, "heartbeat")), Names{"heartbeat"});

    // Changes the account behind the service's back, so there are no deliveries to pass on. The
    // next heartbeat notices it and sends the info after its own reply, and just once.
    store->Edit(playing.id, [](Account& account) { account.giftSwitch = true; });
    EXPECT_EQ(Send(playing, "heartbeat").at(1).data["basic"]["gifts_switch"], true);
    EXPECT_EQ(NamesOf(Send(playing, "heartbeat")), Names{"heartbeat"});
}

TEST_F(SessionTest, DailyCountersArePerPlayerAndStartAfreshEachDay) {
    const Player player = Start();
    const auto count = [&](const Player& who, const std::string& counter) {
        return Ask(who, "get_counter", counter)["cnt"];
    };
    const std::string daily = R"({"name":"d","type":"daily","cnt":3})";
    // Without a type the counter outlives the day, and without `cnt` it goes up by one.
    const std::string lasting = R"({"name":"l"})";
    for (const std::string& counter : {daily, daily, lasting}) {
        EXPECT_EQ(NamesOf(Send(player, "add_counter", counter)), Names{});
    }
    // Two additions of 3 make 6. The `cnt` in the request is the one from `daily` and plays no
    // part in reading.
    EXPECT_EQ(Ask(player, "get_counter", daily), Json::Parse(R"({"name":"d","cnt":6})"));
    EXPECT_EQ(count(Start(), daily), 0);
    now += kDay;
    EXPECT_EQ(count(player, daily), 0);
    Send(player, "add_counter", daily);
    EXPECT_EQ(count(player, daily), 3);
    EXPECT_EQ(count(player, lasting), 1);
}

TEST_F(SessionTest, RemindersAndAnEarlyReferrerAreKeptWithoutAReply) {
    const SessionId session = Connect();
    // Comes before the login, when there is no account to keep it for. The session has to hold it
    // until then, and the last line finds it among the account's events.
    EXPECT_EQ(NamesOf(Send(session, "adwords", R"({"referrer":"a friend"})")), Names{});
    Send(session, "reg_login");
    // The second reminder of type b replaces the first, so its interval of 4 is what remains once
    // a is cleared. Clearing a type twice, or one that is unknown, does no harm.
    for (const char* push : {R"({"type":"a","title":null})", R"({"type":"b"})", R"({"type":"b","interval":4})"}) {
        EXPECT_EQ(NamesOf(Send(session, "push", push)), Names{});
    }
    EXPECT_EQ(NamesOf(Send(session, "clear_push", R"({"types":["a","a","unknown"]})")), Names{});

    const AccountId id = store->Accounts().at(0).id;
    ASSERT_EQ(store->Reminders(id).size(), 1u);
    EXPECT_EQ(store->Reminders(id)[0].interval, 4);
    EXPECT_EQ(store->Events(id).at(0).json, R"({"referrer":"a friend"})");
}

}  // namespace
}  // namespace tarvexo::server
