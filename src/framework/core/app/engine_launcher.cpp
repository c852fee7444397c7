/*
 * Boots the application from OnCreated in a fixed order: logging first, so that the later steps
 * can report, then the persistent objects and the application information, and last the game's
 * entry function.
 */
#include "framework/core/app/engine_launcher.h"

#include "framework/core/app/app_info.h"
#include "framework/core/app/engine_event_system.h"
#include "framework/core/debug/log_util.h"
#include "framework/core/debug/log_viewer.h"
#include "runtime/engine/time.h"
#include "runtime/io/json.h"

namespace tarvexo {
namespace {

// Stays empty unless CreateReporter ran, which IsShowLogsViewerReporter decides.
Handle<LogViewer> reporter;

}  // namespace

LogViewer* EngineLauncher::Reporter() {
    return reporter.Get();
}

void EngineLauncher::OnCreated() {
    LogUtil::EnableLog(LauncherConst::IsEnabledDebugLog, [](const Json& object) { return object.Dump(); });
    if (LauncherConst::IsShowLogsViewerReporter) CreateReporter();
    LogUtil::LogFormat("[EngineLauncher]Awake Time:{0}", Time::UnscaledNow());
    SingletonMonoSimple::OnCreated();
    Object().KeepAcrossScenes();
    PreApp::InitEngineEventSystem();
    StartLauncher();
}

void EngineLauncher::CreateReporter() {
    SceneObject& object = SceneObject::Make("Reporter", &Object());
    reporter = object.AddComponent<LogViewer>(LauncherConst::ShowLogsViewerReporterCount);
    // With debug logging off the viewer still exists, but on an inactive object.
    object.SetActive(LauncherConst::IsEnabledDebugLog);
    LogUtil::Log("[EngineLauncher]Init Reporter");
}

void EngineLauncher::StartLauncher() {
    ParseAppInfo();
    // Comes after the parsing, so the entry function can already read the application information.
    EnterAppMain();
}

void EngineLauncher::ParseAppInfo() {
    AppInfoParser::InitAppInfoConst();
    LogUtil::LogFormat("[EngineLauncher]ParseAppInfo Time:{0}", Time::UnscaledNow());
}

void EngineLauncher::EnterAppMain() {
    EnterAppMainFunc();
}

}  // namespace tarvexo
