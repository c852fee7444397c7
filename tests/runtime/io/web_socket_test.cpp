#include "runtime/io/web_socket.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <openssl/sha.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <thread>

#include "runtime/io/crypto.h"
#include "runtime/io/files.h"
#include "runtime/io/network.h"
#include "runtime/io/web_address.h"
#include "support/loopback_server.h"
#include "support/test_certificate.h"

namespace tarvexo {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

void Pump() {
    ASSERT_TRUE(Network::Settle());
    Network::Poll();
}

void Echo(WebListener& listener, ConnectionId id, const std::string& text) {
    listener.SendText(id, text);
}

// A connecting socket that writes down its events.
struct Client {
    explicit Client(const std::string& url, std::chrono::milliseconds timeout = 60s) {
        socket.emplace(url, WebSocketEvents{
                                .onOpen = [this] { events.push_back("open"); },
                                .onText =
                                    [this](const std::string& text) {
                                        events.push_back("text " + text);
                                        if (afterText) afterText();
                                    },
                                .onBinary = [this](const std::string& bytes) { events.push_back("binary " + bytes); },
                                .onError = [this](const std::string&) { events.push_back("error"); },
                                .onClose =
                                    [this](CloseCode code, const std::string& why) {
                                        events.push_back("close " + CloseCodeName(code));
                                        reason = why;
                                    },
                            });
        socket->Connect(timeout);
    }

    std::optional<WebSocket> socket;
    std::vector<std::string> events;
    std::string reason;
    std::function<void()> afterText;
};

const auto kFailedConnect = ElementsAre("error", "close Abnormal");

// Accepts one client, completes its handshake by hand, sends `bytes` and hangs up.
void ServeRawBytes(int port, const std::string& bytes) {
    const int peer = accept(port, nullptr, nullptr);
    std::string request;
    for (char c = 0; !request.ends_with("\r\n\r\n") && read(peer, &c, 1) == 1;) request += c;

    const std::string keyField = "Sec-WebSocket-Key: ";
    const std::size_t keyAt = request.find(keyField) + keyField.size();
    const std::string proof =
        request.substr(keyAt, request.find('\r', keyAt) - keyAt) + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    std::string digest(SHA_DIGEST_LENGTH, 0);
    SHA1(reinterpret_cast<const unsigned char*>(proof.data()), proof.size(),
         reinterpret_cast<unsigned char*>(digest.data()));

    const std::string reply =
        "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: upgrade\r\nSec-WebSocket-Accept: " +
        Base64Encode(digest) + "\r\n\r\n" + bytes;
    send(peer, reply.data(), reply.size(), MSG_NOSIGNAL);
    shutdown(peer, SHUT_WR);
    for (char ignored = 0; read(peer, &ignored, 1) == 1;) {
    }
    close(peer);
}

TEST(WebSocketTest, ExchangesTextAndBinaryAndReportsOnlyWhenPolled) {
    LoopbackServer server;
    server.Respond(Echo);
    Client client(server.Url("ws", "/8006/"));
    ASSERT_TRUE(Network::Settle());
    EXPECT_THAT(client.events, IsEmpty());
    Network::Poll();

    client.socket->SendText("héllo");
    client.socket->SendBinary("\0\xff"s);
    Pump();
    client.socket->Close();
    Pump();

    EXPECT_THAT(client.events, ElementsAre("open", "text héllo", "binary \0\xff"s, "close Normal"));
    EXPECT_THAT(server.OpenedTargets(), ElementsAre("/8006/"));
    EXPECT_TRUE(client.socket->IsFinished());
}

TEST(WebSocketTest, SettleWaitsForEveryAnswerHoweverLarge) {
    LoopbackServer server;
    const std::string large(3 << 20, 'x');
    server.Respond([&](WebListener& listener, ConnectionId id, const std::string& text) {
        listener.SendText(id, large);
        listener.SendText(id, text);
    });
    Client client(server.Url("ws"));
    Pump();

    for (std::size_t round = 1; round <= 5; ++round) {
        client.socket->SendText("a");
        client.socket->SendText("b");
        Pump();
        ASSERT_EQ(client.events.size(), 1 + 4 * round);
        EXPECT_EQ(client.events.back(), "text b");
    }
}

TEST(WebSocketTest, SettledEventsComeInTheOrderOfTheirSockets) {
    LoopbackServer slow;
    LoopbackServer fast;
    std::vector<std::string> opened;
    WebSocket first(slow.Url("ws"), {.onOpen = [&] { opened.push_back("first"); }});
    WebSocket second(fast.Url("ws"), {.onOpen = [&] { opened.push_back("second"); }});

    // The first server is held up until the second has its client.
    slow.Listener().Post([&] {
        while (fast.OpenedTargets().empty()) std::this_thread::yield();
    });
    first.Connect(60s);
    second.Connect(60s);
    Pump();

    EXPECT_THAT(opened, ElementsAre("first", "second"));
}

TEST(WebSocketTest, TlsNeedsATrustedCertificateForTheRightName) {
    const TestCertificate certificate;
    LoopbackServer server(certificate.ListenerOptions());
    server.Respond(Echo);

    Client untrusting(server.Url("wss"));
    Pump();
    EXPECT_THAT(untrusting.events, kFailedConnect);
    EXPECT_THAT(untrusting.reason,
                testing::StartsWith(std::string(WebSocket::kUntrustedCertificate) + ": self-signed certificate"));

    Network::TrustCertificateFile(certificate.CertificateFile());
    for (const std::string& url : {server.Url("wss"), "wss://localhost:" + std::to_string(server.Listener().Port())}) {
        Client trusting(url);
        Pump();
        trusting.socket->SendText("secret");
        Pump();
        trusting.socket->Close();
        Pump();
        EXPECT_THAT(trusting.events, ElementsAre("open", "text secret", "close Normal")) << url;
    }

    const TestCertificate foreign("DNS:elsewhere.example");
    LoopbackServer impostor(foreign.ListenerOptions());
    Network::TrustCertificateFile(foreign.CertificateFile());
    for (const std::string& url :
         {impostor.Url("wss"), "wss://localhost:" + std::to_string(impostor.Listener().Port())}) {
        Client misled(url);
        Pump();
        EXPECT_THAT(misled.events, kFailedConnect) << url;
        EXPECT_THAT(misled.reason, HasSubstr("mismatch")) << url;
    }
}

TEST(WebSocketTest, AFailedConnectIsAnErrorThenAnAbnormalClose) {
    const RefusingPort refusing;
    const std::pair<std::string, std::string> cases[] = {
        {refusing.Url("ws"), "refused"},
        {"ws://192.0.2.1/", "loopback only"},
        {"ws://127.0.0.1.example.com/", "loopback only"},
        {"http://127.0.0.1/", "not a WebSocket address"},
    };
    for (const auto& [url, reason] : cases) {
        Client client(url);
        Pump();
        EXPECT_THAT(client.events, kFailedConnect) << url;
        EXPECT_THAT(client.reason, HasSubstr(reason));
    }
}

TEST(WebSocketTest, AConnectToASilentPeerTimesOutOrIsCancelled) {
    const RefusingPort silent;
    ASSERT_EQ(listen(silent.Descriptor(), 4), 0);
    Client impatient(silent.Url("ws"), 20ms);
    Client cancelled(silent.Url("ws"));
    cancelled.socket->CancelConnect();
    Pump();

    EXPECT_THAT(impatient.events, kFailedConnect);
    EXPECT_THAT(impatient.reason, HasSubstr("timed out"));
    EXPECT_THAT(cancelled.events, kFailedConnect);
}

TEST(WebSocketTest, CancellingHidesAnOpenThatWasNotReportedYet) {
    LoopbackServer server;
    Client client(server.Url("ws"));
    ASSERT_TRUE(Network::Settle());
    client.socket->CancelConnect();
    Pump();
    EXPECT_THAT(client.events, kFailedConnect);
}

TEST(WebSocketTest, ABrokenLinkIsACloseWithoutAnErrorOrAPartialMessage) {
    const std::string whole = "\x81\x02ok";
    const std::pair<const char*, std::string> endings[] = {
        {"cut in the middle of a frame", "\x81\x20only a part"},
        {"cut between two fragments", "\x01\x04head"},
        {"junk instead of a frame", "\xff\xff\xff\xff junk junk junk"},
        {"text that is not UTF-8", "\x81\x02\xc3\x28"},
    };
    for (const auto& [name, ending] : endings) {
        const RefusingPort port;
        ASSERT_EQ(listen(port.Descriptor(), 1), 0);
        const std::jthread peer(ServeRawBytes, port.Descriptor(), whole + ending);
        Client client(port.Url("ws"));
        Pump();
        EXPECT_THAT(client.events, ElementsAre("open", "text ok", "close Abnormal")) << name;
    }
}

TEST(WebSocketTest, ReportsHowTheServerEndedTheLink) {
    LoopbackServer server;
    Client closed(server.Url("ws"));
    server.CloseAll(static_cast<CloseCode>(4001));
    Client dropped(server.Url("ws"));
    server.DropAll();
    Client dismissed(server.Url("ws"));
    Pump();
    server.Listener().Stop();
    Network::ExpectUnaskedFrames();
    Pump();

    EXPECT_THAT(closed.events, ElementsAre("open", "close 4001"));
    EXPECT_THAT(dropped.events, ElementsAre("open", "close Abnormal"));
    EXPECT_THAT(dismissed.events, ElementsAre("open", "close Away"));
}

TEST(WebSocketTest, AHandlerMayThrowOrDestroyItsSocket) {
    LoopbackServer server;
    Client throwing(server.Url("ws"));
    throwing.afterText = [] { throw std::runtime_error("unreadable"); };
    Client leaving(server.Url("ws"));
    leaving.afterText = [&] { leaving.socket.reset(); };
    server.PushText("one");
    server.PushText("two");
    Pump();
    Pump();

    EXPECT_THAT(throwing.events, ElementsAre("open", "text one", "close Abnormal"));
    EXPECT_EQ(throwing.reason, "unreadable");
    EXPECT_THAT(leaving.events, ElementsAre("open", "text one"));
}

TEST(WebSocketTest, WhatWasSentStillArrivesWhenTheSocketIsDestroyed) {
    LoopbackServer server;
    Client client(server.Url("ws"));
    Pump();
    for (int i = 0; i < 50; ++i) client.socket->SendText(std::string(100'000, 'x'));
    client.socket.reset();
    Pump();
    EXPECT_EQ(server.Texts().size(), 50u);
}

TEST(WebSocketDeathTest, WhatWasSentStillArrivesWhenTheProcessEnds) {
    LoopbackServer server;
    // The child runs this test afresh, and finds the parent's server through the variable that it inherits.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    constexpr char kVariable[] = "TARVEXO_TEST_SERVER";
    setenv(kVariable, server.Url("ws").c_str(), /*overwrite=*/0);
    const auto sendAndExit = [&] {
        Client client(std::getenv(kVariable));
        Pump();
        for (int i = 0; i < 20; ++i) client.socket->SendText(std::string(100'000, 'x'));
        std::exit(0);
    };
    EXPECT_EXIT(sendAndExit(), testing::ExitedWithCode(0), "");
    unsetenv(kVariable);
    EXPECT_EQ(server.Texts().size(), 20u);
}

TEST(WebSocketTest, GoingOfflineDropsLinksAndRefusesConnects) {
    LoopbackServer server;
    Client live(server.Url("ws"));
    Pump();
    Network::SetOnline(false);
    Client refused(server.Url("ws"));
    Pump();
    Network::SetOnline(true);
    Client later(server.Url("ws"));
    Pump();

    EXPECT_THAT(live.events, ElementsAre("open", "close Abnormal"));
    EXPECT_THAT(refused.events, kFailedConnect);
    EXPECT_THAT(later.events, ElementsAre("open"));
}

TEST(WebListenerTest, AnOversizedMessageOrAThrowingHandlerEndsOnlyThatConnection) {
    LoopbackServer server({.maxMessageBytes = 100});
    server.Respond([](WebListener& listener, ConnectionId id, const std::string& text) {
        if (text == "boom") throw std::runtime_error(text);
        Echo(listener, id, text);
    });
    Client greedy(server.Url("ws"));
    Client unlucky(server.Url("ws"));
    Client bystander(server.Url("ws"));
    Pump();
    greedy.socket->SendText(std::string(101, 'x'));
    unlucky.socket->SendText("boom");
    Pump();
    bystander.socket->SendText("fine");
    Pump();

    EXPECT_THAT(greedy.events, ElementsAre("open", "close TooBig"));
    EXPECT_THAT(unlucky.events, ElementsAre("open", "close ServerError"));
    EXPECT_THAT(bystander.events, ElementsAre("open", "text fine"));
}

TEST(WebListenerTest, ServesEveryAddressOnOnePortAndChoosesItsPaths) {
    int closes = 0;
    WebListener listener({.addresses = {"127.0.0.1", "127.0.0.2"}},
                         {.onUpgrade = [](const WebRequest& request) { return request.target == "/game/"; },
                          .onClose = [&](ConnectionId) { ++closes; }});
    listener.Start();
    const std::string port = std::to_string(listener.Port());
    Client first("ws://127.0.0.1:" + port + "/game/");
    Client second("ws://127.0.0.2:" + port + "/game/");
    Client lost("ws://127.0.0.1:" + port + "/other/");
    Pump();
    listener.Stop();

    EXPECT_THAT(first.events, ElementsAre("open"));
    EXPECT_THAT(second.events, ElementsAre("open"));
    EXPECT_THAT(lost.events, kFailedConnect);
    EXPECT_EQ(closes, 2);
}

TEST(WebListenerTest, SaysWhatItCannotUse) {
    LoopbackServer taken;
    const std::pair<WebListenerOptions, std::string> cases[] = {
        {{.port = taken.Listener().Port()}, "cannot listen on 127.0.0.1"},
        {{.addresses = {"nowhere"}}, "cannot listen on nowhere"},
        {{.certificateFile = "missing.pem", .keyFile = "missing.key"}, "missing.pem"},
    };
    for (const auto& [options, text] : cases) {
        EXPECT_THAT([&] { WebListener(options, {}); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(text)));
    }
}

TEST(WebAddressTest, SplitsAnAddressAndRefusesDoubtfulOnes) {
    const auto plain = WebAddress::Parse("ws://[::1]:81/a/?b");
    ASSERT_TRUE(plain);
    EXPECT_EQ(std::tuple(plain->host, plain->port, plain->target), std::tuple("::1", 81, "/a/?b"));
    EXPECT_TRUE(plain->IsLoopback());

    const auto secure = WebAddress::Parse("wss://Game.Example");
    ASSERT_TRUE(secure);
    EXPECT_EQ(std::tuple(secure->host, secure->port, secure->target), std::tuple("game.example", 443, "/"));

    for (const char* url : {"ws://", "ws://a:0", "ws://a:70000", "ws://localhost@evil/", "ws://a/\r\nX: y", "a:80"}) {
        EXPECT_FALSE(WebAddress::Parse(url)) << url;
    }
}

}  // namespace
}  // namespace tarvexo
