// The boot components. Adding an EngineLauncher runs the whole start inside that call: logging, the event system, the
// application information, then the game's entry function.
#pragma once

#include <utility>

#include "framework/core/app/singleton_mono.h"
#include "runtime/engine/lifetime/delegate.h"

namespace tarvexo {

class LogViewer;

struct LauncherConst {
    static constexpr bool IsEnabledDebugLog = true;
    static constexpr bool IsShowLogsViewerReporter = true;
    // How many circles open the log viewer.
    static constexpr int ShowLogsViewerReporterCount = 10;
};

class EngineLauncher final : public SingletonMonoSimple<EngineLauncher> {
public:
    // The game stores its entry function here before it adds the component.
    static inline Action EnterAppMainFunc;
    static void SetEnterAppMainFunc(Action func) { EnterAppMainFunc = std::move(func); }

    // The on-screen log viewer; null when there is none.
    static LogViewer* Reporter();

    void OnCreated() override;

    void StartLauncher();
    void StartLauncherProcess() { StartLauncher(); }
    void ParseAppInfo();
    void EnterAppMain();

private:
    void CreateReporter();
};

// Marks the framework's own root object.
class NorvelFrame final : public SingletonMonoSimple<NorvelFrame> {};

struct VardoUtil {
    static void SetDontDestroyOnLoad(SceneObject& object) { object.KeepAcrossScenes(); }
    static void SetDontDestroyOnLoad(Component& component) { component.Object().KeepAcrossScenes(); }
};

}  // namespace tarvexo
