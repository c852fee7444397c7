/*
 * Fills the framework's managers with what the application consists of, reaching each through its
 * Instance and keeping no state here. AppBaseRegister::Register lists the managers and then,
 * through AutoRegister, the scenes, tables, message types, modules and UI packages.
 * AppRegister::Register adds the game's own part: permanent shaders, static bundles, a font, the
 * skin packages and the messages left out of the log. The isNewInstall flag is only passed along
 * until it reaches MainScene.
 */
#include "launcher/app_register.h"

#include "framework/core/app/game_mgr.h"
#include "framework/core/app/global_mgr.h"
#include "framework/core/app/module_mgr.h"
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
#include "framework/net/http/http_mgr.h"
#include "framework/net/ws_net_mgr.h"
#include "framework/platform/audio/audio_mgr.h"
#include "framework/platform/channel/channel_mgr.h"
#include "framework/platform/graphics/graphics_mgr.h"
#include "framework/platform/graphics/world_space_mgr.h"
#include "framework/platform/media/screenshot_mgr.h"
#include "framework/res/bundles/asset_bundle_mgr.h"
#include "framework/res/load_pipeline_mgr.h"
#include "framework/res/res_mgr.h"
#include "framework/res/update/version_mgr.h"
#include "framework/res/update/version_update_mgr.h"
#include "framework/ui/camera/camera_mgr.h"
#include "framework/ui/ui_mgr.h"
#include "game/app/loading/main_scene.h"
#include "game/app/loading/side_scenes.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/protocol/records/ws_net_msg.h"
#include "game/app/protocol/ws_net_mgr_register.h"
#include "game/app/protocol/zq_net_register.h"
#include "game/app/tables/config_mgr_register.h"

namespace tarvexo {
namespace {

// Managers start and stop in this order.
void RegisterAllManager() {
    // The order of the template arguments is that order, so AssetBundleMgr comes before ResMgr,
    // and ChannelMgr and PreferencesMgr are last. Where a new manager is inserted therefore
    // decides what is already running when it starts.
    GlobalMgr::Instance()
        .AddMgrs<AssistDebugMgr, AssetBundleMgr, CameraMgr, ConfigMgr, DateTimeMgr, DispatcherMgr, GameMgr, GraphicsMgr,
                 LoadPipelineMgr, LogMgr, ModuleMgr, ResMgr, SceneMgr, VersionMgr, WSNetMgr, AudioMgr, CoroutineMgr,
                 HttpMgr, SceneSwitchMgr, ScreenshotMgr, TickUpdateMgr, TimerMgr, UIMgr, VersionUpdateMgr,
                 WorldSpaceMgr, ChannelMgr, PreferencesMgr>();
}

void RegisterPermanentAssets() {
    AssetTable shaders;
    for (const std::string name : {"Toolkit/BitmapFont", "Toolkit/Image", "Toolkit/Text", "Toolkit/Blur",
                                   "Skeleton/BlendGrab", "Skeleton/UIBlendGrab"}) {
        // The key is the prefix and the name together, such as "Shader/Toolkit/Text".
        shaders["Shader/" + name] = UAssetType::Shader;
    }
    // The table is handed over whole and is spent afterwards, so a further permanent asset has to
    // be put into it before this call.
    ResMgr::Instance().SetPermanentAssets(std::move(shaders));
}

void RegisterStaticAssetBundle() {
    // Bundles are named by path and extension, unlike the UI packages in CustomRegister, which go
    // by bare names.
    for (const char* bundle : {"atlas/common.bytes", "shared/staticshared.bytes", "shared/skeletonlib.bytes"}) {
        AssetBundleMgr::Instance().AddStaticAssetBundle(bundle);
    }
}

void RegisterProtoLogIgnore() {
    // Sent and received messages are registered separately, so the heartbeat needs both lines;
    // with one alone, its other half would still be logged.
    WSNetMgr::Instance().RegisterC2SProtoLogIgnore(WSNetMsg::C2S_heartbeat);
    WSNetMgr::Instance().RegisterS2CProtoLogIgnore(WSNetMsg::S2C_heartbeat);
}

}  // namespace

void AppBaseRegister::Register(bool isNewInstall) {
    RegisterAllManager();
    AutoRegister(isNewInstall);
}

void AppBaseRegister::AutoRegister(bool isNewInstall) {
    SceneMgrRegister::AutoRegisterScene(isNewInstall);
    ConfigMgrRegister::AutoRegisterConfig();
    WSNetMgrRegister::AutoRegisterProtoType();
    ZQNetRegister::RegisterProtoType();
    // Models come first, because controllers look them up as they are made.
    ModuleMgrRegister::AutoRegisterModel();
    ModuleMgrRegister::AutoRegisterCtrl();
    ModuleMgrRegister::AutoRegisterUICtrl();
    UIMgrRegister::AutoRegisterBinder();
    UIMgrRegister::AutoRegisterCommonPackage();
}

void SceneMgrRegister::AutoRegisterScene(bool isNewInstall) {
    SceneMgr::Instance().AddScene<GamePlayScene, LobbyScene>();
    // MainScene is made here and passed as an object, because it needs isNewInstall; the two
    // scenes above are given by type alone.
    SceneMgr::Instance().AddScene(Create<MainScene>(isNewInstall));
}

void AppRegister::Register() {
    CustomRegister();
}

void AppRegister::CustomRegister() {
    RegisterPermanentAssets();
    RegisterStaticAssetBundle();
    UIMgr::Instance().RegisterFont("CARTERONE");
    for (const char* package : {"Skin_1", "Skin_2", "Skin_3"}) UIMgr::Instance().RegisterCommonPackage(package);
    RegisterProtoLogIgnore();
}

}  // namespace tarvexo
