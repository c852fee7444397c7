// Lets a routine wait for work on a background thread: `co_await Wait::For(task);`. The work must not touch scene
// objects. What it throws is logged. Destroying this object waits for the work to return.
#pragma once

#include <atomic>
#include <functional>
#include <stop_token>
#include <thread>

#include "runtime/engine/scene/routine.h"

namespace tarvexo {

enum class ThreadPriority { Lowest, BelowNormal, Normal };

class WaitForThreadedTask final : public Waitable {
public:
    explicit WaitForThreadedTask(std::function<void()> taskFunc, ThreadPriority priority = ThreadPriority::Normal);
    // For work that can give up early when AbortThread asks it to.
    explicit WaitForThreadedTask(std::function<void(std::stop_token)> taskFunc,
                                 ThreadPriority priority = ThreadPriority::Normal);

    bool KeepWaiting() override { return isRunning; }
    // Ends the wait at once and asks the work to stop.
    void AbortThread();

private:
    std::atomic<bool> isRunning = true;
    std::jthread thread;  // last, so that it is joined before the flag goes
};

}  // namespace tarvexo
