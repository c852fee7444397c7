/*
 * Schedules shared entries: the add calls build a TimerInfo and list it, and OnFrame picks out
 * those that are active and due and hands them to Fire. Fire settles an entry's future before it
 * runs the callback. An entry knows its timer only once it has been added, which is why Dispose
 * does nothing before that.
 */
#include "framework/core/timer/timer.h"

#include <algorithm>
#include <utility>

#include "runtime/engine/time.h"

namespace tarvexo {

// The first interval counts from construction, not from the moment the entry is added to a timer.
TimerInfo::TimerInfo(int count, float seconds, TimerCallback callback, std::vector<Payload> arguments)
    : repeatCount(count),
      interval(seconds),
      onCallBack(std::move(callback)),
      args(std::move(arguments)),
      time(Timer::GetTriggerTime(seconds)) {}

void TimerInfo::SetActive(bool active) {
    if (isActive == active) return;
    isActive = active;
    if (active) time = Timer::GetTriggerTime(interval);
}

void TimerInfo::Dispose() {
    if (timer) timer->RemoveTimer(this);
}

TimerHandle Timer::AddTimer(float interval, TimerCallback onCallBack, std::vector<Payload> args) {
    return AddRepeatTimer(1, interval, std::move(onCallBack), std::move(args));
}

TimerHandle Timer::AddLoopTimer(float interval, TimerCallback onCallBack, std::vector<Payload> args) {
    return AddRepeatTimer(INFINITE_LOOP, interval, std::move(onCallBack), std::move(args));
}

TimerHandle Timer::AddRepeatTimer(int repeatCount, float interval, TimerCallback onCallBack,
                                  std::vector<Payload> args) {
    auto entry = std::make_shared<TimerInfo>(repeatCount, interval, std::move(onCallBack), std::move(args));
    AddTimer(entry);
    return entry;
}

void Timer::AddTimer(const TimerHandle& timerInfo) {
    if (!timerInfo) return;
    timerInfo->timer = this;
    if (timerInfo->interval <= 0) {
        timerInfo->onCallBack(*timerInfo);
    } else {
        timerInfos.push_back(timerInfo);
    }
}

void Timer::RemoveTimer(const TimerInfo* timerInfo) {
    const auto first =
        std::ranges::find_if(timerInfos, [&](const TimerHandle& entry) { return entry.get() == timerInfo; });
    if (first != timerInfos.end()) timerInfos.erase(first);
}

void Timer::ClearAll() {
    timerInfos.clear();
    timerInfoTriggers.clear();
}

double Timer::GetTriggerTime(float interval) {
    return Time::PreciseNow() + interval;
}

void Timer::OnFrame() {
    // Entries whose callback has become empty are dropped first, so none of them is collected
    // below.
    std::erase_if(timerInfos, [](const TimerHandle& entry) { return !entry->onCallBack; });
    timerInfoTriggers.clear();
    const double now = Time::PreciseNow();
    for (const TimerHandle& entry : timerInfos) {
        if (entry->isActive && entry->time <= now) timerInfoTriggers.push_back(entry);
    }
    // Goes by index because a callback may call ClearAll, which empties this list and so ends the
    // loop. The local handle keeps the entry alive during its callback.
    for (std::size_t index = 0; index < timerInfoTriggers.size(); ++index) {
        const TimerHandle entry = std::move(timerInfoTriggers[index]);
        Fire(*entry);
    }
}

void Timer::Fire(TimerInfo& entry) {
    // A count of 3 goes to 2, 1 and 0, firing each time and leaving the list at 0. A starting
    // count of 0 becomes -1, which is INFINITE_LOOP.
    if (entry.repeatCount != INFINITE_LOOP && --entry.repeatCount == 0) {
        RemoveTimer(&entry);
    } else {
        // Counts from now, not from the missed due time: with an interval of 1, due at 5 and fired
        // at 5.3, it is next due at 6.3.
        entry.time = GetTriggerTime(entry.interval);
    }
    entry.onCallBack(entry);
}

}  // namespace tarvexo
