// One-shot, counted and endless timers in scaled time. An entry fires at most once a frame, and its next interval
// counts from that frame. It ends by itself when its callback's owner is gone.
#pragma once

#include <memory>
#include <vector>

#include "runtime/engine/lifetime/delegate.h"
#include "runtime/engine/lifetime/payload.h"
#include "runtime/engine/scene/component.h"

namespace tarvexo {

class Timer;
class TimerInfo;

// May be kept after the entry, or its timer, is gone. Dropping it does not stop the entry.
using TimerHandle = std::shared_ptr<TimerInfo>;
using TimerCallback = Delegate<void(TimerInfo&)>;

class TimerInfo {
public:
    TimerInfo(int count, float seconds, TimerCallback callback, std::vector<Payload> arguments = {});

    // Activating starts a full new interval.
    void SetActive(bool active);
    // Removes the entry; if it was due in this very frame it still fires once.
    void Dispose();

    Handle<Timer> timer;
    int repeatCount;  // the firings left, already lowered when the callback runs; 0 or less at the start is endless
    float interval;
    TimerCallback onCallBack;
    std::vector<Payload> args;
    double time;  // when it is due
    bool isActive = true;
};

class Timer final : public Component {
public:
    static constexpr int INFINITE_LOOP = -1;

    // With an interval of 0 or less each of these calls once, at once, and keeps nothing.
    TimerHandle AddTimer(float interval, TimerCallback onCallBack, std::vector<Payload> args = {});
    TimerHandle AddRepeatTimer(int repeatCount, float interval, TimerCallback onCallBack,
                               std::vector<Payload> args = {});
    TimerHandle AddLoopTimer(float interval, TimerCallback onCallBack, std::vector<Payload> args = {});
    void AddTimer(const TimerHandle& timerInfo);

    // An empty handle is ignored.
    void RemoveTimer(const TimerHandle& timerInfo) { RemoveTimer(timerInfo.get()); }
    void RemoveTimer(const TimerInfo* timerInfo);
    // From inside a callback, it also ends this frame's pass.
    void ClearAll();

    static double GetTriggerTime(float interval);

    void OnFrame() override;

private:
    void Fire(TimerInfo& entry);

    std::vector<TimerHandle> timerInfos;
    std::vector<TimerHandle> timerInfoTriggers;
};

}  // namespace tarvexo
