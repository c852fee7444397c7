/*
 * Runs startup in a fixed order: version update, assets, permanent assets, login, preferences,
 * info, config, preload, and then the start of the game. OnEnter subscribes to the messages the
 * chain waits for, and OnSwitchSceneComplete sets the first step going. The chain rests at its
 * current percentage until the awaited message or callback comes.
 */
#include "game/app/loading/main_scene.h"

#include "framework/core/app/app.h"
#include "framework/core/app/app_const.h"
#include "framework/core/config/config_mgr.h"
#include "framework/core/debug/log_util.h"
#include "framework/core/event/app_msg.h"
#include "framework/core/event/dispatchers.h"
#include "framework/core/timer/timer_util.h"
#include "framework/net/app_global.h"
#include "framework/platform/audio/audio_mgr.h"
#include "framework/platform/channel/channel.h"
#include "framework/platform/channel/channel_mgr.h"
#include "framework/res/res_mgr.h"
#include "framework/res/update/version_update_mgr.h"
#include "game/app/login/login_ctrl.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/info_ctrl.h"

namespace tarvexo {
namespace {

// A step of loading, and where the bar stands when it starts.
struct ProgressState {
    const char* name;
    int percent;
};
constexpr ProgressState kVersionUpdate{"VersionUpdate", 0};
constexpr ProgressState kAssetsInit{"AssetsInit", 20};
constexpr ProgressState kPermanentAssetsInit{"PermanentAssetsInit", 25};
// Login covers the widest stretch: the bar waits at 30 until Login_Succeed moves it to 60.
constexpr ProgressState kConnectLogin{"ConnectLogin", 30};
constexpr ProgressState kPreferencesInit{"PreferencesInit", 60};
constexpr ProgressState kInfoInit{"InfoInit", 70};
constexpr ProgressState kConfigInit{"ConfigInit", 80};
constexpr ProgressState kPreloadStart{"PreloadStart", 90};
constexpr ProgressState kShowScene{"ShowScene", 100};

constexpr float kSplashSeconds = 0.5f;
// Longer than the bar's 0.3-second glide, so the full bar can be seen for about 0.2 seconds before
// the scene appears.
constexpr float kFullBarSeconds = 0.5f;
constexpr const char* kLoadingTimeEvent = "loading_time";

void Reach(const ProgressState& state) {
    App::SetLoadingUI(state.name, state.percent);
}

}  // namespace

void MainScene::OnEnter() {
    AppDispatcher& app = AppDispatcher::Instance();
    CtrlDispatcher& ctrl = CtrlDispatcher::Instance();
    // The handlers are in place before any step is started, so a step that finishes at once is
    // still heard.
    Listen(app, AppMsg::System_AssetsInitComplete, {this, &MainScene::OnAssetsInitComplete});
    Listen(app, AppMsg::System_PermanentAssetsInitComplete, {this, &MainScene::OnPermanentAssetsInitComplete});
    Listen(ctrl, CtrlMsg::Login_Succeed, {this, &MainScene::OnLoginSucceed});
    Listen(ctrl, CtrlMsg::Preferences_Inited, {this, &MainScene::OnPreferencesInited});
    Listen(ctrl, CtrlMsg::Info_Inited, {this, &MainScene::OnInfoInited});
    Listen(app, AppMsg::System_ConfigInitComplete, {this, &MainScene::OnConfigInitComplete});
    Listen(app, AppMsg::UI_LoadingUIProgressComplete, {this, &MainScene::OnLoadingComplete});
    Reach(kVersionUpdate);
}

void MainScene::OnSwitchSceneComplete(const Payload& /*param*/) {
    TimerUtil::GlobalSimpleTimer().AddTimer(kSplashSeconds, [] { Channel::Current().hideSplashPage(); });
    StartUpAppProcess();
    ChannelMgr::Instance().StartStatisticTimeEvent(StatisticName(kLoadingTimeEvent));
    ChannelMgr::Instance().SendStatisticEvent("init_loading_page");
}

void MainScene::StartUpAppProcess() {
    LogUtil::Log("[MainScene]Start Up App Process");
    // Develop mode leaves out the version update and goes straight to the assets; otherwise
    // InitAssets is the callback of that update.
    if (AppConst::IsDevelopMode) {
        InitAssets();
    } else {
        VersionUpdateMgr::Instance().StartUpProcess({this, &MainScene::InitAssets});
    }
}

void MainScene::InitAssets() {
    LogUtil::Log("[MainScene]Init Assets");
    Reach(kAssetsInit);
    ResMgr::Instance().InitAssets();
}

void MainScene::OnAssetsInitComplete() {
    Reach(kPermanentAssetsInit);
    ResMgr::Instance().InitPermanentAssets();
}

void MainScene::OnPermanentAssetsInitComplete() {
    Reach(kConnectLogin);
    LoginCtrl::Instance().ConnectLogin();
}

// A relogin has its own message, Login_ReloginSucceed, which this scene does not listen to, so it
// does not run the later steps again.
void MainScene::OnLoginSucceed() {
    Reach(kPreferencesInit);
    PreferencesMgr::Instance().InitPreferences();
}

void MainScene::OnPreferencesInited() {
    Reach(kInfoInit);
    InfoCtrl::Instance().SendInfoInitResp();
}

void MainScene::OnInfoInited() {
    Reach(kConfigInit);
    ConfigMgr::Instance().ParseAllConfig();
}

void MainScene::OnConfigInitComplete() {
    Reach(kPreloadStart);
    // No progress callback is given, so the bar stays at 90 for the whole preload.
    PreLoad({}, {this, &MainScene::OnPreLoadComplete});
}

void MainScene::OnPreLoadComplete() {
    Reach(kShowScene);
    App::SetLoadingUIProgressComplete(true);
}

void MainScene::OnLoadingComplete() {
    TimerUtil::GlobalSimpleTimer().AddTimer(kFullBarSeconds, {this, &MainScene::FinishLoading});
}

void MainScene::FinishLoading() {
    AudioMgr::Instance().InitDefaultButtonSound("ui_ButtonDefault");
    AudioMgr::Instance().PlayBGM("bgm_MainScene");
    // ShowScene comes first, so the loading screen is still up when Game_Start goes out.
    ShowScene();
    HideLoadingUI();
    // Must build the same name as the start call. Nothing changes isNewInstall_ in between, so a
    // first run ends new_user_loading_time, the event it began.
    ChannelMgr::Instance().EndStatisticTimeEvent(StatisticName(kLoadingTimeEvent));
    ChannelMgr::Instance().SendStatisticEvent(StatisticName("init_main_page"));
}

void MainScene::ShowScene() {
    LogUtil::Log("[MainScene]ShowScene");
    InfoCtrl::Instance().SendFirebaseTokenToServer();
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::Game_StartBefore);
    // Set between the two messages: Game_StartBefore goes out before the flag is raised,
    // Game_Start after it.
    AppGlobal::IsGameStart = true;
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::Game_Start);
}

}  // namespace tarvexo
