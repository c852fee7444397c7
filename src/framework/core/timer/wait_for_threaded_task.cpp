/*
 * Runs work on its own thread and clears isRunning when it ends, which is the flag KeepWaiting
 * reports.
 */
#include "framework/core/timer/wait_for_threaded_task.h"

#include <sys/resource.h>
#include <unistd.h>

#include <utility>

#include "runtime/engine/log.h"

namespace tarvexo {
namespace {

// A process may lower a thread's priority but not raise it. Failing to is harmless.
void LowerOwnPriority(ThreadPriority priority) {
    constexpr int kLowestNiceness = 19;
    constexpr int kBelowNormalNiceness = 10;
    if (priority == ThreadPriority::Normal) return;
    // On Linux a thread id here changes that one thread, so this must run on the worker itself.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()),
                priority == ThreadPriority::Lowest ? kLowestNiceness : kBelowNormalNiceness);
}

}  // namespace

// The token is dropped, so AbortThread can't cut this kind of work short.
WaitForThreadedTask::WaitForThreadedTask(std::function<void()> taskFunc, ThreadPriority priority)
    : WaitForThreadedTask([taskFunc = std::move(taskFunc)](std::stop_token) { taskFunc(); }, priority) {}

// isRunning is declared before thread, so it is already true when the worker starts.
WaitForThreadedTask::WaitForThreadedTask(std::function<void(std::stop_token)> taskFunc, ThreadPriority priority)
    : thread([this, taskFunc = std::move(taskFunc), priority](std::stop_token stop) {
          LowerOwnPriority(priority);
          RunGuarded([&] { taskFunc(stop); });
          isRunning = false;
      }) {}

void WaitForThreadedTask::AbortThread() {
    isRunning = false;
    thread.request_stop();
}

}  // namespace tarvexo
