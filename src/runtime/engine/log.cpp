/*
 * Turns a message into an entry, echoes it to standard error, then calls the listeners on the
 * writing thread. The listener list and the terminate hook sit in one process-wide state behind a
 * mutex, which is released before a listener or the hook runs. The list holds weak pointers, so
 * dropping a subscription is what ends it.
 */
#include "runtime/engine/log.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <vector>

#include "runtime/engine/lifetime/payload.h"
#include "runtime/engine/process_wide.h"
#include "runtime/engine/stack_trace.h"

namespace tarvexo {
namespace {

// A listener that answers every entry with another would otherwise never return.
constexpr int kDeepestReentry = 8;
// Indexed by the numeric value of LogType, so the order must match that enum.
constexpr std::array<std::string_view, 5> kTypeNames{"error", "assert", "warning", "info", "exception"};

struct LogState {
    std::mutex mutex;
    std::vector<std::weak_ptr<const Log::Listener>> listeners;
    Log::Listener unhandledHook;
    std::atomic<Log::Echo> echo = Log::Echo::Everything;
};

LogState& State() {
    return ProcessWide<LogState>();
}

std::string DescribeCurrentException() {
    try {
        // Rethrows the exception being handled to find its type; with none in flight this would
        // end the process. The typeid below sees the dynamic type, so a std::runtime_error("x")
        // reads "runtime_error: x".
        throw;
    } catch (const std::exception& error) {
        return TypeName(typeid(error)) + ": " + error.what();
    } catch (...) {
        return "an exception of unknown type";
    }
}

void EchoEntry(const LogEntry& entry) {
    const Log::Echo echo = State().echo;
    // Ordinary play logs warnings too, so they do not count as problems.
    if (echo == Log::Echo::Nothing || (echo == Log::Echo::Problems && !entry.IsFailure())) return;
    const std::string line =
        "[" + std::string(kTypeNames.at(static_cast<int>(entry.type))) + "] " + entry.message + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

std::vector<Log::Subscription> CurrentListeners() {
    const std::lock_guard lock(State().mutex);
    std::vector<Log::Subscription> listeners;
    for (const auto& each : State().listeners) {
        // The locked share keeps a listener alive through this delivery even if its owner drops
        // the subscription meanwhile.
        if (auto listener = each.lock()) listeners.push_back(std::move(listener));
    }
    return listeners;
}

void Deliver(const Log::Listener& listener, const LogEntry& entry) {
    try {
        listener(entry);
    } catch (...) {
        // Only echoed, not written as a new entry, so a listener that always throws cannot set off
        // another round of itself.
        EchoEntry({LogType::Exception, "in a log listener: " + DescribeCurrentException(), {}});
    }
}

[[noreturn]] void OnTerminate() {
    const LogEntry entry{LogType::Exception, std::current_exception() ? DescribeCurrentException() : "terminated",
                         CurrentStackTrace()};
    EchoEntry(entry);
    std::unique_lock lock(State().mutex);
    const Log::Listener hook = State().unhandledHook;
    // The hook runs unlocked because it may log, and Write takes this same mutex.
    lock.unlock();
    if (hook) Deliver(hook, entry);
    std::abort();
}

}  // namespace

void Log::Write(LogType type, std::string_view message) {
    LogEntry entry{type, std::string(message), {}};
    if (entry.IsFailure()) entry.stackTrace = CurrentStackTrace();
    EchoEntry(entry);

    thread_local int depth = 0;
    // Counted per thread and tested after the echo: nested writes at depths 0 to 7 reach the
    // listeners, while one at depth 8 is still echoed but goes no further.
    if (depth >= kDeepestReentry) return;
    ++depth;
    for (const Subscription& listener : CurrentListeners()) Deliver(*listener, entry);
    --depth;
}

void Log::CurrentException() {
    Write(LogType::Exception, DescribeCurrentException());
}

Log::Subscription Log::Listen(Listener listener) {
    auto subscription = std::make_shared<const Listener>(std::move(listener));
    const std::lock_guard lock(State().mutex);
    // Dropped subscriptions leave expired entries behind; they are swept out here, when the next
    // listener is added.
    std::erase_if(State().listeners, [](const auto& each) { return each.expired(); });
    State().listeners.push_back(subscription);
    return subscription;
}

void Log::SetUnhandledExceptionHook(Listener hook) {
    const std::lock_guard lock(State().mutex);
    State().unhandledHook = std::move(hook);
    std::set_terminate(&OnTerminate);
}

void Log::SetEcho(Echo echo) {
    State().echo = echo;
}

}  // namespace tarvexo
