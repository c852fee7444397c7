/*
 * The delayed call is a routine that waits once for each frame counted and then calls the
 * function.
 */
#include "framework/core/timer/coroutine_mgr.h"

#include <utility>

namespace tarvexo {
namespace {

// Both parameters are taken by value, since a reference could dangle once the routine is
// suspended.
Routine CallAfterFrames(int frames, Action func) {
    for (int passed = 0; passed < frames; ++passed) co_await Wait::NextFrame();
    func();
}

}  // namespace

RoutineHandle CoroutineMgr::WaitForFrames(int frames, Action func) {
    return StartRoutine(CallAfterFrames(frames, std::move(func)));
}

}  // namespace tarvexo
