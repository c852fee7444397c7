/*
 * Holds calls until RunDue finds their time reached. Calls are shared pointers and are cancelled
 * by emptying their action, so a running call can add or cancel others without upsetting the pass;
 * the empty ones are erased at its end.
 */
#include "runtime/engine/call_queue.h"

#include <algorithm>

#include "runtime/engine/log.h"

namespace tarvexo {

void CallQueue::Add(Call call) {
    earliest_ = std::min(earliest_, call.due);
    calls_.push_back(std::make_shared<Call>(std::move(call)));
}

void CallQueue::Cancel(const Tracked* owner, const Action* action) {
    for (const auto& call : calls_) {
        if (call->owner == owner && (!action || call->action == *action)) call->action = {};
    }
}

bool CallQueue::Contains(const Tracked* owner, const Action& action) const {
    return std::ranges::any_of(
        calls_, [&](const auto& call) { return call->owner == owner && call->action && call->action == action; });
}

void CallQueue::RunDue(double now) {
    const double reached = now + kDeadlineSlack;
    // Cancel leaves earliest_ alone, so it may be too early, which costs one idle pass, but not
    // too late.
    if (reached < earliest_) return;

    std::vector<std::shared_ptr<Call>> due;
    std::ranges::copy_if(calls_, std::back_inserter(due), [&](const auto& call) { return call->due <= reached; });
    std::ranges::stable_sort(due, {}, &Call::due);
    for (const auto& call : due) {
        const Action action = call->action;
        if (call->interval > 0.0) {
            // Missed turns are dropped: due at 1.0 with interval 0.5, run at 3.2, it is next due
            // at 3.2, not 1.5.
            call->due = std::max(call->due + call->interval, now);
        } else {
            call->action = {};
        }
        RunGuarded(action);
    }

    std::erase_if(calls_, [](const auto& call) { return !call->action; });
    earliest_ = std::numeric_limits<double>::infinity();
    for (const auto& call : calls_) earliest_ = std::min(earliest_, call->due);
}

}  // namespace tarvexo
