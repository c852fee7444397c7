/*
 * Runs the login of the live game against its server and watches what it announces, opens and
 * sends. Tests that need an answer the server would not give make one up with Receive, and those
 * about timing let the game's clock run with Wait between two checks. ForgetTraffic marks the
 * point from which sent messages are counted. The last test needs no game and checks only how a
 * bundle's address becomes a file name.
 */
#include "framework/core/event/app_msg.h"
#include "framework/core/event/main_thread_dispatcher.h"
#include "framework/core/timer/date_time_mgr.h"
#include "framework/net/app_global.h"
#include "framework/platform/channel/channel_msg.h"
#include "game/app/app_fixture.h"
#include "game/app/constants/path_const.h"
#include "game/app/login/login_cache.h"
#include "game/app/login/login_model.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "server/store/store.h"

namespace tarvexo {
namespace {

using testing::ElementsAre;

using Login = AppFixture;

TEST_F(Login, LoadingGoesThroughItsStepsOnceAndInOrder) {
    Launch();
    // Both logs are set up between Launch and Start, so that they miss none of the steps that
    // Start waits for.
    MessageLog bar(AppDispatcher::Instance(), {AppMsg::UI_SetLoadingUIProgress});
    MessageLog steps(CtrlDispatcher::Instance(),
                     {CtrlMsg::Login_Succeed, CtrlMsg::Login_ReloginSucceed, CtrlMsg::Preferences_Inited,
                      CtrlMsg::Info_Inited, CtrlMsg::Game_StartBefore, CtrlMsg::Game_Start, CtrlMsg::NewDays});
    Start();
    // The lost link brings a second login, which must end in Login_ReloginSucceed alone: neither
    // the bar nor the steps of the first start may run again.
    Program().SetNetworkAvailable(false);
    Wait(1);
    Program().SetNetworkAvailable(true);
    Wait(3);

    std::vector<int> percents;
    for (const Payload& percent : bar.payloads) percents.push_back(percent.Get<int>());
    EXPECT_THAT(percents, ElementsAre(20, 25, 30, 60, 70, 80, 90, 100));
    EXPECT_THAT(steps.ids, ElementsAre(CtrlMsg::Login_Succeed, CtrlMsg::Preferences_Inited, CtrlMsg::Info_Inited,
                                       CtrlMsg::Game_StartBefore, CtrlMsg::Game_Start, CtrlMsg::NewDays,
                                       CtrlMsg::Login_ReloginSucceed));
    EXPECT_TRUE(LoginModel::Instance().loginData->conf) << "the relogin's comes from the cache";
}

TEST_F(Login, AnOrdinaryStartPrintsNothing) {
    testing::internal::CaptureStderr();
    Start();
    Wait(7);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(Login, LoadingGoesOnAfterALinkLostBeforeTheInfoReply) {
    Launch();
    // A priority listener runs ahead of the game's own, so the link is gone before they can act on
    // the login.
    CtrlDispatcher::Instance().AddPriorityListener(CtrlMsg::Login_Succeed,
                                                   {this, [this] { Program().SetNetworkAvailable(false); }});
    WaitFor("ReconnectUI");
    Wait(2);
    ASSERT_FALSE(AppGlobal::IsGameStart);
    Program().SetNetworkAvailable(true);
    Start();
}

TEST_F(Login, AnUnreadableRecordStopsTheLoginInsteadOfBeingOverwritten) {
    Start();
    // The value is text where the record has a number, which makes the whole record unreadable.
    Program().Server()->WithStore([](server::Store& store) { store.SetRecordValue(1, "exp", "lots"); });
    AllowError("Login Failed: exp");
    RestartApplication();
    WaitFor("ReconnectUI");
    Wait(6);
    EXPECT_FALSE(AppGlobal::IsGameStart);
}

TEST_F(Login, ARedundantNetworkReportLeavesALiveLoginAlone) {
    Start();
    ChannelDispatcher::Instance().Dispatch(ChannelRawMsg::NetworkStatusChanged_True, true);
    ForgetTraffic();
    // Seven seconds hold one beat; a second would mean that the report had started another login
    // or timer.
    Wait(7);
    EXPECT_EQ(Sent("C2S_heartbeat").size(), 1u);
}

TEST_F(Login, TheNetworkErrorWaitsForTheEndOfAGame) {
    Start();
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CloseReconnectFunc);
    Program().SetNetworkAvailable(false);
    Wait(10);
    EXPECT_FALSE(IsOpen("ReconnectUI"));
    // No wait follows: the error held back during the game must show within this dispatch.
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenReconnectFunc);
    EXPECT_TRUE(IsOpen("ReconnectUI"));
}

TEST_F(Login, TheHeartbeatCarriesTheServersClock) {
    Start();
    Receive("S2C_heartbeat", R"({"time":1900000000})");
    // An answer with an error does not set the clock, so 5 must not replace 1900000000.
    Receive("S2C_heartbeat", R"({"time":5})", "BUSY");
    EXPECT_NEAR(DateTimeMgr::Instance().GetServerCurrTimestamp(), 1900000000, 1);
}

TEST_F(Login, AnUnansweredHeartbeatIsTheLastUntilAnAnswerComes) {
    Start();
    AppGlobal::IsLoginSucceed = false;  // so that the next beat cannot leave
    // Long enough for one beat to fall due and stay unanswered; the next 13 seconds must then
    // bring none, although sending is possible again.
    Wait(6.5);
    AppGlobal::IsLoginSucceed = true;
    ForgetTraffic();
    Wait(13);
    EXPECT_EQ(Sent("C2S_heartbeat").size(), 0u);
    Receive("S2C_heartbeat", Json(Json::Object{{"time", now}}).Dump());
    Wait(6);
    EXPECT_EQ(Sent("C2S_heartbeat").size(), 1u);
}

TEST_F(Login, ADownloadThatTakesFiveSecondsBringsUpTheNetworkError) {
    Start();
    AppDispatcher::Instance().Dispatch(AppMsg::Http_RequestConfiging);
    Wait(4);
    // Ends the first download's count at four seconds, so that nothing opens at six; the second
    // has no such end and passes its five seconds.
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::Login_ReloginSucceed, 2);
    Wait(2);
    EXPECT_FALSE(IsOpen("ReconnectUI")) << "this one finished in time";
    AppDispatcher::Instance().Dispatch(AppMsg::Http_RequestConfiging);
    Wait(5.5);
    EXPECT_TRUE(IsOpen("ReconnectUI"));
}

TEST_F(Login, AReplyNeedsAUserButNoBundleAddress) {
    Start();
    MessageLog logins(CtrlDispatcher::Instance(), {CtrlMsg::Login_ReloginSucceed});
    Json reply = Messages("S2C_reg_login").at(0)["data"];
    reply["game_settings_url"] = nullptr;
    Receive("S2C_reg_login", reply.Dump());
    EXPECT_EQ(logins.TakeIds().size(), 1u);

    AllowError("the reply names no user");
    reply["uid"] = nullptr;
    Receive("S2C_reg_login", reply.Dump());
    EXPECT_EQ(logins.TakeIds().size(), 0u);
    EXPECT_TRUE(IsOpen("ReconnectUI"));
}

TEST_F(Login, AnUpdateThatIsNotForcedCanBePutOffWhateverTheErrorText) {
    Start();
    Json reply = Messages("S2C_reg_login").at(0)["data"];
    reply["update"] = Json::Object{{"must", false}, {"ver", "2.0.0"}, {"log", "Version 2.0.0"}, {"url", ""}};
    // Without a network the reply made up below is the only one that this login gets.
    Network(false);
    RestartApplication();
    MessageLog logins(CtrlDispatcher::Instance(), {CtrlMsg::Login_Succeed});
    // The error text speaks of a forced update while the reply's "must" is false; the flag
    // decides, so the cancel button has to let the login go on.
    Receive("S2C_reg_login", reply.Dump(), "MUST UPDATE");
    WaitFor("UpdataUI");
    EXPECT_TRUE(logins.TakeIds().empty());
    Tap("UpdataUI/com_buttomStatus/btn_cancel");
    EXPECT_THAT(logins.TakeIds(), ElementsAre(CtrlMsg::Login_Succeed));
}

TEST_F(Login, TheCacheKeepsTheFirstUserAndDropsWhatIsStaleOrSpoilt) {
    Start();
    const std::optional<std::string> uid = LoginCache::GetLocalUid();
    // The first user stored wins: a later call with another one changes nothing.
    LoginCache::SetLocalUid("another");
    EXPECT_EQ(LoginCache::GetLocalUid(), uid);

    const int version = Sent("C2S_reg_login").at(0)["ver_code"].AsInt();
    LoginCache::CheckApkInstall(version);
    ASSERT_TRUE(LoginCache::CheckLocalOperationConfig());
    // The cached configuration belongs to the installed version; another version number drops it,
    // while the same number above leaves it.
    LoginCache::CheckApkInstall(version + 1);
    EXPECT_FALSE(LoginCache::CheckLocalOperationConfig());
    WriteFileAtomic(PathConst::OperationConfigPath(), "not even Base64!");
    EXPECT_FALSE(LoginCache::CheckLocalOperationConfig());
}

TEST(BundleVersion, IsOnlyEverASafeFileName) {
    // The name is the last part of the path without ".json". Refused are an empty name, the name
    // OperationConfig itself, and names with a query, a backslash or a space.
    EXPECT_EQ(LoginCache::BundleVersion("https://host/a/2026-03_v1.2.json"), "2026-03_v1.2");
    for (const char* url : {"", "https://host/", "https://host/OperationConfig.json", "https://host/a.json?x=1",
                            "https://host/..\\up.json", "https://host/a b.json"}) {
        EXPECT_EQ(LoginCache::BundleVersion(url), std::nullopt) << url;
    }
}

}  // namespace
}  // namespace tarvexo
