/*
 * Owns the application's life from the framework's point of view. Init finds out whether this is a
 * fresh installation, and Enable then brings up constants, display settings, registrations and
 * managers before it enters the game. Enable also serves restarts, where IsRestart selects a
 * different entry and makes the canvases again. The two display modes are kept in the preferences
 * and applied through the same setters at startup and on a change by the player.
 */
#include "launcher/project_application.h"

#include "framework/core/app/app_const.h"
#include "framework/core/app/app_obj_const.h"
#include "framework/core/app/game_mgr.h"
#include "framework/core/app/global_mgr.h"
#include "framework/core/debug/log_util.h"
#include "framework/core/util/prefs_util.h"
#include "framework/core/util/screen_const.h"
#include "framework/net/app_global.h"
#include "framework/net/net_const.h"
#include "framework/platform/sdk_global.h"
#include "framework/res/bundles/ab_pak.h"
#include "game/app/constants/color_const.h"
#include "launcher/app_register.h"
#include "launcher/main_launcher.h"
#include "runtime/engine/display.h"
#include "runtime/engine/log.h"
#include "runtime/engine/scene/camera.h"
#include "runtime/engine/scene/scene_object.h"

namespace tarvexo {
namespace {

// Only the presence of this key counts; its value is not read here.
constexpr const char* kInstalledKey = "isNewInstall";
constexpr const char* kHDModeKey = "Application_isHDMode";
constexpr const char* kHFRModeKey = "Application_isHFRMode";

// Copies values out of AppConst, so it must run after AppConst::Init.
void InitAppSetting() {
    // This replaces the echo level that main chose, so with the flag off even problems are no
    // longer echoed.
    if (!AppConst::IsEnabledEngineDebugLog) Log::SetEcho(Log::Echo::Nothing);
    DisplayPreferences& display = Display::Preferences();
    display.simulatePhysics = false;
    display.runInBackground = AppConst::IsRunInBG;
    // A negative timeout means never sleep: -1 gives true, 0 and 30 give false.
    display.neverSleep = AppConst::SleepTimeoutMode < 0;
    display.vSyncCount = AppConst::VSyncCount;
    display.antiAliasing = AppConst::AntiAliasing;
    display.targetFrameRate = AppConst::FrameRate;
    AppConst::UpdateFrameRate();
}

// The cameras are off for the frame in which the resolution changes.
Routine ChangeResolution(Vec2 size) {
    co_await Wait::EndOfFrame();
    // Handles instead of pointers, because a camera may be destroyed while the routine waits for
    // the end of the frame; the check below skips those.
    std::vector<Handle<Camera>> cameras;
    // Only running cameras are collected, so one that was already off is not switched on
    // afterwards.
    for (Camera* camera : Camera::AllRunning()) {
        cameras.emplace_back(camera);
        camera->SetEnabled(false);
    }
    // The casts drop fractions: a width of 719.9 becomes 719.
    Display::SetResolution(static_cast<int>(size.x), static_cast<int>(size.y), true);
    co_await Wait::EndOfFrame();
    for (const Handle<Camera>& camera : cameras) {
        if (camera) camera->SetEnabled(true);
    }
}

}  // namespace

// Creates the application object on first use. After quitting it returns null instead of making a
// new one, so callers must check the result.
ProjectApplication* ProjectApplication::Instance() {
    if (IsAppQuit) return nullptr;
    if (!m_instance) {
        AppObjConst::ApplicationGo = SceneObject::Make(AppObjConst::ApplicationGoName);
        m_instance = AppObjConst::ApplicationGo->AddComponent<ProjectApplication>();
    }
    return m_instance.Get();
}

void ProjectApplication::Init() {
    NApplication::Init();
    // The key has to be looked up before it is written. The first start finds none and gives true;
    // later starts find it and give false.
    isNewInstall = !PrefsUtil::HasKey(kInstalledKey);
    if (isNewInstall) PrefsUtil::WriteInt(kInstalledKey, 1);
}

// The order is binding: constants before the settings that read them, registrations before the
// managers start, and the entry into the game last. Init must have run already, since isNewInstall
// is passed on here.
void ProjectApplication::Enable() {
    NApplication::Enable();
    // After a restart the session's timers must not run before there is a session again.
    AppGlobal::IsGameStart = false;
    // On a first start MainLauncher::Main has already made the canvases, so making them here as
    // well would double them.
    if (IsRestart) MainLauncher::CreateCanvases();
    SDKGlobal::Init();
    AppConst::Init();
    ABPakConst::Init();
    ColorConst::Init();

    InitAppSetting();
    InitHDMode();
    // Runs after InitAppSetting on purpose, as it replaces the target frame rate set there with
    // the one for the stored mode.
    InitHFRMode();

    AppBaseRegister::Register(isNewInstall);
    AppRegister::Register();
    StartUpMgr();
    AfterInitDefine();
    StartUpGameMain();
}

// Without a stored choice the mode is on. Calling the inner setter applies the value without
// writing the default into the preferences.
void ProjectApplication::InitHDMode() {
    SetHighDefinitionMode(PrefsUtil::ReadBool(kHDModeKey, true));
}

void ProjectApplication::InitHFRMode() {
    SetHighFrameRateMode(PrefsUtil::ReadBool(kHFRModeKey, true));
}

void ProjectApplication::StartUpMgr() {
    GlobalMgr::Instance().StartUp();
}

void ProjectApplication::AfterInitDefine() {
    AppConst::AfterInit();
    NetConst::AfterInit();
}

void ProjectApplication::StartUpGameMain() {
    LogUtil::Log("[Application]StartUpGameMain");
    // A restart goes straight to EnterMain; a first start takes InitialMain.
    IsRestart ? GameMgr::Instance().EnterMain() : GameMgr::Instance().InitialMain();
}

void ProjectApplication::SetIsHDMode(bool on) {
    PrefsUtil::WriteBool(kHDModeKey, on);
    SetHighDefinitionMode(on);
}

void ProjectApplication::SetIsHFRMode(bool on) {
    PrefsUtil::WriteBool(kHFRModeKey, on);
    SetHighFrameRateMode(on);
}

// The flag changes at once, the resolution only when the routine reaches the end of the frame.
// With an HDViewScale of 0.5, a 1080 x 1920 screen would get 540 x 960 when the mode is off.
void ProjectApplication::SetHighDefinitionMode(bool on) {
    isHDMode = on;
    StartRoutine(ChangeResolution(ScreenConst::CurrResolution * (on ? 1.0f : AppConst::HDViewScale)));
}

void ProjectApplication::SetHighFrameRateMode(bool on) {
    isHFRMode = on;
    Display::Preferences().targetFrameRate = on ? AppConst::HighFrameRate : AppConst::FrameRate;
    // Called after the new target is stored, as InitAppSetting does too.
    AppConst::UpdateFrameRate();
}

}  // namespace tarvexo
