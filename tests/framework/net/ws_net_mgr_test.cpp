/*
 * Drives the WebSocket manager through connecting, logging in, exchanging messages and losing the
 * link, against a local server. Received text is queued by the manager and handed out on a later
 * frame through the typed dispatcher, after its name has been matched with a registered class.
 * Link changes are announced separately through the application dispatcher. The test module
 * listens to both and records what arrives and in which order. State, login flag and dispatchers
 * are shared singletons, so most tests begin with LogIn, which also clears the announcements made
 * so far.
 */
#include "framework/net/ws_net_mgr.h"

#include "framework/core/app/app_const.h"
#include "framework/core/app/app_project_info.h"
#include "framework/core/event/app_msg.h"
#include "framework/core/event/dispatchers.h"
#include "framework/core/event/main_thread_dispatcher.h"
#include "framework/core/event/subscriber.h"
#include "framework/net/app_global.h"
#include "framework/net/codec/json_encrypt_util.h"
#include "framework/net/net_const.h"
#include "framework/net/socket/ws_net_proxy_mgr.h"
#include "framework/platform/channel/channel.h"
#include "framework/platform/channel/channel_msg.h"
#include "runtime/io/network.h"
#include "support/network_fixture.h"

namespace tarvexo {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// The defaults matter: a reply whose data is null is delivered with count 0.
struct Greeting {
    int count = 0;
    std::string uid;
};
TARVEXO_RECORD(Greeting, (), (count, uid))

TARVEXO_C2S(C2S_greet, Greeting);
// Deliberately left out of the registration in the fixture, to test that sending it is refused.
TARVEXO_C2S(C2S_unlisted, Greeting);
TARVEXO_S2C(S2C_greet, Greeting);
TARVEXO_S2C(S2C_other, Json);

// Leaves uid out, so each use also shows that a missing field is accepted.
std::string Greet(int count) {
    return R"({"type":"S2C_greet","data":{"count":)" + std::to_string(count) + "}}";
}

// The debug answer decides which path is appended to the server address: /8066/ when true, /8006/
// when false.
struct QuietChannel : BaseChannel {
    bool debug() override { return isDebug; }
    bool isDebug = false;
};

// Stands in for a game module. It is the owner under which its callbacks are registered, and it
// keeps the last reply whole so that tests can look at its error, raw text and hasData flag.
struct Module : Tracked, Subscriber {
    void OnGreet(const S2C_greet& reply) {
        counts.push_back(reply.data.count);
        last = reply;
    }

    std::vector<int> counts;
    S2C_greet last;
    std::vector<MsgId> announced;
};

class WSNetMgrTest : public NetworkFixture {
protected:
    WSNetMgrTest() {
        AppProjectInfo::AESKey = "0123456789abcdef";
        AppProjectInfo::AESIVector = "fedcba9876543210";
        AppProjectInfo::WebSocketUrls = {server.Url("ws")};
        AppProjectInfo::WebSocketUrl = "/8006/";
        AppProjectInfo::WebSocketTestUrl = "/8066/";
        Channel::Init(channel);
        Channel::CurrType = ChannelType::LocalDebug;

        net.RegisterProtoTypes<C2S_greet, S2C_greet, S2C_other>();
        net.Init();
        module.Listen(dispatcher, S2C_greet::kName, {&module, &Module::OnGreet});
        // Walks the link messages by number, so their ids have to stay consecutive from
        // ConnectNoNetwork to Exception. One added outside that range would go unheard here.
        for (MsgId id = AppMsg::WebSocketServer_ConnectNoNetwork; id <= AppMsg::WebSocketServer_Exception; ++id) {
            module.Listen(AppDispatcher::Instance(), id, {&module, [this, id] { module.announced.push_back(id); }});
        }
    }

    // Sets the login flag in the connect callback, because an ordinary Send is refused until it is
    // set. The ASSERT macros leave only this helper on failure, not the calling test.
    void LogIn() {
        ASSERT_TRUE(net.Connect([] { AppGlobal::IsLoginSucceed = true; }));
        Step();
        ASSERT_TRUE(net.IsConnected());
        module.announced.clear();
    }

    const std::shared_ptr<QuietChannel> channel = std::make_shared<QuietChannel>();
    WSNetMgr& net = WSNetMgr::Instance();
    WSNetDispatcher& dispatcher = WSNetDispatcher::Instance();
    Module module;
};

TEST_F(WSNetMgrTest, ConnectsLogsInAndHearsTextAndEncryptedReplies) {
    const std::string encrypted = JsonEncryptUtil::Encrypt(9, Greet(2));
    server.Respond([&](WebListener& listener, ConnectionId id, const std::string&) {
        listener.SendText(id, Greet(1));
        listener.SendBinary(id, encrypted);
    });
    std::vector<std::string> wire;
    // The observer is given readable envelopes. The reply that travelled as an encrypted binary
    // frame therefore appears in it as plain JSON.
    Network::ObserveWire([&](Network::Direction, std::string_view envelope) { wire.emplace_back(envelope); });

    ASSERT_TRUE(net.Connect({&module, [&] {
                                 // The link is up but nobody has logged in yet. Send is refused
                                 // and logged, while ImmediateSend goes through, which is what a
                                 // login request needs.
                                 EXPECT_FALSE(C2S_greet().Send());
                                 EXPECT_TRUE(net.ImmediateSend(C2S_greet({.count = 7, .uid = "u"})));
                             }}));
    EXPECT_EQ(net.State(), WSNetState::Connecting);
    // A second attempt is refused while the first is still connecting.
    EXPECT_FALSE(net.Connect({}));
    Step(2);

    const std::string request = R"({"type":"C2S_greet","data":{"count":7,"uid":"u"}})";
    EXPECT_THAT(server.Texts(), ElementsAre(request));
    EXPECT_THAT(wire, ElementsAre(request, Greet(1), Greet(2)));
    EXPECT_THAT(module.counts, ElementsAre(1, 2));
    EXPECT_EQ(module.last.GetJson(), Greet(2));
    EXPECT_THAT(module.announced,
                ElementsAre(AppMsg::WebSocketServer_ConnectStart, AppMsg::WebSocketServer_ConnectSucceed));
    EXPECT_EQ(net.State(), WSNetState::Connected);
    EXPECT_EQ(net.GetCurrUrl(), server.Url("ws", "/8006/"));
    EXPECT_EQ(CountLogged("[WSNetMgr]Can't Send Request: C2S_greet "), 1);
}

TEST_F(WSNetMgrTest, AFailedAttemptShowsOnlyInTheState) {
    NetConst::IsNetAvailable = false;
    EXPECT_FALSE(net.Connect({}));
    // Closing without a link must not overwrite the NoNetwork state.
    net.Close();
    EXPECT_EQ(net.State(), WSNetState::NoNetwork);

    NetConst::IsNetAvailable = true;
    server.Listener().Stop();
    EXPECT_TRUE(net.Connect([] { FAIL(); }));
    Step();
    EXPECT_EQ(net.State(), WSNetState::Exception);
    // The one start belongs to the second attempt. Neither the missing network nor the refused
    // connection is announced, so a caller has to look at the state.
    EXPECT_THAT(module.announced, ElementsAre(AppMsg::WebSocketServer_ConnectStart));
    // The Exception state does not block another attempt.
    EXPECT_TRUE(net.Connect({}));
}

TEST_F(WSNetMgrTest, EveryEndOfTheLinkEndsTheLogin) {
    // In order: closed by the client, cut by the server without a close code, closed by the server
    // with a code, and reported as lost by the device. Each must give one Disconnect and clear the
    // login flag.
    const std::function<void()> endings[] = {
        [&] { net.Close(); },
        [&] { server.DropAll(); },
        [&] { server.CloseAll(CloseCode::Away); },
        [] { ChannelDispatcher::Instance().Dispatch(ChannelRawMsg::NetworkStatusChanged_False); },
    };
    for (const auto& end : endings) {
        LogIn();
        EXPECT_TRUE(C2S_greet().Send());
        end();
        Step(2);
        EXPECT_EQ(net.State(), WSNetState::Closed);
        EXPECT_THAT(module.announced, ElementsAre(AppMsg::WebSocketServer_Disconnect));
        EXPECT_FALSE(AppGlobal::IsLoginSucceed);
        EXPECT_FALSE(net.ImmediateSend(C2S_greet()));
    }
    // One text per round, sent before the link ended. The refused ImmediateSend calls added none.
    EXPECT_EQ(server.Texts().size(), std::size(endings));
    EXPECT_EQ(CountLogged("OnWebSocketClosed code:Away"), 1);
}

TEST_F(WSNetMgrTest, AnErrorOnTheLiveSocketIsADisconnectAndThenAnException) {
    LogIn();
    const WebSocketProxyPtr socket = WSNetProxyMgr::Instance().CurrWebSocket();
    // The handler is called directly, so the real connection is still open at this point. The
    // manager has to close it itself, which the last line waits for.
    socket->onError(*socket, "broken");
    Step();
    EXPECT_THAT(module.announced, ElementsAre(AppMsg::WebSocketServer_Disconnect, AppMsg::WebSocketServer_Exception));
    EXPECT_EQ(net.State(), WSNetState::Exception);
    EXPECT_FALSE(AppGlobal::IsLoginSucceed);
    StepUntil([&] { return server.OpenConnections() == 0; });
}

TEST_F(WSNetMgrTest, ReconnectingClosesTheLiveLinkAndKeepsThePath) {
    channel->isDebug = true;
    LogIn();
    // Debug is switched off between the two connections, yet the second still opens /8066/: the
    // path picked for the first link is kept.
    channel->isDebug = false;
    EXPECT_TRUE(net.Connect({}));
    Step();

    EXPECT_THAT(module.announced, ElementsAre(AppMsg::WebSocketServer_Disconnect, AppMsg::WebSocketServer_ConnectStart,
                                              AppMsg::WebSocketServer_ConnectSucceed));
    EXPECT_THAT(server.OpenedTargets(), ElementsAre("/8066/", "/8066/"));
}

TEST_F(WSNetMgrTest, OnlyRegisteredNamesPassAndKeepTheirFirstClass) {
    LogIn();
    ExpectError("[WSNetMgr]SendRequest: C2S_unlisted No Registered Message");
    EXPECT_FALSE(C2S_unlisted().Send());

    // Registering the name again with another class has no effect. If it replaced the first,
    // OnGreet could not receive the reply below.
    net.RegisterS2CProtoType<S2C_other>(S2C_greet::kName);
    server.PushText(R"({"type":"S2C_unknown"})");
    server.PushText(R"({"type":"S2C_greet","data":null})");
    Step();

    EXPECT_THAT(server.Texts(), IsEmpty());
    // An unknown name from the server is logged and dropped without counting as an error, whereas
    // sending an unregistered message is one.
    EXPECT_EQ(CountLogged("OnReceiveResponse: S2C_unknown No Registered Message"), 1);
    EXPECT_THAT(module.counts, ElementsAre(0));
    EXPECT_FALSE(module.last.hasData);
}

TEST_F(WSNetMgrTest, JunkTextIsDroppedAndMarksTheStateOnlyBeforeTheGameStarts) {
    LogIn();
    for (const bool isGameStart : {false, true}) {
        AppGlobal::IsGameStart = isGameStart;
        for (const char* junk :
             {"", "not json", "[]", R"({"type":5})", R"({"type":"S2C_greet","data":{"count":"x"}})"}) {
            // Put back before each text so that a change of state can be traced to that text.
            net.SetState(WSNetState::LoginSuccess);
            ExpectError("[WSNetMgr]OnReceiveResponse: ");
            server.PushText(junk);
            Step();
            EXPECT_EQ(net.State(), isGameStart ? WSNetState::LoginSuccess : WSNetState::PreferencesParseError) << junk;
        }
    }
    // The link has survived ten junk texts and still delivers a good one.
    server.PushText(Greet(1));
    Step();
    EXPECT_THAT(module.counts, ElementsAre(1));
}

TEST_F(WSNetMgrTest, AJunkBinaryFrameEndsTheLinkAsADrop) {
    // The first frame lacks even the count byte, the second announces five filler bytes but has
    // two, and the third has 17 bytes of cipher text, which is no multiple of the 16-byte AES
    // block.
    for (const std::string& junk : {""s, "\x05xy"s, "\0not whole blocks!"s}) {
        LogIn();
        ExpectError("[WSNetMgr]OnWebSocketBinary Exception");
        server.PushBinary(junk);
        Step(2);
        EXPECT_THAT(module.announced, ElementsAre(AppMsg::WebSocketServer_Disconnect));
    }
    EXPECT_EQ(CountLogged("OnWebSocketClosed code:Abnormal"), 3);
    // Besides ending the link, each such frame is logged as a drop that lowers the weight of the
    // address.
    EXPECT_EQ(CountLogged("掉线降权重!"), 3);
}

TEST_F(WSNetMgrTest, NoLogLineShowsASecret) {
    // Not logged in yet, so this is refused; the line about the refusal has to be masked as well.
    C2S_greet({.count = 1, .uid = "SECRET"}).Send();
    LogIn();
    C2S_greet({.count = 1, .uid = "SECRET"}).Send();
    ExpectError("Error: DENIED");
    ExpectError("Exception");
    for (const char* text : {R"({"type":"S2C_greet","data":{"uid":"SECRET"}})",
                             R"({"type":"S2C_greet","err":"DENIED","data":{"crypt_info":"SECRET"}})",
                             R"({"type":"S2C_unknown","data":{"firebase_token":"SECRET"}})",
                             R"({"type":"S2C_greet","data":{"gift_code":"SECRET)"}) {
        server.PushText(text);
    }
    Step();

    EXPECT_EQ(CountLogged("SECRET"), 0);
    // Two sends and four received texts give one masked line each, including the unregistered name
    // and the text that ends in mid-value.
    EXPECT_EQ(CountLogged("\"***\""), 6);
    EXPECT_EQ(module.last.err, "DENIED");
    // Masking applies to the log alone. The listener gets the real text, and a reply with an error
    // is still delivered.
    EXPECT_THAT(module.last.GetJson(), testing::HasSubstr("SECRET"));
}

TEST_F(WSNetMgrTest, IgnoredNamesAndReleaseBuildsAreNotLogged) {
    LogIn();
    const auto linesOfOneExchange = [&] {
        // The log keeps growing during a test, so the difference is counted. "_greet" matches the
        // request and the reply, hence two lines for a logged exchange.
        const int before = CountLogged("_greet");
        C2S_greet().Send();
        server.PushText(Greet(1));
        Step();
        return CountLogged("_greet") - before;
    };
    EXPECT_EQ(linesOfOneExchange(), 2);
    Channel::CurrType = ChannelType::NetRelease;
    EXPECT_EQ(linesOfOneExchange(), 0);
    Channel::CurrType = ChannelType::NetCheck;
    net.RegisterC2SProtoLogIgnore(C2S_greet::kName);
    net.RegisterS2CProtoLogIgnore(S2C_greet::kName);
    EXPECT_EQ(linesOfOneExchange(), 0);
}

TEST_F(WSNetMgrTest, HandsOutTenMessagesAFrameAndLosesNoneToAThrowingListener) {
    module.Listen(dispatcher, S2C_greet::kName, [](const S2C_greet& reply) {
        if (reply.data.count == 12) throw std::runtime_error("listener fault");
    });
    // Passed straight to the manager without the server. Nothing is delivered during the call,
    // only queued.
    for (int count = 1; count <= 15; ++count) net.OnReceiveText(Greet(count));
    EXPECT_THAT(module.counts, IsEmpty());

    Step();
    EXPECT_EQ(module.counts.size(), 10u);
    ExpectError("listener fault");
    // This frame hands out 11 and 12 and is then broken off by the exception. The module was
    // registered first and so already has 12; messages 13 to 15 must still be in the queue for the
    // next frame.
    Step();
    EXPECT_EQ(module.counts.back(), 12);
    Step();
    EXPECT_THAT(module.counts, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15));
}

TEST_F(WSNetMgrTest, TypedListenersAreRemovedByOwnerAndOperationAndCheckTheirClass) {
    // The pair is built anew here, so removal has to compare owner and member function, not the
    // identity of a callback object.
    dispatcher.RemoveListener(S2C_greet::kName, {&module, &Module::OnGreet});
    // The handler takes another class than the one registered for this name. The mismatch is
    // reported and the handler is not called.
    dispatcher.AddListener(S2C_other::kName, {&module, &Module::OnGreet});
    ExpectError("a listener of S2C_other takes S2C_greet");
    net.OnReceiveText(Greet(1));
    net.OnReceiveText(R"({"type":"S2C_other","data":[1]})");
    Step();
    EXPECT_THAT(module.counts, IsEmpty());
}

}  // namespace
}  // namespace tarvexo
