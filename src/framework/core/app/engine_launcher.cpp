#include "framework/core/app/engine_launcher.h"

#include "framework/core/app/app_info.h"
#include "framework/core/app/engine_event_system.h"
#include "framework/core/debug/log_util.h"
#include "runtime/engine/time.h"
#include "runtime/io/json.h"

namespace tarvexo {

void EngineLauncher::OnCreated() {
    LogUtil::EnableLog(LauncherConst::IsEnabledDebugLog, [](const Json& object) { return object.Dump(); });
    LogUtil::LogFormat("[EngineLauncher]Awake Time:{0}", Time::UnscaledNow());
    SingletonMonoSimple::OnCreated();
    Object().KeepAcrossScenes();
    PreApp::InitEngineEventSystem();
    StartLauncher();
}

void EngineLauncher::StartLauncher() {
    ParseAppInfo();
    EnterAppMain();
}

void EngineLauncher::ParseAppInfo() {
    AppInfoParser::InitAppInfoConst();
    LogUtil::LogFormat("[EngineLauncher]ParseAppInfo Time:{0}", Time::UnscaledNow());
}

void EngineLauncher::EnterAppMain() { EnterAppMainFunc(); }

}  // namespace tarvexo
