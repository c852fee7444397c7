// The base of the game's application component. It turns the engine's focus, pause, quit and key events into
// messages, and closes or restarts everything that the game started. A subclass overrides Init and Enable and calls
// the base first.
#pragma once

#include <cstdint>

#include "runtime/engine/scene/component.h"

namespace tarvexo {

class NApplication : public Component {
public:
    // Once per process.
    virtual void Init();
    // At the start and after every restart.
    virtual void Enable();
    // Takes three frames: the game's objects go, then the modules and managers, then Enable runs again.
    virtual void Restart();
    virtual void Quit();
    virtual void OnClickKeyCodeHome();
    virtual void OnClickKeyCodeEscape();

    // Losing focus and pausing are announced at once; regaining and resuming through MainThreadDispatcher.
    void OnFocusChanged(bool focus) override;
    void OnPauseChanged(bool pause) override;
    void OnQuit() override;
    void OnFrame() override;

    static inline bool IsAppQuit = false;
    bool IsRestart = false;
    bool IsAppFocus = false;
    bool IsAppPause = false;
    // Server time, in seconds; set before App_Focus_False is sent.
    std::int64_t LastFocusFlaseTime = 0;

private:
    void CreateEnvironment();
    Routine RestartRoutine();
    static void CloseApp();
    static void ClearAllObjects();
    static bool IsCanDestroyObj(SceneObject& object);

    RoutineHandle restart_;
};

}  // namespace tarvexo
