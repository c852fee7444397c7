/*
 * Runs the channel layer against a simulated host and checks traffic in both directions. Calls
 * from game code to the host are read back with HostCalls(), which also empties the record.
 * Callbacks from the host are queued and reach listeners of ChannelDispatcher as message ids only
 * when a frame is stepped, so a test subscribes with Hear(), sends, calls Step() and then looks at
 * ids and last. The remaining tests cover the crash reporter and the iOS analytics class, which
 * need no booted app.
 */
#include "framework/platform/channel/channel.h"

#include <gmock/gmock.h>

#include <thread>

#include "framework/core/app/app_info.h"
#include "framework/core/app/engine_launcher.h"
#include "framework/core/debug/log_viewer.h"
#include "framework/core/event/main_thread_dispatcher.h"
#include "framework/net/net_const.h"
#include "framework/platform/analytics/core_sdk.h"
#include "framework/platform/analytics/ios_core_sdk.h"
#include "framework/platform/analytics/quelt_sdk.h"
#include "framework/platform/bridge/host_callback.h"
#include "framework/platform/channel/channel_mgr.h"
#include "framework/platform/channel/channel_msg.h"
#include "framework/platform/channel/firebase_user_info.h"
#include "framework/platform/platform_os.h"
#include "runtime/engine/device.h"
#include "support/hosted_app_fixture.h"

namespace tarvexo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ChannelTest : public HostedAppFixture {
protected:
    void Hear(MsgId id) {
        // The listener outlives this call, so it captures the id by value and stores into the
        // fixture's members.
        ChannelDispatcher::Instance().AddListener(id, {&owner, [this, id](const Payload& payload) {
                                                           ids.push_back(id);
                                                           last = payload;
                                                       }});
    }

    std::vector<MsgId> ids;
    // Overwritten by each heard message, so a test that reads it should listen to a single id.
    Payload last;
};

TEST_F(ChannelTest, TheHostsDebugFlagDecidesTheChannelType) {
    Boot();
    // The list is exact and ordered: booting asks for "debug" twice, and one more host call at
    // startup would fail here.
    EXPECT_THAT(HostCalls(), ElementsAre("directorInitSuccess", "debug", "debug"));
    EXPECT_EQ(PlatformOS::GetPlatformOSId(), 2);
    EXPECT_EQ(Channel::GetChannelId(), ChannelType::NetRelease);
    EXPECT_EQ(AppInfoConst::ChannelType, ChannelType::NetRelease);
    EXPECT_FALSE(AppConst::IsDebugVersion);
    EXPECT_EQ(EngineLauncher::Reporter()->gestureCount, 50);

    // Assigning directly would build the second host while the first still exists; resetting first
    // keeps them from overlapping.
    host.reset();
    host = std::make_unique<host::DesktopHost>(host::HostOptions{.debug = true});
    // The flag takes effect through Init(), so it has to run again after the host was exchanged.
    Channel::Init();
    EXPECT_EQ(Channel::GetChannelId(), ChannelType::LocalDebug);
    EXPECT_TRUE(AppConst::IsDebugVersion);
    EXPECT_EQ(EngineLauncher::Reporter()->gestureCount, 10);
}

TEST_F(ChannelTest, TheIrregularOperationsReachTheHostAsItExpects) {
    Boot();
    // Discards what Boot() recorded, so that the empty list below speaks for these four calls
    // alone.
    HostCalls();
    BaseChannel& channel = Channel::Current();
    channel.toast("");
    channel.setAdConfig("");
    channel.setAdLimitConfig("");
    channel.onFBEvent("key", 1.5);
    EXPECT_THAT(HostCalls(), IsEmpty());
    // All four calls stop before the host, but only two of them leave this line in the log.
    EXPECT_EQ(CountLogged("配置为空"), 2);

    // The recorded names and arguments differ from the calls made here: the banner call goes out
    // without its "View" ending, and the 7 given to showVideoAd never reaches the host.
    channel.showCenterBannerAdView();
    channel.showVideoAd("place", 7);
    channel.onEventValue("key", 3);
    CoreSDK::Current().logAd("sdk", "type", "the-id", "name", "shown", 0.5);
    EXPECT_THAT(HostCalls(), ElementsAre("showCenterBannerAd", R"(showVideoAd["place"])", R"(onEventValue["key",3])",
                                         R"(logAd["sdk","type","the-id","name","shown",0.5])"));
    // The log line leaves out "the-id", although the host receives it.
    EXPECT_EQ(CountLogged("[AndroidCoreSDK]logAd sdk:sdk type:type name:name eventname:shown revenue:0.5"), 1);
}

TEST_F(ChannelTest, ADevelopmentPackageNameIsReplacedByTheProjects) {
    // Answers every instance call with the same changeable text, which lets the test choose the
    // package name that pg() gets from the host.
    struct NamedHost final : HostApplication {
        HostValue Call(std::string_view, const HostArgs&) override { return name; }
        HostValue CallStatic(std::string_view, std::string_view, const HostArgs&) override { return {}; }
        std::string name = "any.name.dev";
    } named;
    Boot();
    HostBridge::Attach(&named);
    // The ending decides: "any.name.dev" is replaced, while "any.dev.name", with the same part in
    // the middle, comes back unchanged.
    EXPECT_EQ(Channel::Current().pg(), "com.pelmora.tarvexo");
    named.name = "any.dev.name";
    EXPECT_EQ(Channel::Current().pg(), "any.dev.name");
    // The bridge was given a plain pointer to a local object, so the fixture's host must be put
    // back before that object goes out of scope.
    HostBridge::Attach(host.get());
}

TEST_F(ChannelTest, CallbacksFromAnyThreadArriveAsTheirIdsInTheNextFrame) {
    Boot();
    // Each row holds the callback name, its text and the expected id. For networkStatusChanged the
    // text picks the id, whatever its case: "TRUE" gives 101 and "False" gives 102. For
    // shareSuccess even "False" gives 100.
    const std::tuple<const char*, const char*, MsgId> cases[] = {{"onAccountKitMobile", "123", 1},
                                                                 {"onLoginBindToken", "{}", 2},
                                                                 {"shareSuccess", "False", 100},
                                                                 {"networkStatusChanged", "TRUE", 101},
                                                                 {"networkStatusChanged", "False", 102},
                                                                 {"sendAdwords", "", 103},
                                                                 {"onInterstitialAdClose", "n", 200},
                                                                 {"onVideoAdLoadStart", "n", 201},
                                                                 {"onVideoAdLoaded", "n", 202},
                                                                 {"onVideoAdFaiToLoaded", "n", 203},
                                                                 {"onVideoAdOpen", "n", 204},
                                                                 {"onVideoAdClick", "n", 205},
                                                                 {"onVideoAdRewarded", "n", 206},
                                                                 {"onVideoAdClosed", "n", 207},
                                                                 {"onAdEvent", "{}", 208}};
    ChannelDispatcher::Instance().Clear();
    std::vector<MsgId> expected;
    for (const auto& [name, text, id] : cases) {
        Hear(id);
        expected.push_back(id);
    }
    // Joining at once means that all fifteen callbacks have been handed over before the checks
    // below. That ids is still empty therefore shows that delivery waits for the frame, not that
    // the thread was slow.
    std::thread([&cases] {
        for (const auto& [name, text, id] : cases) HostBridge::SendCallback(name, text);
    }).join();
    EXPECT_THAT(ids, IsEmpty());
    EXPECT_FALSE(NetConst::IsNetAvailable);
    Step();
    // Compares whole lists, so the order of sending must survive the change of thread as well.
    EXPECT_EQ(ids, expected);

    // A text that cannot be read as a boolean is reported as an error in the next frame; it sends
    // no message and leaves the network flag as it was.
    ExpectError("is not a boolean");
    HostBridge::SendCallback(HostCallback::networkStatusChanged, "yes");
    Step();
    EXPECT_FALSE(NetConst::IsNetAvailable);
    EXPECT_EQ(ids, expected);
}

TEST_F(ChannelTest, SecretsStayOutOfTheLog) {
    Boot();
    Hear(ChannelMsg::OnLoginBindToken);
    Channel::Current().copy("PLAY-SECRET", "Copied");
    Channel::Current().sendUID("SECRET");
    CoreSDK::Current().onLoginSuccess("SECRET", "ws://server");
    HostBridge::SendCallback(HostCallback::onFirebaseToken, "SECRET");
    HostBridge::SendCallback(HostCallback::onLoginBindToken, R"({"isSuccess":true,"firebase_token":"SECRET"})");
    Step(2);
    // The listener and the clipboard must still get the real values; only the written records have
    // to leave them out.
    EXPECT_EQ(last.Get<FirebaseUserInfo>().firebase_token, "SECRET");
    EXPECT_EQ(Device::Clipboard(), "PLAY-SECRET");
    // The clipboard text contains the same word, so one count covers every value passed in above.
    EXPECT_EQ(CountLogged("SECRET"), 0);
    // The server address is still recorded, which shows that the login event was written and just
    // its user id left out.
    EXPECT_THAT(ReadFile(DataFolder() / "analytics.log"),
                testing::AllOf(testing::HasSubstr("ws://server"), testing::Not(testing::HasSubstr("SECRET"))));
}

TEST_F(ChannelTest, WithoutAHostTheBaseChannelAnswersByItself) {
    Boot();
    Channel::Init(std::make_shared<BaseChannel>());
    // Emptied after the channel was exchanged, so the last check proves that the ad, the login and
    // the id were all answered without the host.
    HostCalls();
    Hear(ChannelMsg::OnLoginBindToken);
    // Starts without a value, so a callback that never comes is told apart from one that reports
    // false.
    std::optional<bool> result;
    ChannelMgr::Instance().ShowVideoAd({&owner, [&result](bool watched) { result = watched; }});
    Channel::Current().googleLogin();
    Step(2);
    EXPECT_EQ(result, true);
    EXPECT_EQ(last.Get<FirebaseUserInfo>().type, "google");

    const std::string aid = Channel::Current().aid();
    // Two seconds pass between the two reads. An id taken from the clock each time would differ by
    // then, but it stays at the start time.
    Wait(2);
    EXPECT_EQ(Channel::Current().aid(), aid);
    EXPECT_EQ(aid, std::to_string(kStartUnixSeconds));
    EXPECT_THAT(HostCalls(), IsEmpty());
}

TEST_F(ChannelTest, TheCrashReporterStartsOnlyWithARealId) {
    // Writes every call into one list, so the test checks the order of the calls along with their
    // arguments.
    struct Agent final : CrashAgent {
        void Configure(const CrashAgentConfig& config) override { steps.push_back(config.appVersion); }
        void Start(const std::string& appId) override { steps.push_back(appId); }
        void EnableExceptionHandler() override { steps.push_back("handler"); }
        void SetUserId(const std::string& user) override { steps.push_back(user); }
        void SetScene(int sceneId) override { steps.push_back(std::to_string(sceneId)); }
        std::vector<std::string> steps;
    };
    const auto agent = std::make_shared<Agent>();
    QueltSDK::Agent = agent;
    // Has to come before Init(): the version and the user given here turn up in the steps of the
    // start.
    QueltSDK::SetInfo("en", "1.2", "user");
    // Neither an Init() without an id nor one with "NoId" leaves a step behind. Only the third
    // call does, so the list holds a single start sequence.
    QueltSDK::Init();
    QueltSDK::Init("NoId", "ios-id");
    QueltSDK::Init("id");
    EXPECT_THAT(agent->steps, ElementsAre("1.2", "id", "handler", "user", "3450"));
}

TEST_F(ChannelTest, TheIosAnalyticsBridgeRefusesEveryRecord) {
    iOSCoreSDK ios;
    // Each of the four calls has to throw, so a record sent this way cannot get lost silently.
    EXPECT_THROW(ios.onLoginSuccess("uid", "url"), std::logic_error);
    EXPECT_THROW(ios.logAd("sdk", "type", "id", "name", "event", 0.5), std::logic_error);
    EXPECT_THROW(ios.logUserEvent("event", 1), std::logic_error);
    EXPECT_THROW(ios.logUserStatus("name", "value"), std::logic_error);
}

}  // namespace
}  // namespace tarvexo
