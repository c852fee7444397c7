// Clients that try to take the server from everyone else: they never log in, trickle bytes, hold half-sent frames or
// stop reading. Each must lose its link while honest players keep theirs.
#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <thread>

#include "runtime/io/files.h"
#include "runtime/io/web_listener.h"
#include "server/local_server.h"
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
                          .queuedOutputBytes = 16 << 10};
    }

    LocalServer& Server() { return server ? *server : server.emplace(options); }

    RawWebLink& Open(const std::string& from, int receiveBuffer = 0) {
        return links.emplace_back(Server().Port(), from, receiveBuffer);
    }

    TempFolder folder;
    ServerOptions options{.databaseFile = folder / "server.db"};
    std::optional<LocalServer> server;
    std::deque<RawWebLink> links;
};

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

// The server pushes to a player whatever others do, so a link that stops reading would hold it all.
TEST(SlowReaderTest, ALinkThatStopsReadingIsDroppedWhenItFallsBehind) {
    std::atomic<ConnectionId> opened = 0;
    std::atomic<bool> closed = false;
    WebListener listener({.maxQueuedBytes = 1 << 20},
                         {.onOpen = [&](ConnectionId id, const WebRequest&) { opened = id; },
                          .onClose = [&](ConnectionId) { closed = true; }});
    listener.Start();
    RawWebLink stalled(listener.Port(), "127.0.0.2", 4096);
    ASSERT_TRUE(stalled.Upgrade());
    while (opened == 0) std::this_thread::sleep_for(1ms);

    constexpr std::size_t kFrameBytes = 64 << 10;
    constexpr int kFrames = 200;  // far more than the kernel's buffers hold
    for (int i = 0; i < kFrames && !closed; ++i) {
        listener.SendText(opened, std::string(kFrameBytes, 'x'));
        std::this_thread::sleep_for(1ms);
    }
    const auto start = std::chrono::steady_clock::now();
    while (!closed && std::chrono::steady_clock::now() - start < 5s) std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(closed);
    std::size_t arrived = 0;
    while (const auto frame = stalled.Receive(500ms)) arrived += frame->size();
    EXPECT_LT(arrived, kFrames * kFrameBytes);
    EXPECT_EQ(stalled.WaitForEnd(1s), kAbnormal);
}

}  // namespace
}  // namespace tarvexo::server
