// Hosts the timers. They end, without firing, when this manager's object goes at the close or a restart.
#pragma once

#include "framework/core/app/singleton_mono.h"

namespace tarvexo {

class HeavyTimer;
class SimpleTimer;
class Timer;

class TimerMgr final : public BaseMonoMgr<TimerMgr> {
public:
    void Init() override { InitGlobalTimers(); }
    // Does nothing the second time; the operations below run it when they come before Init.
    void InitGlobalTimers();

    SimpleTimer& GlobalSimpleTimer();
    Timer& GlobalTimer();
    HeavyTimer& GlobalHeavyTimer();
    // The timer that is replaced keeps its entries and goes on running.
    void SetGlobalSimpleTimer(SimpleTimer& timer);
    void SetGlobalTimer(Timer& timer);
    void SetGlobalHeavyTimer(HeavyTimer& timer);

    SimpleTimer& CreateSimpleTimer();
    Timer& CreateTimer();
    HeavyTimer& CreateHeavyTimer();

private:
    Handle<SceneObject> simpleTimersRoot;
    Handle<SceneObject> timersRoot;
    Handle<SceneObject> heavyTimersRoot;
    Handle<SimpleTimer> globalSimpleTimer_;
    Handle<Timer> globalTimer_;
    Handle<HeavyTimer> globalHeavyTimer_;
};

}  // namespace tarvexo
