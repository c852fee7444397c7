// Hands work to the main thread, where it runs at the start of a frame.
#pragma once

#include <functional>

#include "runtime/engine/lifetime/delegate.h"

namespace tarvexo {

struct MainThread {
    static bool IsCurrent();

    // Any thread. Runs in the next frame, in order of posting.
    static void Post(std::function<void()> work);
    // Main thread. Runs after that many seconds of wall-clock time (virtual under the driver), whatever the time
    // scale; never within the call.
    static void After(double seconds, Action action);

    // For the frame loop.
    static void RunDue();
    static void Reset();
};

}  // namespace tarvexo
