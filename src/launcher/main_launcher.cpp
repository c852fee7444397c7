/*
 * Carries control from the engine's main scene into the framework. MainLauncher::Main links the
 * features, makes the canvases and adds the EngineLauncher component, which calls back through
 * InvokeAppMain into AppMain::Main. That copies the project's constants out of
 * Deployment::Current() into the framework's static fields and then hands over the
 * ProjectApplication. Deployment must therefore be loaded, and its server addresses settled,
 * before Main is called.
 */
#include "launcher/main_launcher.h"

#include "framework/core/app/app.h"
#include "framework/core/app/app_const.h"
#include "framework/core/app/app_obj_const.h"
#include "framework/core/app/app_project_info.h"
#include "framework/core/app/deployment.h"
#include "framework/core/app/engine_launcher.h"
#include "framework/core/debug/log_util.h"
#include "framework/core/util/encrypt_util.h"
#include "framework/net/net_const.h"
#include "framework/platform/sdk_global.h"
#include "game/reward/core/zq_config.h"
#include "game/reward/overlay/overlay_window.h"
#include "game/reward/pages/zq_prefab_path_const.h"
#include "launcher/link_features.h"
#include "launcher/project_application.h"
#include "runtime/engine/scene/scene.h"
#include "runtime/engine/scene/scene_object.h"
#include "runtime/engine/templates/template.h"
#include "runtime/engine/time.h"

namespace tarvexo {
namespace {

constexpr const char* kMainSceneName = "0_Main";
constexpr const char* kBuiltInTablesVersion = "20210416144724";

}  // namespace

// AppProjectInfo has to be filled first, because the three steps after it copy from it and would
// otherwise pass on old or empty values.
void AppInfoRedirection::RedirectionStaticField() {
    AppProjectInfo_Redirection();
    AppConst_Redirection();
    EncryptConst_Redirection();
    NetConst_Redirection();
    // AndroidChannelApi::ApiPrefix reads AppProjectInfo's, so it needs no copy.
}

// Mixes fixed values of this project with those from the deployment settings. WebSocketUrls
// already holds the embedded server's addresses if GameProgram started one.
void AppInfoRedirection::AppProjectInfo_Redirection() {
    const Deployment& deployment = Deployment::Current();
    AppProjectInfo::AppName = "tarvexo";
    AppProjectInfo::PackageName = "com.pelmora.tarvexo";
    AppProjectInfo::AESKey = deployment.aesKey;
    AppProjectInfo::AESIVector = deployment.aesIVector;
    AppProjectInfo::ServerTag = deployment.serverTag;
    AppProjectInfo::WebSocketUrl = "/8006/";
    AppProjectInfo::WebSocketTestUrl = "/8066/";
    AppProjectInfo::Domain = deployment.domain;
    AppProjectInfo::SDKApiPrefix = "tarvexo";
    AppProjectInfo::WebSocketUrls = deployment.webSocketUrls;
}

void AppInfoRedirection::AppConst_Redirection() {
    AppConst::PackageName = AppProjectInfo::PackageName;
}

// GameProgram gives the embedded server the same two deployment values for its cipher, so both
// ends work with one key. Changing the source on one side only would leave them unable to read
// each other.
void AppInfoRedirection::EncryptConst_Redirection() {
    EncryptConst::AES_Key = AppProjectInfo::AESKey;
    EncryptConst::AES_IVector = AppProjectInfo::AESIVector;
}

void AppInfoRedirection::NetConst_Redirection() {
    NetConst::WebSocketReleaseUrl = AppProjectInfo::WebSocketUrl;
    NetConst::WebSocketTestUrl = AppProjectInfo::WebSocketTestUrl;
}

// Shares its name with a method of AppInfoRedirection but sets another field: that one copies the
// package name, this one the tables version. AppMain::Main runs both.
void AppRedirection::AppConst_Redirection() {
    AppConst::ConfigInternalVersion = kBuiltInTablesVersion;
}

namespace {

// Builds the framework's root object, which survives scene changes, and a child below it. Both are
// stored in AppObjConst for others to find.
void AppLauncher() {
    SceneObject& frame = SceneObject::Make(AppObjConst::NorvelFrameGoName);
    frame.AddComponent<NorvelFrame>();
    frame.KeepAcrossScenes();
    AppObjConst::NorvelFrameGo = frame;
    AppObjConst::LauncherGo = SceneObject::Make(AppObjConst::LauncherGoName, &frame);
}

}  // namespace

void MainLauncher::Main() {
    if (Scene::Name() != kMainSceneName) return;
    LinkFeatures();
    CreateCanvases();
    // Has to be set before the EngineLauncher is added, since the component calls the hook while
    // it is being made.
    EngineLauncher::SetEnterAppMainFunc(&InvokeAppMain);
    AppLauncher();
    // The launcher component calls AppMain::Main as it is made.
    SceneObject::Make(AppObjConst::LauncherGoName).AddComponent<EngineLauncher>();
    // AppMain::Main has already returned at this point, so the constants are in place for both
    // calls.
    SDKGlobal::InitPlatform();
    ZqConfig::InitConfig();
}

void MainLauncher::InvokeAppMain() {
    AppMain::Main();
}

// Also called by ProjectApplication::Enable on a restart, so nothing belongs here that may happen
// only once per process.
void MainLauncher::CreateCanvases() {
    OverlayWindow::Create();
    Instantiate(ZqPrefabPathConst::ZqCanvas);
}

void AppMain::Main() {
    LogUtil::LogFormat("[AppMain]Main Time:{0}", Time::UnscaledNow());
    AppInfoRedirection::RedirectionStaticField();
    AppRedirection::AppConst_Redirection();
    // Instance() returns null once the application has quit, and then the framework is not
    // started.
    if (ProjectApplication* application = ProjectApplication::Instance()) App::InitApplication(*application);
}

}  // namespace tarvexo
