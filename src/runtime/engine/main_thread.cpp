/*
 * Keeps two kinds of work for the main thread: posted functions, guarded by a mutex, and delayed
 * actions, which have no lock here. RunDue runs the posted ones first, then the delayed ones that
 * are due.
 */
#include "runtime/engine/main_thread.h"

#include <mutex>
#include <thread>
#include <vector>

#include "runtime/engine/call_queue.h"
#include "runtime/engine/log.h"
#include "runtime/engine/process_wide.h"
#include "runtime/engine/time.h"

namespace tarvexo {
namespace {

// Set during static initialisation, so the main thread is whichever thread performs that.
const std::thread::id kMainThreadId = std::this_thread::get_id();

struct Mailbox {
    std::mutex mutex;
    std::vector<std::function<void()>> posted;
    CallQueue delayed;

    std::vector<std::function<void()>> TakePosted() {
        const std::lock_guard lock(mutex);
        return std::move(posted);
    }
};

}  // namespace

bool MainThread::IsCurrent() {
    return std::this_thread::get_id() == kMainThreadId;
}

void MainThread::Post(std::function<void()> work) {
    auto& mailbox = ProcessWide<Mailbox>();
    const std::lock_guard lock(mailbox.mutex);
    mailbox.posted.push_back(std::move(work));
}

void MainThread::After(double seconds, Action action) {
    ProcessWide<Mailbox>().delayed.Add({std::move(action), Time::PreciseUnscaledNow() + seconds});
}

void MainThread::RunDue() {
    auto& mailbox = ProcessWide<Mailbox>();
    // The batch is taken before any of it runs, with the lock released, so work that posts again
    // lands in the next RunDue.
    for (const auto& work : mailbox.TakePosted()) RunGuarded(work);
    mailbox.delayed.RunDue(Time::PreciseUnscaledNow());
}

void MainThread::Reset() {
    auto& mailbox = ProcessWide<Mailbox>();
    mailbox.TakePosted();
    mailbox.delayed = {};
}

}  // namespace tarvexo
