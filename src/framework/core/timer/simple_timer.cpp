/*
 * Holds one waiting entry per callback and finds it by comparing delegates, so removing or
 * postponing takes an equal callback. OnFrame copies the due callbacks to triggers and runs them
 * from there, which leaves the waiting list free to change meanwhile.
 */
#include "framework/core/timer/simple_timer.h"

#include <algorithm>
#include <utility>

#include "framework/core/timer/timer.h"
#include "runtime/engine/time.h"

namespace tarvexo {

void SimpleTimer::AddTimer(float interval, Action func) {
    if (!func) return;
    if (interval <= 0) {
        func();
        return;
    }
    const double due = Timer::GetTriggerTime(interval);
    if (const auto waiting = std::ranges::find(mIntervalDic, func, &Entry::func); waiting != mIntervalDic.end()) {
        waiting->due = due;
    } else {
        mIntervalDic.push_back({std::move(func), due});
    }
}

void SimpleTimer::RemoveTimer(const Action& func) {
    std::erase_if(mIntervalDic, [&](const Entry& entry) { return entry.func == func; });
}

void SimpleTimer::ClearAll() {
    mIntervalDic.clear();
    triggers.clear();
}

void SimpleTimer::OnFrame() {
    triggers.clear();
    const double now = Time::PreciseNow();
    for (const Entry& entry : mIntervalDic) {
        if (entry.due <= now) triggers.push_back(entry.func);
    }
    for (std::size_t index = 0; index < triggers.size(); ++index) {
        const Action func = std::move(triggers[index]);
        // Must come before the call: a callback that adds itself again then gets a new entry,
        // which a later removal would delete.
        RemoveTimer(func);
        func();
    }
}

}  // namespace tarvexo
