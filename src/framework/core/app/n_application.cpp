/*
 * Carries the application through start, restart and quit, and turns focus, pause and key events
 * into messages. Enable builds the environment both at the start and at the end of a restart. The
 * restart is a routine spread over several frames, and it shares CloseApp with OnQuit, so modules
 * and managers close in the same order either way.
 */
#include "framework/core/app/n_application.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "framework/core/app/app_obj_const.h"
#include "framework/core/app/global_mgr.h"
#include "framework/core/app/module_mgr.h"
#include "framework/core/debug/log_util.h"
#include "framework/core/event/app_msg.h"
#include "framework/core/event/dispatchers.h"
#include "framework/core/event/main_thread_dispatcher.h"
#include "framework/core/timer/date_time_mgr.h"
#include "framework/core/util/device_const.h"
#include "framework/core/util/engine_util.h"
#include "framework/platform/platform_os.h"
#include "runtime/engine/engine.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/log.h"
#include "runtime/engine/scene/scene.h"
#include "runtime/engine/tween/tween.h"

namespace tarvexo {
namespace {

// The engine singleton root is spared by the sweep alone: RestartRoutine destroys it after
// CloseApp, so it is still there while the managers close.
constexpr std::array<std::string_view, 4> kRootsSparedByRestart = {
    AppObjConst::LauncherGoName, AppObjConst::EngineEventSystemGoName, AppObjConst::ApplicationGoName,
    AppObjConst::EngineSingletonGoName};

// Without an instance there is no listener, and none must be made in the middle of a restart.
void SendNextUpdate(MsgId id, bool state) {
    if (MainThreadDispatcher::HasInstance()) MainThreadDispatcher::Instance().Dispatch(id, state);
}

}  // namespace

void NApplication::Init() {
    LogUtil::Log("[Application]Init");
    IsAppFocus = true;
    EngineUtil::SetDontDestroyOnLoad(*this);
}

void NApplication::Enable() {
    LogUtil::Log("[Application]Enable");
    CreateEnvironment();
    PlatformOS::Init();
}

void NApplication::CreateEnvironment() {
    AppObjConst::ApplicationGo = Object();
    // Made anew by each Enable, which is why a restart has to destroy the previous one first.
    AppObjConst::EngineSingletonGo = SceneObject::Make(AppObjConst::EngineSingletonGoName);
    EngineUtil::SetDontDestroyOnLoad(*AppObjConst::EngineSingletonGo);
}

void NApplication::Restart() {
    // A second routine would enable the application twice.
    if (restart_.IsRunning()) return;
    LogUtil::Log("[Application]Restart");
    IsRestart = true;
    // Kept so that the check above can tell whether a restart is still under way.
    restart_ = StartRoutine(RestartRoutine());
}

Routine NApplication::RestartRoutine() {
    // Stops the tweens before their targets are destroyed.
    Tween::KillAll();
    ClearAllObjects();
    co_await Wait::EndOfFrame();

    CloseApp();
    EngineUtil::Destroy(AppObjConst::EngineSingletonGo);
    // Puts the end of a frame between destroying the old singleton root and making a new one of
    // the same name in Enable.
    co_await Wait::EndOfFrame();

    Enable();
}

void NApplication::ClearAllObjects() {
    for (SceneObject* object : Scene::ActiveObjects()) {
        if (IsCanDestroyObj(*object)) object->Destroy();
    }
}

bool NApplication::IsCanDestroyObj(SceneObject& object) {
    // Judged by the name of the root, so a child of a spared root survives whatever its own name
    // is.
    return std::ranges::find(kRootsSparedByRestart, object.Root().Name()) == kRootsSparedByRestart.end();
}

void NApplication::CloseApp() {
    // The managers must close whatever a module does: one of them sends the player's last changes.
    RunGuarded([] { ModuleMgr::Instance().DisposeAllModule(); });
    // The managers close after the modules, whose Dispose hooks may still need them. GlobalMgr
    // itself goes last, because it holds the list.
    GlobalMgr::Instance().DisposeAllMgr();
    GlobalMgr::Instance().Dispose();
}

void NApplication::Quit() {
    // Just a request; the closing work is in OnQuit.
    Engine::Instance().RequestQuit();
}

void NApplication::OnFocusChanged(bool focus) {
    LogUtil::LogFormat("[Application]Focus: {0}", focus);
    IsAppFocus = focus;
    if (focus) {
        SendNextUpdate(MainThreadMsg::App_Focus_True, true);
    } else {
        // Set before the message goes out, so its listeners already read the time of this loss of
        // focus.
        LastFocusFlaseTime = DateTimeMgr::Instance().GetServerCurrTimestamp();
        AppDispatcher::Instance().Dispatch(AppMsg::App_Focus_False, false);
    }
}

void NApplication::OnPauseChanged(bool pause) {
    LogUtil::LogFormat("[Application]Pause: {0}", pause);
    IsAppPause = pause;
    if (pause) {
        AppDispatcher::Instance().Dispatch(AppMsg::App_Pause_True, true);
    } else {
        // Resuming goes through MainThreadDispatcher, as regaining focus does, while pausing and
        // losing focus go through AppDispatcher.
        SendNextUpdate(MainThreadMsg::App_Pause_False, false);
    }
}

void NApplication::OnQuit() {
    LogUtil::Log("[Application]Quit");
    IsAppQuit = true;
    // Sent before CloseApp, while the modules and managers that may listen are still there.
    AppDispatcher::Instance().Dispatch(AppMsg::App_Quit);
    CloseApp();
}

void NApplication::OnFrame() {
    // The Home and Back keys are handled on Android alone; elsewhere a frame does nothing here.
    if (!PlatformUtil::IsAndroid) return;
    if (Input::KeyWentDown(Key::Home)) OnClickKeyCodeHome();
    if (Input::KeyWentDown(Key::Back)) OnClickKeyCodeEscape();
}

void NApplication::OnClickKeyCodeHome() {
    AppDispatcher::Instance().Dispatch(AppMsg::KeyCode_Home);
    LogUtil::Log("[Application]OnClickAppHome");
}

void NApplication::OnClickKeyCodeEscape() {
    AppDispatcher::Instance().Dispatch(AppMsg::KeyCode_Escape);
    LogUtil::Log("[Application]OnClickAppEscape");
}

}  // namespace tarvexo
