#include "support/hosted_app_fixture.h"

#include <utility>

#include "framework/core/app/app.h"
#include "framework/core/app/app_project_info.h"
#include "framework/core/app/deployment.h"
#include "framework/core/app/engine_launcher.h"
#include "framework/core/app/game_mgr.h"
#include "framework/core/app/global_mgr.h"
#include "framework/core/app/module_mgr.h"
#include "framework/core/app/n_application.h"
#include "framework/core/app/scene_mgr.h"
#include "framework/core/app/scene_switch_mgr.h"
#include "framework/core/app/tick_update_mgr.h"
#include "framework/core/config/config_mgr.h"
#include "framework/core/debug/assist_debug_mgr.h"
#include "framework/core/debug/log_mgr.h"
#include "framework/core/event/dispatcher_mgr.h"
#include "framework/core/timer/coroutine_mgr.h"
#include "framework/core/timer/date_time_mgr.h"
#include "framework/core/timer/timer_mgr.h"
#include "framework/net/app_global.h"
#include "framework/net/http/http_mgr.h"
#include "framework/net/ws_net_mgr.h"
#include "framework/platform/audio/audio_mgr.h"
#include "framework/platform/channel/channel_messages.h"
#include "framework/platform/channel/channel_mgr.h"
#include "framework/platform/graphics/graphics_mgr.h"
#include "framework/platform/graphics/world_space_mgr.h"
#include "framework/platform/media/screenshot_mgr.h"
#include "framework/platform/sdk_global.h"
#include "framework/res/bundles/asset_bundle_mgr.h"
#include "framework/res/load_pipeline_mgr.h"
#include "framework/res/res_mgr.h"
#include "framework/res/update/version_mgr.h"
#include "framework/res/update/version_update_mgr.h"
#include "framework/ui/camera/camera_mgr.h"
#include "framework/ui/ui_mgr.h"
#include "host/host_json.h"
#include "runtime/io/asset_paths.h"
#include "runtime/io/network.h"
#include "runtime/toolkit/ui_package.h"

namespace tarvexo {
namespace {

class SmallApplication final : public NApplication {
public:
    explicit SmallApplication(std::function<void()> registration) : registration_(std::move(registration)) {}

    void Enable() override {
        NApplication::Enable();
        SDKGlobal::Init();
        AppConst::Init();
        GlobalMgr::Instance()
            .AddMgrs<AssistDebugMgr, AssetBundleMgr, CameraMgr, ConfigMgr, DateTimeMgr, DispatcherMgr, GameMgr,
                     GraphicsMgr, LoadPipelineMgr, LogMgr, ModuleMgr, ResMgr, SceneMgr, VersionMgr, WSNetMgr, AudioMgr,
                     CoroutineMgr, HttpMgr, SceneSwitchMgr, ScreenshotMgr, TickUpdateMgr, TimerMgr, UIMgr,
                     VersionUpdateMgr, WorldSpaceMgr, ChannelMgr>();
        WSNetMgr::Instance().RegisterProtoTypes<C2S_push, C2S_clear_push, C2S_ad_event, C2S_adwords, S2C_push>();
        if (registration_) registration_();
        GlobalMgr::Instance().StartUp();
        AppConst::AfterInit();
    }

private:
    std::function<void()> registration_;
};

void FillProjectInfo() {
    AppProjectInfo::PackageName = AppConst::PackageName = "com.pelmora.tarvexo";
    AppProjectInfo::SDKApiPrefix = "tarvexo";
    AppProjectInfo::AESKey = Deployment::Current().aesKey;
    AppProjectInfo::AESIVector = Deployment::Current().aesIVector;
    AppProjectInfo::WebSocketUrl = "/8006/";
    AppProjectInfo::WebSocketTestUrl = "/8066/";
}

}  // namespace

HostedAppFixture::~HostedAppFixture() {
    GetEngine().Shutdown();
}

void HostedAppFixture::Boot(std::function<void()> registration, host::HostOptions options) {
    host = std::make_unique<host::DesktopHost>(options);
    ChannelMgr::SetGameServices(game);
    UiPackage::AddFolder(SourceDir() / "tests/support/ui");

    const auto appMain = [registration = std::move(registration)] {
        FillProjectInfo();
        App::InitApplication(
            SceneObject::Make(AppObjConst::ApplicationGoName).AddComponent<SmallApplication>(registration));
    };
    EngineLauncher::SetEnterAppMainFunc({&owner, appMain});
    AppObjConst::NorvelFrameGo = SceneObject::Make(AppObjConst::NorvelFrameGoName);
    SceneObject::Make(AppObjConst::LauncherGoName).AddComponent<EngineLauncher>();
    Step();
}

void HostedAppFixture::LogIn() {
    if (!server) server.emplace();
    AppProjectInfo::WebSocketUrls = {server->Url("ws")};
    WSNetMgr::Instance().Connect([] { AppGlobal::IsLoginSucceed = true; });
    Exchange();
    ASSERT_TRUE(WSNetMgr::Instance().IsConnected());
}

void HostedAppFixture::Exchange() {
    constexpr int kFramesToReachAListener = 3;
    for (int frame = 0; frame < kFramesToReachAListener; ++frame) {
        Network::Settle();
        Step();
    }
    Network::Settle();
}

std::vector<Json> HostedAppFixture::Received(const std::string& type) {
    Exchange();
    std::vector<Json> found;
    for (const std::string& text : server->Texts()) {
        const Json message = Json::Parse(text);
        if (message["type"] == Json(type)) found.push_back(message["data"]);
    }
    return found;
}

std::vector<std::string> HostedAppFixture::HostCalls() {
    std::vector<std::string> calls;
    for (const host::HostCall& call : host->TakeCalls()) {
        calls.push_back(call.name + (call.args.empty() ? "" : host::ArgsToJson(call.args).Dump()));
    }
    return calls;
}

}  // namespace tarvexo
