// Clients that try to take the server from everyone else: they never log in, trickle bytes, hold half-sent frames or
// stop reading. Each must lose its link while honest players keep theirs.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <deque>
#include <functional>
#include <limits>
#include <thread>

#include "runtime/io/access_key.h"
#include "runtime/io/files.h"
#include "runtime/io/web_listener.h"
#include "server/handlers/order.h"
#include "server/local_server.h"
#include "server/rules/catalogue.h"
#include "server/store/database.h"
#include "server/store/store.h"
#include "support/raw_web_link.h"

namespace tarvexo::server {
namespace {

using namespace std::chrono_literals;

constexpr int kPolicyViolation = 1008;
constexpr int kTooBig = 1009;
constexpr int kAbnormal = 1006;
constexpr const char* kHonest = "127.0.0.1";
// What an honest player may wait for a reply at the 99th percentile. Code under the address sanitizer runs several
// times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kReplyLimitMs = 100;
#else
constexpr double kReplyLimitMs = 20;
#endif

class HostileClientTest : public testing::Test {
protected:
    HostileClientTest() {
        options.limits = {.loginDeadline = 1s,
                          .messageDeadline = 1s,
                          .linksBeforeLogin = 4,
                          .frameBytesBeforeLogin = 16 << 10,
                          .heldInputBytes = 40 << 10,
                          .queuedOutputBytes = 16 << 10,
                          .loopbackIsOneAddress = false};
    }

    // A player whom several links may share.
    std::string NewAccount() {
        ++accounts;
        Account account{.uid = std::string(32, 'a') + std::to_string(accounts), .inviteCode = std::to_string(accounts)};
        Server().WithStore([&](Store& store) { store.Save(account); });
        return account.uid;
    }

    LocalServer& Server() { return server ? *server : server.emplace(options); }

    RawWebLink& Open(const std::string& from, int receiveBuffer = 0) {
        return links.emplace_back(Server().Port(), from, receiveBuffer);
    }

    TempFolder folder;
    ServerOptions options{.databaseFile = folder / "server.db"};
    std::optional<LocalServer> server;
    std::deque<RawWebLink> links;
    int accounts = 0;
};

// Waits for the server to have handled a close, which it learns of some time after the link has gone.
bool LogsInSoon(const std::function<RawWebLink&()>& open) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    do {
        RawWebLink& link = open();
        if (link.Upgrade() && link.LogIn()) return true;
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

TEST_F(HostileClientTest, LinksThatDoNotLogInMakeRoomForThoseWhoDo) {
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(Open("127.0.0.2").Upgrade());
    EXPECT_TRUE(Open("127.0.0.2").WaitForEnd(1s).has_value()) << "one more from the same address";
    EXPECT_TRUE(Open("127.0.0.3").Upgrade());
    ASSERT_TRUE(links[0].LogIn());
    EXPECT_TRUE(Open("127.0.0.2").Upgrade()) << "a logged-in link leaves its place";

    // Pings keep a link alive, but not one that has not logged in.
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < 1500ms) {
        for (std::size_t i = 1; i < links.size(); ++i) links[i].SendFrame(RawWebLink::kPing, "hi");
        std::this_thread::sleep_for(200ms);
    }
    for (std::size_t i = 1; i < links.size(); ++i) {
        if (i == 4) continue;  // turned away at once
        EXPECT_EQ(links[i].WaitForEnd(1s), kPolicyViolation) << i;
    }
    EXPECT_FALSE(links[0].HasEnded());
    RawWebLink& honest = Open(kHonest);
    EXPECT_TRUE(honest.Upgrade() && honest.LogIn());
}

TEST_F(HostileClientTest, AMessageMustArriveWholeInTime) {
    RawWebLink& trickler = Open("127.0.0.2");
    RawWebLink& idle = Open("127.0.0.3");
    ASSERT_TRUE(trickler.Upgrade() && trickler.LogIn() && idle.Upgrade() && idle.LogIn());

    trickler.SendHeader(RawWebLink::kBinary, 1000);
    std::optional<int> end;
    for (int i = 0; i < 30 && !end; ++i) {
        trickler.SendPayload("{");
        trickler.SendFrame(RawWebLink::kPing, "");  // in between a message's frames, as is allowed
        end = trickler.WaitForEnd(100ms);
    }
    EXPECT_EQ(end, kAbnormal);
    EXPECT_FALSE(idle.HasEnded()) << "a link with nothing to say may stay";
}

TEST_F(HostileClientTest, BeforeLoginAFrameIsSmallAndWhatAllLinksHoldIsBounded) {
    RawWebLink& big = Open("127.0.0.2");
    ASSERT_TRUE(big.Upgrade());
    big.SendHeader(RawWebLink::kText, 100 << 10);
    EXPECT_EQ(big.WaitForEnd(1s), kTooBig);

    // Three links from three addresses each hold 15 KiB of a frame; only two fit together.
    for (const char* from : {"127.0.0.3", "127.0.0.4", "127.0.0.5"}) {
        RawWebLink& holder = Open(from);
        ASSERT_TRUE(holder.Upgrade());
        holder.SendHeader(RawWebLink::kBinary, 16'000);
        holder.SendPayload(std::string(15'000, ' '));
        std::this_thread::sleep_for(50ms);
    }
    int ended = 0;
    for (std::size_t i = 1; i < links.size(); ++i) ended += links[i].WaitForEnd(200ms).has_value();
    EXPECT_EQ(ended, 1);
    RawWebLink& honest = Open(kHonest);
    EXPECT_TRUE(honest.Upgrade() && honest.LogIn());
}

TEST_F(HostileClientTest, AnAccountOrAnAddressHoldsFewLoggedInLinks) {
    options.limits.linksPerAccount = 2;
    options.limits.linksPerAddress = 3;
    const std::string uid = NewAccount();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Open("127.0.0.2").Upgrade() && links.back().LogIn(uid)) << i;
    EXPECT_EQ(links[0].WaitForEnd(5s), kPolicyViolation) << "a new login closes the oldest";
    EXPECT_FALSE(links[1].HasEnded() || links[2].HasEnded());

    // Other accounts from that address: one more fits beside the account's two.
    ASSERT_TRUE(Open("127.0.0.2").Upgrade() && links.back().LogIn());
    RawWebLink& crowded = Open("127.0.0.2");
    ASSERT_TRUE(crowded.Upgrade());
    EXPECT_FALSE(crowded.LogIn()) << "told to wait";
    EXPECT_FALSE(crowded.HasEnded());
    EXPECT_TRUE(Open("127.0.0.3").Upgrade() && links.back().LogIn()) << "another address is not held up";

    links[3].Disconnect();
    EXPECT_TRUE(LogsInSoon([&]() -> RawWebLink& { return Open("127.0.0.2"); })) << "a closed link frees its place";
}

TEST_F(HostileClientTest, EveryLoopbackAddressIsOneAddress) {
    options.limits.loopbackIsOneAddress = true;
    options.limits.newAccountsPerHour = 2;
    for (int host = 2; host <= 5; ++host) ASSERT_TRUE(Open("127.0.0." + std::to_string(host)).Upgrade()) << host;
    EXPECT_TRUE(Open("127.0.0.6").WaitForEnd(1s).has_value()) << "a fifth link before login";

    EXPECT_TRUE(links[0].LogIn());
    EXPECT_TRUE(links[1].LogIn());
    EXPECT_FALSE(links[2].LogIn()) << "a third new account within the hour";
    EXPECT_TRUE(links[3].LogIn(NewAccount())) << "an existing account may still log in";
}

// The first line of the answer to a feedback post from `from` that names `host` and carries the `origin` header line.
std::string FeedbackAnswer(std::uint16_t port, const std::string& from, const std::string& host,
                           const std::string& origin) {
    const std::string body = "message=hello";
    const std::string answer = RawWebLink(port, from)
                                   .ExchangeHttp("POST /pages/feedback HTTP/1.1\r\nHost: " + host + "\r\n" + origin +
                                                 "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                                                 std::to_string(body.size()) + "\r\n\r\n" + body);
    return answer.substr(0, answer.find("\r\n"));
}

TEST_F(HostileClientTest, ForeignOriginsAreRefused) {
    const auto post = [&](const std::string& origin) {
        return FeedbackAnswer(Server().Port(), "127.0.0.2", "127.0.0.1", origin);
    };
    EXPECT_EQ(post("Origin: http://elsewhere.example\r\n"), "HTTP/1.1 403 Forbidden");
    EXPECT_EQ(post("Origin: null\r\n"), "HTTP/1.1 403 Forbidden");
    EXPECT_EQ(post("Origin: http://127.0.0.1\r\n"), "HTTP/1.1 200 OK");
    EXPECT_EQ(post(""), "HTTP/1.1 200 OK");

    EXPECT_FALSE(Open("127.0.0.3").Upgrade("/8006/", "Origin: http://elsewhere.example\r\n"));
    EXPECT_FALSE(Open("127.0.0.4").Upgrade("/8006/", "Origin: https://127.0.0.1\r\n")) << "another scheme";
    EXPECT_TRUE(Open("127.0.0.5").Upgrade("/8006/", "Origin: HTTP://127.0.0.1\r\n"));
}

// A page whose name has been pointed at this server sends its own name as the Host, and an Origin that matches it.
TEST_F(HostileClientTest, OnlyTheHostNamesThatTheServerServesAreAnswered) {
    options.hostNames = {"Game.Example"};
    options.limits.linksBeforeLogin = 64;
    options.limits.connectionsPerSecond = 64;
    const std::string port = std::to_string(Server().Port());
    const auto upgrades = [&](const std::string& host) {
        return Open("127.0.0.2").Upgrade("/8006/", "Origin: http://" + host + "\r\n", host);
    };
    int posters = 0;  // each from an address of its own, which may post a few a day
    const auto posts = [&](const std::string& host) {
        return FeedbackAnswer(Server().Port(), "127.0.1." + std::to_string(++posters), host,
                              "Origin: http://" + host + "\r\n");
    };
    for (const std::string& host :
         std::vector<std::string>{"evil.example", "evil.example:" + port, "localhost.evil.example", "game.example.evil",
                                  "127.0.0.1.evil.example", "10.1.2.3", ""}) {
        EXPECT_FALSE(upgrades(host)) << host;
        EXPECT_EQ(posts(host), "HTTP/1.1 403 Forbidden") << host;
    }
    EXPECT_FALSE(Open("127.0.0.2").Upgrade("/8006/", "", "evil.example")) << "without an Origin, as a program";
    for (const std::string& host :
         std::vector<std::string>{"127.0.0.1", "127.0.0.1:" + port, "127.9.8.7:" + port, "localhost",
                                  "LOCALHOST:" + port, "[::1]:" + port, "game.example", "GAME.example:" + port}) {
        EXPECT_TRUE(upgrades(host)) << host;
        EXPECT_EQ(posts(host), "HTTP/1.1 200 OK") << host;
    }
}

// Each new link may cost a TLS handshake, which is more than anything else that a client can ask before it logs in.
TEST_F(HostileClientTest, AnAddressOpensFewLinksASecond) {
    options.limits.connectionsPerSecond = 4;
    options.limits.linksBeforeLogin = 64;
    int upgraded = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 12; ++i) upgraded += Open("127.0.0.2").Upgrade();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
    // The links take far less than a second, but may straddle the turn of one, or of more on a loaded machine.
    EXPECT_GE(upgraded, 4);
    EXPECT_LE(upgraded, 4 * (static_cast<int>(seconds.count()) + 2));
    EXPECT_TRUE(Open("127.0.0.3").Upgrade()) << "another address";
    EXPECT_TRUE(LogsInSoon([&]() -> RawWebLink& { return Open("127.0.0.2"); })) << "in a later second";
}

// Many links from one address, each holding a little, are cut before one honest link with a large message.
TEST_F(HostileClientTest, TheAddressThatHoldsTheMostInputLosesItsLinks) {
    options.limits.newAccountsPerHour = 100;
    constexpr std::size_t kSmall = 2 << 10;
    constexpr int kSmallHolders = 18;  // together most of what all may hold
    for (int i = 0; i < kSmallHolders; ++i) {
        RawWebLink& holder = Open("127.0.0.2");
        ASSERT_TRUE(holder.Upgrade() && holder.LogIn()) << i;
        holder.SendHeader(RawWebLink::kBinary, kSmall + 1);
        holder.SendPayload(std::string(kSmall, ' '));
    }
    RawWebLink& honest = Open("127.0.0.3");
    ASSERT_TRUE(honest.Upgrade() && honest.LogIn());
    constexpr std::size_t kLarge = 12 << 10;
    honest.SendHeader(RawWebLink::kBinary, kLarge);
    honest.SendPayload(std::string(kLarge - 1, ' '));
    std::this_thread::sleep_for(100ms);  // lets the server read the rest; a cut comes sooner
    honest.SendPayload(" ");
    EXPECT_TRUE(honest.Receive(5s).has_value()) << "a binary request is answered with an error";
    EXPECT_FALSE(honest.HasEnded());
    int cut = 0;
    for (int i = 0; i < kSmallHolders; ++i) cut += links[static_cast<std::size_t>(i)].WaitForEnd(0ms).has_value();
    EXPECT_GT(cut, 0);
}

// The game's own server: another program on the machine that knows its address can neither use it nor keep the game
// out, and the game meets none of the limits that count by address.
TEST(EmbeddedServerTest, OnlyTheGameThatHoldsTheKeyCanUseIt) {
    const TempFolder folder;
    const LocalServer server(ServerOptions::Embedded(folder / "server.db"));
    const std::string key = std::string(kAccessKeyHeader) + ": " + server.AccessKey() + "\r\n";
    std::deque<RawWebLink> links;
    const auto open = [&]() -> RawWebLink& { return links.emplace_back(server.Port(), kHonest); };

    EXPECT_FALSE(open().Upgrade()) << "no key";
    EXPECT_FALSE(open().Upgrade("/8006/", std::string(kAccessKeyHeader) + ": " + std::string(32, '0') + "\r\n"));
    EXPECT_FALSE(open().Upgrade("/8006/", key, "evil.example")) << "a name that is not the server's";
    // Idle links, more than one address may have before login, hold nothing for long, not even the place of a game
    // that has connected but not yet logged in.
    RawWebLink& connected = open();
    ASSERT_TRUE(connected.Upgrade("/8006/", key));
    for (std::size_t i = 0; i < 2 * ServerLimits{}.linksBeforeLogin; ++i) open();
    EXPECT_TRUE(links[4].WaitForEnd(5s).has_value()) << "the oldest idle link made room";
    EXPECT_TRUE(connected.LogIn());
    for (int player = 0; player < 2 * ServerLimits{}.newAccountsPerHour; ++player) {
        RawWebLink& game = open();
        ASSERT_TRUE(game.Upgrade("/8006/", key) && game.LogIn()) << player;
    }
}

double Percentile(std::vector<double> values, int percent) {
    std::ranges::sort(values);
    return values.at((values.size() - 1) * static_cast<std::size_t>(percent) / 100);
}

std::string Address(int group, int host) {
    return "127.0." + std::to_string(group) + "." + std::to_string(host);
}

// An account whose record is as large as the bounds allow.
std::string HugeRecordAccount(LocalServer& server, const ServerLimits& limits) {
    Account account{.uid = std::string(32, 'b'), .inviteCode = "HUGE"};
    const std::size_t valueBytes = limits.recordBytes / limits.recordKeys - 16;
    server.WithStore([&](Store& store) {
        store.Save(account);
        store.Transaction([&] {
            for (std::size_t i = 0; i < limits.recordKeys; ++i) {
                store.SetRecordValue(account.id, "key" + std::to_string(i), Json(std::string(valueBytes, 'x')));
            }
        });
        EXPECT_LE(store.RecordBytes(account.id), limits.recordBytes);
    });
    return account.uid;
}

// An account with a long history of orders, as a database written before they were bounded may hold, and a long order
// book, which lists some of them.
std::string OrderHistoryAccount(LocalServer& server, const std::filesystem::path& database) {
    constexpr int kOrders = 5'000;
    constexpr std::size_t kBookRows = 256;
    Account account{.uid = std::string(32, 'd'), .inviteCode = "ORDERS"};
    server.WithStore([&](Store& store) { store.Save(account); });
    Database old(database);
    Json book = Json::Array{};
    old.Transaction([&] {
        for (int i = 0; i < kOrders; ++i) {
            old.Run(
                "INSERT INTO orders (account, createdAt, card, amount, cost, email, code, booked) "
                "VALUES (?, 0, 12, 1, 1, 'a@b.c', '', 0)",
                account.id);
            if (book.Size() < kBookRows && i % 2 == 0) {
                book.Push(Json::Object{{"iid", old.Value<int>("SELECT max(id) FROM orders")}, {"status", 3}});
            }
        }
    });
    server.WithStore([&](Store& store) { store.SetRecordValue(account.id, kOrderBookKey, book); });
    return account.uid;
}

// Keeps sending `requests` in turn on `link` until `stop`, at most `depth` of them waiting for their replies, each
// known by its type; one without a type has no reply.
void Repeat(RawWebLink& link, const std::vector<std::pair<std::string, std::string>>& requests, std::size_t depth,
            const std::atomic<bool>& stop, std::atomic<int>& answered) {
    std::deque<std::string> waiting;
    for (std::size_t next = 0; !stop;) {
        while (waiting.size() < depth) {
            const auto& [reply, request] = requests[next++ % requests.size()];
            link.SendFrame(RawWebLink::kText, request);
            if (!reply.empty()) waiting.push_back(R"("type":")" + reply + '"');
        }
        const std::optional<std::string> frame = link.Receive(100ms);
        if (frame && frame->find(waiting.front()) != std::string::npos) {
            waiting.pop_front();
            ++answered;
        }
        if (link.HasEnded()) return;
    }
}

std::string FeedbackPost(const std::string& message) {
    const std::string body = "message=" + message;
    return "POST /pages/feedback HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
           "Content-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}

// The links of all the attacks above at once, on the server's own limits, while one honest player plays. Two seconds of
// play; TARVEXO_LOAD_SECONDS asks for more.
TEST(LoadTest, AnHonestPlayerPlaysWhileHostileLinksAreOpen) {
    const char* asked = std::getenv("TARVEXO_LOAD_SECONDS");
    const auto playFor = std::chrono::seconds(asked ? std::max(1, std::atoi(asked)) : 2);
    const TempFolder folder;
    // The hostile links stand for clients on many machines.
    LocalServer server({.databaseFile = folder / "server.db", .limits = {.loopbackIsOneAddress = false}});
    const ServerLimits limits;
    std::deque<RawWebLink> silent, holders, tricklers, stalled, speakers, hugeRecords, sharers, pipelined;
    const auto open = [&](std::deque<RawWebLink>& into, const std::string& from, int receiveBuffer = 0) -> RawWebLink& {
        RawWebLink& link = into.emplace_back(server.Port(), from, receiveBuffer);
        EXPECT_TRUE(link.Upgrade()) << from;
        return link;
    };

    // Never logging in, as many as one address may have, from eight addresses; then part of a frame from four more.
    for (int host = 1; host <= 12; ++host) {
        for (std::size_t i = 0; i < limits.linksBeforeLogin; ++i) {
            RawWebLink& link = open(host <= 8 ? silent : holders, Address(1, host));
            if (host > 8) {
                link.SendHeader(RawWebLink::kBinary, limits.frameBytesBeforeLogin - 100);
                link.SendPayload(std::string(limits.frameBytesBeforeLogin - 200, ' '));
            }
        }
    }
    // Logged in and sending most of a large frame, more than all links together may hold.
    const std::string half(2 << 20, ' ');
    for (int host = 1; host <= 5; ++host) {
        for (int i = 0; i < 8; ++i) {
            RawWebLink& link = open(tricklers, Address(2, host));
            ASSERT_TRUE(link.LogIn());
            link.SendHeader(RawWebLink::kBinary, 4 << 20);
            link.SendPayload(half);
        }
    }
    // Logged in and reading nothing, while others broadcast from ten addresses.
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(open(stalled, Address(3, 1 + i / 4), 4096).LogIn());
    for (int host = 1; host <= 10; ++host) ASSERT_TRUE(open(speakers, Address(4, host)).LogIn());
    // Logging in again and again to a record as large as may be, on four links.
    const std::string huge = HugeRecordAccount(server, limits);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(open(hugeRecords, Address(5, 1)).LogIn(huge));
    const std::string hugeLogin = R"({"type":"C2S_reg_login","data":{"crypt_info":{"uid":")" + huge + R"("}}})";
    // One account on ever more links, each login closing its oldest.
    const std::string shared = std::string(32, 'c');
    server.WithStore([&](Store& store) {
        Account account{.uid = shared, .inviteCode = "SHARED"};
        store.Save(account);
    });

    // One link that keeps 64 cash redeems in flight, each answered by a reply and a push.
    const std::string cashRedeemer = std::string(32, 'e');
    server.WithStore([&](Store& store) {
        Account account{.uid = cashRedeemer, .inviteCode = "REDEEM", .usd = 1e9};
        store.Save(account);
    });
    RawWebLink& pipeliner = open(pipelined, Address(8, 3));
    ASSERT_TRUE(pipeliner.LogIn(cashRedeemer));

    // An account with thousands of orders and a full book, repeating the requests that match one with the other.
    const std::string orders = OrderHistoryAccount(server, folder / "server.db");
    std::deque<RawWebLink> costly;
    RawWebLink& ordering = open(costly, Address(8, 1));
    ASSERT_TRUE(ordering.LogIn(orders));
    Json bookWrite;
    server.WithStore([&](Store& store) {
        bookWrite[kOrderBookKey] = store.RecordValue(store.FindByUid(orders)->id, kOrderBookKey);
    });
    // Logins and orders go out in binary frames, which this client cannot read, so a heartbeat ends each round.
    const std::vector<std::pair<std::string, std::string>> orderRequests = {
        {"", R"({"type":"C2S_get_counter","data":{"name":"AWS_Big_Redeem_1","type":"daily"}})"},
        {"", R"({"type":"C2S_preferences","data":)" + bookWrite.Dump() + "}"},
        {"", R"({"type":"C2S_reg_login","data":{"crypt_info":{"uid":")" + orders + R"("},"relogin":true}})"},
        {"", R"({"type":"C2S_update_order_state","data":{"id_list":[{"state":"confirmed","id":1}]}})"},
        {"S2C_heartbeat", R"({"type":"C2S_heartbeat","data":{}})"},
    };
    // Redeems 64 deep on one link, paid for with diamonds that the client gives itself.
    RawWebLink& redeeming = open(costly, Address(8, 2));
    ASSERT_TRUE(redeeming.LogIn());
    redeeming.SendFrame(RawWebLink::kText, R"({"type":"C2S_update_credit","data":{"change":100000000}})");
    const std::string gift = std::to_string(GiftsOfCountry(kHomeCountry).at(0).gifts.at(0).id);
    const std::vector<std::pair<std::string, std::string>> redeems = {
        {"S2C_redeem", R"({"type":"C2S_redeem","data":{"redeem_email":"a@b.c","id":)" + gift + "}}"}};
    std::atomic<int> ordersAnswered = 0;
    std::atomic<int> redeemsAnswered = 0;

    std::atomic<bool> stop = false;
    std::atomic<int> redeemed = 0;
    std::thread pipelining([&] {
        constexpr int kInFlight = 64;
        const std::string redeem =
            R"({"type":"C2S_redeem_cash","data":{"amount":2.0,"USD":true,"redeem_email":"a@b.c","mobile":null}})";
        for (int i = 0; i < kInFlight; ++i) pipeliner.SendFrame(RawWebLink::kText, redeem);
        while (!stop) {
            const std::optional<std::string> frame = pipeliner.Receive(1s);
            if (!frame || frame->find(R"("type":"S2C_redeem_cash")") == std::string::npos) continue;
            ++redeemed;
            pipeliner.SendFrame(RawWebLink::kText, redeem);
        }
    });
    std::thread orderer([&] { Repeat(ordering, orderRequests, 1, stop, ordersAnswered); });
    std::thread redeemer([&] { Repeat(redeeming, redeems, 64, stop, redeemsAnswered); });
    std::thread attacker([&] {
        const std::string broadcast =
            R"({"type":"C2S_broadcast","data":{"msg":{"def":")" + std::string(200, 'a') + R"("}}})";
        while (!stop) {
            for (RawWebLink& link : silent) link.SendFrame(RawWebLink::kPing, "");
            for (RawWebLink& link : tricklers) link.SendPayload(" ");
            for (RawWebLink& link : speakers) {
                link.SendFrame(RawWebLink::kText, broadcast);
                link.Receive(0ms);
            }
            for (RawWebLink& link : hugeRecords) {
                link.SendFrame(RawWebLink::kText, hugeLogin);
                while (link.Receive(0ms)) {
                }
            }
            if (sharers.size() >= 2 * limits.linksPerAccount) sharers.pop_front();
            RawWebLink& sharer = sharers.emplace_back(server.Port(), Address(6, 1));
            if (sharer.Upgrade()) sharer.LogIn(shared);
            for (int host = 1; host <= 4; ++host) {
                RawWebLink(server.Port(), Address(7, host)).ExchangeHttp(FeedbackPost(std::string(1000, 'f')));
            }
            std::this_thread::sleep_for(100ms);
        }
    });

    RawWebLink honest(server.Port(), kHonest);
    ASSERT_TRUE(honest.Upgrade() && honest.LogIn());
    const std::pair<std::string, std::string> requests[] = {
        {"S2C_heartbeat", R"({"type":"C2S_heartbeat","data":{}})"},
        {"S2C_update_credit", R"({"type":"C2S_update_credit","data":{"change":5,"from":"Level_0_diamondValue"}})"},
        {"S2C_ranking_v2", R"({"type":"C2S_ranking_v2","data":{"name":"max_score","personal_only":false}})"},
    };
    // Other programs on the machine can stall any one window, so the player plays up to three and the best counts.
    double bestMs = std::numeric_limits<double>::infinity();
    for (int window = 0; window < 3 && bestMs >= kReplyLimitMs; ++window) {
        std::vector<double> replyMs;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; std::chrono::steady_clock::now() - start < playFor; ++i) {
            const auto& [reply, request] = requests[i % std::size(requests)];
            const auto sentAt = std::chrono::steady_clock::now();
            honest.SendFrame(RawWebLink::kText, request);
            // Broadcasts come in between.
            std::optional<std::string> frame;
            do {
                frame = honest.Receive(5s);
            } while (frame && frame->find(R"("type":")" + reply + '"') == std::string::npos);
            ASSERT_TRUE(frame.has_value()) << reply;
            replyMs.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sentAt).count());
            std::this_thread::sleep_for(5ms);
        }
        std::printf("%zu replies among %zu hostile links: median %.2f ms, 99th percentile %.2f ms\n", replyMs.size(),
                    silent.size() + holders.size() + tricklers.size() + stalled.size() + speakers.size() +
                        hugeRecords.size() + pipelined.size() + limits.linksPerAccount + costly.size(),
                    Percentile(replyMs, 50), Percentile(replyMs, 99));
        bestMs = std::min(bestMs, Percentile(replyMs, 99));
    }
    stop = true;
    attacker.join();
    pipelining.join();
    orderer.join();
    redeemer.join();
    std::printf("the account with orders made %d rounds, the redeeming link had %d redeems answered\n",
                ordersAnswered.load(), redeemsAnswered.load());
    EXPECT_GT(ordersAnswered, 0);
    EXPECT_GT(redeemsAnswered, 0);
    EXPECT_LT(bestMs, kReplyLimitMs);
    EXPECT_GT(redeemed, 64) << "the pipelined link is served too";
    int cut = 0;
    for (RawWebLink& link : tricklers) cut += link.HasEnded();
    EXPECT_GT(cut, 0) << "together they hold more than the bound";
    ASSERT_GT(sharers.size(), limits.linksPerAccount);
    for (std::size_t i = 0; i < sharers.size(); ++i) {
        const bool superseded = i + limits.linksPerAccount < sharers.size();
        EXPECT_EQ(sharers[i].WaitForEnd(superseded ? 10s : 0ms).has_value(), superseded) << i;
    }
}

// Links are served in turn: a link with many requests in flight has one handled at a time, after what the others
// sent before it. It guards the listener's reading, one message of a link at a time, each in its turn on the network
// thread: a listener that read ahead and handed the messages to its handlers in the order that they came, as a queue in
// front of a worker thread would, answers the other link after the busy one's whole backlog (70 ms here) and fails
// this.
TEST(TurnsTest, ALinkWithManyRequestsInFlightDelaysAnotherByFewOfThem) {
    constexpr auto kCost = 1ms;
    constexpr int kInFlight = 64;
    WebListener* server = nullptr;
    WebListener listener({}, {.onText = [&](ConnectionId id, std::string text) {
                             std::this_thread::sleep_for(kCost);
                             server->SendText(id, std::move(text));
                         }});
    server = &listener;
    listener.Start();
    RawWebLink busy(listener.Port(), "127.0.0.2");
    RawWebLink other(listener.Port(), "127.0.0.3");
    ASSERT_TRUE(busy.Upgrade() && other.Upgrade());

    std::atomic<bool> stop = false;
    std::thread pipelining([&] {
        for (int i = 0; i < kInFlight; ++i) busy.SendFrame(RawWebLink::kText, "busy");
        while (!stop) {
            if (busy.Receive(1s)) busy.SendFrame(RawWebLink::kText, "busy");
        }
    });
    std::vector<double> waitedMs;
    for (int i = 0; i < 50; ++i) {
        const auto sentAt = std::chrono::steady_clock::now();
        other.SendFrame(RawWebLink::kText, "other");
        if (other.Receive(5s) != "other") break;
        waitedMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sentAt).count());
        std::this_thread::sleep_for(3ms);
    }
    stop = true;
    pipelining.join();
    ASSERT_EQ(waitedMs.size(), 50u);
    std::ranges::sort(waitedMs);
    // Served after all that the busy link has in flight, it would wait some kInFlight requests; in turn, a few, with
    // room for a loaded machine's late wake-ups.
    const double costMs = std::chrono::duration<double, std::milli>(kCost).count();
    EXPECT_LT(waitedMs[waitedMs.size() / 2], kInFlight / 4 * costMs);
}

// The server pushes to a player whatever others do, so a link that stops reading would hold it all.
TEST(SlowReaderTest, ALinkThatStopsReadingIsDroppedWhenItFallsBehind) {
    std::atomic<ConnectionId> opened = 0;
    std::atomic<int> closed = 0;
    WebListener listener({.maxQueuedBytes = 1 << 20},
                         {.onOpen = [&](ConnectionId id, const WebRequest&) { opened = id; },
                          .onClose = [&](ConnectionId) { ++closed; }});
    listener.Start();
    const auto connect = [&](RawWebLink& link) {
        EXPECT_TRUE(link.Upgrade());
        while (opened == 0) std::this_thread::sleep_for(1ms);
        return opened.exchange(0);
    };

    // A frame that takes most of the limit, such as a login reply with a large record, and what follows it.
    RawWebLink reader(listener.Port(), "127.0.0.2");
    const ConnectionId readerId = connect(reader);
    listener.SendBinary(readerId, std::string((1 << 20) - 1024, 'x'));
    for (int i = 0; i < 10; ++i) listener.SendText(readerId, "{}");
    for (int i = 0; i < 11; ++i) ASSERT_TRUE(reader.Receive(5s).has_value()) << i;

    RawWebLink stalled(listener.Port(), "127.0.0.3", 4096);
    const ConnectionId stalledId = connect(stalled);
    constexpr std::size_t kFrameBytes = 64 << 10;
    constexpr int kFrames = 200;  // far more than the kernel's buffers hold
    for (int i = 0; i < kFrames && closed == 0; ++i) {
        listener.SendText(stalledId, std::string(kFrameBytes, 'x'));
        std::this_thread::sleep_for(1ms);
    }
    const auto start = std::chrono::steady_clock::now();
    while (closed == 0 && std::chrono::steady_clock::now() - start < 5s) std::this_thread::sleep_for(1ms);
    EXPECT_EQ(closed, 1);
    std::size_t arrived = 0;
    while (const auto frame = stalled.Receive(500ms)) arrived += frame->size();
    EXPECT_LT(arrived, kFrames * kFrameBytes);
    EXPECT_EQ(stalled.WaitForEnd(1s), kAbnormal);
    EXPECT_FALSE(reader.HasEnded());
}

}  // namespace
}  // namespace tarvexo::server
