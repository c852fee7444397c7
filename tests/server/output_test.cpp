// What the server sends and what it holds of it: lists in replies and pushes stay short however long a player's
// history grows, and a link that does not read holds little in the server's queue and in the kernel.
#include <linux/sockios.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <atomic>
#include <deque>
#include <thread>

#include "runtime/io/files.h"
#include "runtime/io/web_listener.h"
#include "server/handlers/order.h"
#include "server/handlers/redeem.h"
#include "server/local_server.h"
#include "server/store/database.h"
#include "server/store/store.h"
#include "service_fixture.h"
#include "support/patience.h"
#include "support/raw_web_link.h"

namespace tarvexo::server {
namespace {

using namespace std::chrono_literals;

constexpr int kAbnormal = 1006;

class HistoryTest : public ServiceFixture {
protected:
    void AddRedeems(const char* kind, int count) {
        for (int i = 0; i < count; ++i) {
            Redeem redeem{.account = player.id, .kind = kind, .time = now - count + i, .amount = 1, .cost = 1};
            store->Save(redeem);
            newest = redeem.id;
        }
    }

    std::vector<int> AddOrders(int count) {
        std::vector<int> ids;
        for (int i = 0; i < count; ++i) {
            Order order{.account = player.id, .createdAt = now, .card = 11, .amount = 1, .cost = 1, .email = "a@b.c"};
            store->Save(order);
            ids.push_back(order.id);
        }
        return ids;
    }

    std::vector<int> PushedOrders(const Messages& messages) {
        std::vector<int> ids;
        for (const Envelope& message : messages) {
            if (message.type == "S2C_push_gift_card_info") ids.push_back(message.data["id"].AsInt());
        }
        return ids;
    }

    Player player = Start();
    std::int64_t newest = 0;
};

TEST_F(HistoryTest, ARedeemHistoryIsShownAndPushedOnlyInItsLatestEntries) {
    constexpr int kMany = kRedeemsShown + 30;
    for (const auto& [kind, block] : {std::pair{Redeem::kGift, "gifts"}, std::pair{Redeem::kCash, "redeem_cashes"}}) {
        SCOPED_TRACE(block);
        AddRedeems(kind, kMany);
        const Json shown = Block(player, block);
        ASSERT_EQ(shown.Size(), static_cast<std::size_t>(kRedeemsShown));
        EXPECT_EQ(shown[0]["time"], now - 1) << "newest first";
        EXPECT_EQ(shown[kRedeemsShown - 1]["time"], now - kRedeemsShown);
    }
    EXPECT_EQ(Block(player, "personal")["redeem_cnt"], 2 * kMany) << "the count is of all";

    // A redeem pushes the block to every link of the player.
    const Player other = Start(player.uid);
    store->Edit(player.id, [](Account& account) { account.usd = 10; });
    ASSERT_EQ(NamesOf(Send(player, "redeem_cash", R"({"amount":2.0,"redeem_email":"a@b.c"})")),
              (Names{"redeem_cash", "info"}));
    const Messages pushed = Received(other.session);
    ASSERT_EQ(NamesOf(pushed), Names{"info"});
    EXPECT_EQ(pushed[0].data["redeem_cashes"].Size(), static_cast<std::size_t>(kRedeemsShown));
    EXPECT_EQ(pushed[0].data["redeem_cashes"][0]["time"], now);
}

TEST_F(HistoryTest, OrdersAreListedAndDeliveredInBoundedBatchesWithoutLosingOne) {
    const std::vector<int> ids = AddOrders(kOrdersShown + 50);
    const Json listed = Ask(player, "get_order", R"({"all":1})")["order_list"];
    ASSERT_EQ(listed.Size(), static_cast<std::size_t>(kOrdersShown));
    EXPECT_EQ(listed[0]["id"], ids[50]) << "the latest, oldest first";
    EXPECT_EQ(listed[kOrdersShown - 1]["id"], ids.back());

    // None is in the record's book yet, so all are missed; the game books what it is pushed.
    std::vector<int> delivered;
    for (int start = 0; start < 3; ++start) {
        const Player again = LogIn(player.uid, /*relogin=*/true);
        const std::vector<int> pushed = PushedOrders(Received(again.session));
        ASSERT_LE(pushed.size(), static_cast<std::size_t>(kOrdersShown)) << start;
        delivered.insert(delivered.end(), pushed.begin(), pushed.end());
        Json book = Json::Array{};
        for (const int id : delivered) book.Push(Json::Object{{"iid", id}, {"status", 1}, {"gift_code", ""}});
        store->SetRecordValue(player.id, kOrderBookKey, book);
    }
    EXPECT_EQ(delivered, ids) << "each once, in order";
}

// A flood of requests from one account adds a bounded number of rows: the oldest go. What each row stands for that
// the player may still rely on stays: the free cards taken, which the tables allow once each.
TEST_F(HistoryTest, AFloodOfRedeemsOrOrdersKeepsTheLatestRowsAndTheFreeCardsTaken) {
    store->Edit(player.id, [](Account& account) {
        account.credit = 100'000'000;
        account.usd = 100'000;
        account.giftCard = 100'000;
    });
    const Json gift = Ask(player, "gift_list", R"({"country":"US"})")["gift_list"][0]["gifts"][0];
    const std::string freeOrder =
        R"({"type":"AWS","cost_type":"AWS","currency":"USD","redeem_email":"a@b.c","gift_conf_id":11,"amount":0.1,)"
        R"("cost":0})";
    Ask(player, "create_order", freeOrder);
    Database rows(folder / "server.db");
    const int freeId = rows.Value<int>("SELECT max(id) FROM orders");
    const struct {
        const char* request;
        std::string json;
        std::string table;
        int kept;
    } floods[] = {
        {"redeem", R"({"redeem_email":"a@b.c","id":)" + gift["id"].Dump() + "}", "redeems WHERE kind = 'gift'",
         Store::kRedeemsKept},
        {"redeem_cash", R"({"amount":2.0,"redeem_email":"a@b.c"})", "redeems WHERE kind = 'cash'", Store::kRedeemsKept},
        {"create_order",
         R"({"type":"AWS","cost_type":"AWS","currency":"USD","redeem_email":"a@b.c","gift_conf_id":12,"amount":25,)"
         R"("cost":25})",
         "orders WHERE cost != 0", Store::kOrdersKept},
    };
    for (const auto& [request, json, table, kept] : floods) {
        SCOPED_TRACE(request);
        const auto count = [&] {
            return rows.Value<int>("SELECT count(*) FROM " + table + " AND account = ?", player.id);
        };
        const auto oldest = [&] {
            return rows.Value<int>("SELECT min(id) FROM " + table + " AND account = ?", player.id);
        };
        Ask(player, request, json);
        const int first = oldest();
        for (int i = 1; i < kept + 20; ++i) Send(player, request, json);
        EXPECT_EQ(count(), kept);
        EXPECT_EQ(oldest(), first + 20) << "the oldest went";
    }
    EXPECT_EQ(rows.Value<int>("SELECT count(*) FROM orders WHERE id = ?", freeId), 1) << "a free card taken stays";
    Ask(player, "create_order", freeOrder);
    ExpectRefused(player.session, "create_order", freeOrder);
}

// The port's accepted connections in this process: their local port is the listener's, and they have a peer.
std::vector<int> AcceptedSockets(std::uint16_t port) {
    std::vector<int> found;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        if (!entry.is_socket()) continue;
        const int descriptor = std::stoi(entry.path().filename());
        sockaddr_in self{};
        sockaddr_in peer{};
        socklen_t size = sizeof self;
        if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&self), &size) != 0 || self.sin_family != AF_INET ||
            ntohs(self.sin_port) != port) {
            continue;
        }
        size = sizeof peer;
        if (getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &size) == 0) found.push_back(descriptor);
    }
    return found;
}

// What the kernel holds of what the server wrote to its links and their peers have not taken, at its highest while
// watched.
std::size_t MostHeldInTheKernel(std::uint16_t port, std::chrono::milliseconds watch, std::size_t enough) {
    std::size_t most = 0;
    for (const auto until = std::chrono::steady_clock::now() + watch;
         std::chrono::steady_clock::now() < until && most <= enough;) {
        std::size_t held = 0;
        for (const int descriptor : AcceptedSockets(port)) {
            int unsent = 0;
            if (ioctl(descriptor, SIOCOUTQ, &unsent) == 0) held += static_cast<std::size_t>(unsent);
        }
        most = std::max(most, held);
        std::this_thread::sleep_for(1ms);
    }
    return most;
}

class OpenedLinks {
public:
    WebListenerHandlers Handlers() {
        return {.onOpen = [this](ConnectionId id, const WebRequest&) { opened = id; }};
    }

    ConnectionId Connect(RawWebLink& link) {
        EXPECT_TRUE(link.Upgrade());
        const auto until = std::chrono::steady_clock::now() + kHangPatience;
        while (opened == 0 && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(1ms);
        return opened.exchange(0);
    }

private:
    std::atomic<ConnectionId> opened = 0;
};

TEST(OutputLimitTest, TheFrameBeingWrittenCountsTowardWhatALinkMayHold) {
    constexpr std::size_t kLimit = 64 << 10;
    struct Case {
        std::vector<std::size_t> frames;
        bool delivered;
    };
    const Case cases[] = {
        {{40 << 10, 24 << 10}, true},
        {{40 << 10, 30 << 10}, false},
        {{kLimit}, true},
        {{kLimit + 1}, false},
    };
    OpenedLinks links;
    WebListener listener({.maxQueuedBytes = kLimit}, links.Handlers());
    listener.Start();
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::PrintToString(test.frames));
        RawWebLink link(listener.Port(), "127.0.0.2");
        const ConnectionId id = links.Connect(link);
        // Queued together, so that the first is still being written when the next comes.
        listener.Call([&] {
            for (const std::size_t bytes : test.frames) listener.SendBinary(id, std::string(bytes, 'x'));
        });
        if (!test.delivered) {
            EXPECT_EQ(link.WaitForEnd(kHangPatience), kAbnormal);
            continue;
        }
        for (const std::size_t bytes : test.frames) EXPECT_EQ(link.Receive(kHangPatience).value_or("").size(), bytes);
        EXPECT_FALSE(link.HasEnded());
    }
}

// Links that do not read, each within its own limit: together they may not hold more than the listener's.
TEST(OutputLimitTest, WhatAllLinksHaveWaitingIsBounded) {
    constexpr std::size_t kKibibyte = 1 << 10;
    const std::size_t frames[] = {500 * kKibibyte, 700 * kKibibyte, 600 * kKibibyte};
    OpenedLinks opened;
    WebListener listener({.maxQueuedBytes = 1 << 20, .maxQueuedBytesInAll = 1536 * kKibibyte, .sendBufferBytes = 4096},
                         opened.Handlers());
    listener.Start();
    std::deque<RawWebLink> links;
    for (const std::size_t bytes : frames) {
        RawWebLink& link = links.emplace_back(listener.Port(), "127.0.0.2", 4096);
        const ConnectionId id = opened.Connect(link);
        listener.SendBinary(id, std::string(bytes, 'x'));
    }
    EXPECT_EQ(links[1].WaitForEnd(kHangPatience), kAbnormal) << "the one with most waiting";
    for (const std::size_t i : {0, 2}) {
        EXPECT_EQ(links[i].Receive(kHangPatience).value_or("").size(), frames[i]) << i;
        EXPECT_FALSE(links[i].HasEnded()) << i;
    }
}

// Login replies near the largest, to a link that asks for them and does not read: the server writes no further reply
// while one waits, and the kernel holds only its small buffer of it.
TEST(OutputLimitTest, ALinkThatDoesNotReadHoldsLittleInTheKernel) {
    TempFolder folder;
    LocalServer server(ServerOptions{.databaseFile = folder / "server.db"});
    const ServerLimits limits;
    RawWebLink link(server.Port(), "127.0.0.2", 4096);
    ASSERT_TRUE(link.Upgrade() && link.LogIn());
    std::string uid;
    constexpr std::size_t kRecordBytes = 500 << 10;
    server.WithStore([&](Store& store) {
        const Account account = store.Accounts().at(0);
        uid = account.uid;
        store.SetRecordValue(account.id, "notes", Json(std::string(kRecordBytes, 'n')));
    });

    constexpr int kLogins = 4;
    for (int i = 0; i < kLogins; ++i) {
        link.SendFrame(RawWebLink::kText,
                       R"({"type":"C2S_reg_login","data":{"relogin":true,"crypt_info":{"uid":")" + uid + R"("}}})");
    }
    const std::size_t bound = 2 * limits.sendBufferBytes;
    EXPECT_LE(MostHeldInTheKernel(server.Port(), 1s, bound), bound);

    // A reader that is slow but reads gets every reply, each one whole.
    for (int i = 0; i < kLogins; ++i) {
        const std::optional<std::string> reply = link.Receive(kHangPatience);
        ASSERT_TRUE(reply.has_value()) << i;
        EXPECT_GT(reply->size(), kRecordBytes);
        EXPECT_LE(reply->size(), limits.queuedOutputBytes);
        if (i == 0) std::printf("a login reply with a record of %zu bytes: %zu bytes\n", kRecordBytes, reply->size());
    }
    EXPECT_FALSE(link.HasEnded());
}

}  // namespace
}  // namespace tarvexo::server
