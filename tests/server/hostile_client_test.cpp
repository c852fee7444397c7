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
#include "server/pages.h"
#include "server/rules/catalogue.h"
#include "server/store/database.h"
#include "server/store/store.h"
#include "support/hostile_load.h"
#include "support/patience.h"
#include "support/raw_web_link.h"

namespace tarvexo::server {
namespace {

using namespace std::chrono_literals;

constexpr int kPolicyViolation = 1008;
constexpr int kTooBig = 1009;
constexpr int kAbnormal = 1006;
constexpr const char* kHonest = "127.0.0.1";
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
    const auto deadline = std::chrono::steady_clock::now() + kHangPatience;
    do {
        RawWebLink& link = open();
        if (link.Upgrade() && link.LogIn()) return true;
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

TEST_F(HostileClientTest, LinksThatDoNotLogInMakeRoomForThoseWhoDo) {
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(Open("127.0.0.2").Upgrade());
    EXPECT_TRUE(Open("127.0.0.2").WaitForEnd(kHangPatience).has_value()) << "one more from the same address";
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
        EXPECT_EQ(links[i].WaitForEnd(kHangPatience), kPolicyViolation) << i;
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
    for (const auto start = std::chrono::steady_clock::now();
         !end && std::chrono::steady_clock::now() - start < kHangPatience;) {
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
    EXPECT_EQ(big.WaitForEnd(kHangPatience), kTooBig);

    // Three links from three addresses each hold 15 KiB of a frame; only two fit together.
    for (const char* from : {"127.0.0.3", "127.0.0.4", "127.0.0.5"}) {
        RawWebLink& holder = Open(from);
        ASSERT_TRUE(holder.Upgrade());
        holder.SendHeader(RawWebLink::kBinary, 16'000);
        holder.SendPayload(std::string(15'000, ' '));
        std::this_thread::sleep_for(50ms);
    }
    const auto ended = [&] {
        int count = 0;
        for (std::size_t i = 1; i < links.size(); ++i) count += links[i].HasEnded();
        return count;
    };
    for (const auto start = std::chrono::steady_clock::now();
         ended() == 0 && std::chrono::steady_clock::now() - start < kHangPatience;) {
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_EQ(ended(), 1);
    RawWebLink& honest = Open(kHonest);
    EXPECT_TRUE(honest.Upgrade() && honest.LogIn());
}

TEST_F(HostileClientTest, AnAccountOrAnAddressHoldsFewLoggedInLinks) {
    options.limits.linksPerAccount = 2;
    options.limits.linksPerAddress = 3;
    const std::string uid = NewAccount();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Open("127.0.0.2").Upgrade() && links.back().LogIn(uid)) << i;
    EXPECT_EQ(links[0].WaitForEnd(kHangPatience), kPolicyViolation) << "a new login closes the oldest";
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
    EXPECT_TRUE(Open("127.0.0.6").WaitForEnd(kHangPatience).has_value()) << "a fifth link before login";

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

// A player whose link drops reconnects at once, as often as it drops: each link that logs in counts no more among its
// address's new links, while links that do not log in still meet the bound.
TEST_F(HostileClientTest, ALinkThatLogsInLeavesTheCountOfNewLinks) {
    constexpr int kReconnects = 12;
    options.limits.connectionsPerSecond = 4;
    options.limits.linksBeforeLogin = 64;
    options.limits.newAccountsPerHour = 100;
    for (int i = 0; i < kReconnects; ++i) {
        RawWebLink& link = Open("127.0.0.2");
        ASSERT_TRUE(link.Upgrade() && link.LogIn()) << "link " << i;
    }
    int upgraded = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kReconnects; ++i) upgraded += Open("127.0.0.2").Upgrade();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
    EXPECT_LE(upgraded, 4 * (static_cast<int>(seconds.count()) + 2)) << "links that never log in";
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
    EXPECT_TRUE(honest.Receive(kHangPatience).has_value()) << "a binary request is answered with an error";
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
    EXPECT_TRUE(links[4].WaitForEnd(kHangPatience).has_value()) << "the oldest idle link made room";
    EXPECT_TRUE(connected.LogIn());
    for (int player = 0; player < 2 * ServerLimits{}.newAccountsPerHour; ++player) {
        RawWebLink& game = open();
        ASSERT_TRUE(game.Upgrade("/8006/", key) && game.LogIn()) << player;
    }
}

// Through the server's own HTTP: the first load of the address with the code sets the cookie, which the page's posts
// bring, and a second load of it is refused.
TEST(EmbeddedServerTest, TheFeedbackPagesCodeIsExchangedOnceForACookieThatItsPostsBring) {
    const TempFolder folder;
    LocalServer server(ServerOptions::Embedded(folder / "server.db"));
    const std::string page = server.OwnPlayersFeedbackPage("http://127.0.0.1/pages/feedback");
    const std::string target = page.substr(page.find("/pages/"));
    const auto get = [&] {
        return RawWebLink(server.Port(), kHonest)
            .ExchangeHttp("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    };
    const auto post = [&](const std::string& cookie) {
        const std::string body = "message=hello";
        const std::string answer =
            RawWebLink(server.Port(), kHonest)
                .ExchangeHttp("POST /pages/feedback HTTP/1.1\r\nHost: 127.0.0.1\r\nCookie: " + cookie +
                              "\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                              "Content-Length: " +
                              std::to_string(body.size()) + "\r\n\r\n" + body);
        return answer.substr(0, answer.find("\r\n"));
    };
    const std::string first = get();
    ASSERT_TRUE(first.starts_with("HTTP/1.1 200")) << first.substr(0, 100);
    const std::string header = std::string("Set-Cookie: ") + Pages::kCookieName + "=";
    const std::size_t at = first.find(header);
    ASSERT_NE(at, std::string::npos);
    const std::string cookie = first.substr(at + 12, first.find(';', at) - at - 12);
    EXPECT_TRUE(get().starts_with("HTTP/1.1 403")) << "the code is spent";
    for (int i = 0; i < Pages::kOwnEntriesPerHour; ++i) ASSERT_EQ(post(cookie), "HTTP/1.1 200 OK") << i;
    EXPECT_EQ(post(cookie), "HTTP/1.1 429 Too Many Requests");
}

// The links of all the attacks above at once, on the server's own limits, while one honest player plays: each attack
// meets its bound, and the player is served beside them much as alone. The player's reply times beside the attacks
// are server_load_bench's; here they are weighed against the same player's alone in the same run, as a machine's
// load slows both.
TEST(LoadTest, AnHonestPlayerPlaysWhileHostileLinksAreOpen) {
    constexpr auto kPlay = 2s;
    // A server that served a link's whole backlog before another's would keep the player behind dozens of requests.
    constexpr double kSlowdown = 30;
    // More cash redeems than the pipelined link's first batch: it is served on, beside the others.
    constexpr int kPipelinedServed = 64;
    const TempFolder folder;
    HostileLoad load(folder / "server.db");
    const ServerLimits& limits = load.Limits();
    const std::optional<std::vector<double>> alone = load.PlayHonestly(kPlay);
    ASSERT_TRUE(alone.has_value());
    load.Start();
    // Other programs on the machine can stall any one window, so the player plays up to three and the best counts.
    const double boundMs = kSlowdown * Percentile(*alone, 50);
    double bestMs = std::numeric_limits<double>::infinity();
    for (int window = 0; window < 3 && bestMs >= boundMs; ++window) {
        const std::optional<std::vector<double>> beside = load.PlayHonestly(kPlay);
        ASSERT_TRUE(beside.has_value()) << "a reply never came";
        bestMs = std::min(bestMs, Percentile(*beside, 50));
    }
    // However slowly a loaded machine runs them, each attack has its turns before the links close.
    const auto attacked = [&] {
        return load.OrderRounds() > 0 && load.GiftRedeems() > 0 && load.CashRedeems() > kPipelinedServed;
    };
    for (const auto deadline = std::chrono::steady_clock::now() + kHangPatience;
         !attacked() && std::chrono::steady_clock::now() < deadline;) {
        std::this_thread::sleep_for(10ms);
    }
    load.Stop();
    EXPECT_LT(bestMs, boundMs) << "the median reply beside " << load.HostileLinks() << " hostile links; alone "
                               << Percentile(*alone, 50) << " ms";
    EXPECT_GT(load.OrderRounds(), 0);
    EXPECT_GT(load.GiftRedeems(), 0);
    EXPECT_GT(load.CashRedeems(), kPipelinedServed) << "the pipelined link is served too";
    int cut = 0;
    for (RawWebLink& link : load.Tricklers()) cut += link.HasEnded();
    EXPECT_GT(cut, 0) << "together they hold more than the bound";

    // The account with the largest record logs in again and again on four links, and is sent its record no more often
    // than its minute's reads allow: with the caps lifted the server would send it on every round.
    const auto readsPerMinute = static_cast<int>(limits.loginRecordBytesPerMinute / load.HugeRecordBytes() + 1);
    EXPECT_GT(load.HugeRecordLogins(), 0);
    EXPECT_LE(load.HugeRecordLogins(), load.MinutesSpanned() * readsPerMinute)
        << "over " << load.MinutesSpanned() << " minutes of the server's clock";

    // Each login of the shared account closes its oldest link, and it logs in no more often than a minute allows.
    std::deque<RawWebLink>& sharers = load.Sharers();
    ASSERT_GT(sharers.size(), limits.linksPerAccount);
    EXPECT_LE(sharers.size(), load.MinutesSpanned() * limits.loginsPerAccountAndMinute);
    for (std::size_t i = 0; i < sharers.size(); ++i) {
        const bool superseded = i + limits.linksPerAccount < sharers.size();
        EXPECT_EQ(sharers[i].WaitForEnd(superseded ? kHangPatience : 0ms).has_value(), superseded) << i;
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
        if (other.Receive(kHangPatience) != "other") break;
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
    for (int i = 0; i < 11; ++i) ASSERT_TRUE(reader.Receive(kHangPatience).has_value()) << i;

    RawWebLink stalled(listener.Port(), "127.0.0.3", 4096);
    const ConnectionId stalledId = connect(stalled);
    constexpr std::size_t kFrameBytes = 64 << 10;
    constexpr int kFrames = 200;  // far more than the kernel's buffers hold
    for (int i = 0; i < kFrames && closed == 0; ++i) {
        listener.SendText(stalledId, std::string(kFrameBytes, 'x'));
        std::this_thread::sleep_for(1ms);
    }
    const auto start = std::chrono::steady_clock::now();
    while (closed == 0 && std::chrono::steady_clock::now() - start < kHangPatience) std::this_thread::sleep_for(1ms);
    EXPECT_EQ(closed, 1);
    std::size_t arrived = 0;
    while (const auto frame = stalled.Receive(500ms)) arrived += frame->size();
    EXPECT_LT(arrived, kFrames * kFrameBytes);
    EXPECT_EQ(stalled.WaitForEnd(kHangPatience), kAbnormal);
    EXPECT_FALSE(reader.HasEnded());
}

}  // namespace
}  // namespace tarvexo::server
