// Where plain objects run routines. Component supplies StartRoutine; they all end with this manager.
#pragma once

#include "framework/core/app/singleton_mono.h"
#include "runtime/engine/lifetime/delegate.h"
#include "runtime/engine/scene/routine.h"

namespace tarvexo {

class CoroutineMgr final : public BaseMonoMgr<CoroutineMgr> {
public:
    void StopRoutine(const RoutineHandle& routine) { routine.Stop(); }
    void StopAllRoutine() { StopAllRoutines(); }

    // With 0 frames or fewer it calls at once.
    RoutineHandle WaitForFrames(int frames, Action func);
};

}  // namespace tarvexo
