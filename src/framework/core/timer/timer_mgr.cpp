/*
 * Puts each kind of timer on a scene object of its own and keeps one timer of each kind as the
 * global one. The public calls set this up on demand, so they work in any order.
 */
#include "framework/core/timer/timer_mgr.h"

#include "framework/core/timer/heavy_timer.h"
#include "framework/core/timer/simple_timer.h"
#include "framework/core/timer/timer.h"

namespace tarvexo {

void TimerMgr::InitGlobalTimers() {
    if (simpleTimersRoot) return;
    simpleTimersRoot = SceneObject::Make("SimpleTimers", &Object());
    timersRoot = SceneObject::Make("Timers", &Object());
    heavyTimersRoot = SceneObject::Make("HeavyTimers", &Object());
    // The three roots must exist by now: the create calls run InitGlobalTimers again, which
    // returns at once because simpleTimersRoot is set.
    globalSimpleTimer_ = CreateSimpleTimer();
    globalTimer_ = CreateTimer();
    globalHeavyTimer_ = CreateHeavyTimer();
}

SimpleTimer& TimerMgr::GlobalSimpleTimer() {
    InitGlobalTimers();
    return *globalSimpleTimer_;
}

Timer& TimerMgr::GlobalTimer() {
    InitGlobalTimers();
    return *globalTimer_;
}

HeavyTimer& TimerMgr::GlobalHeavyTimer() {
    InitGlobalTimers();
    return *globalHeavyTimer_;
}

void TimerMgr::SetGlobalSimpleTimer(SimpleTimer& timer) {
    // Without this, the first set-up could come later and overwrite the timer given here.
    InitGlobalTimers();
    globalSimpleTimer_ = timer;
}

void TimerMgr::SetGlobalTimer(Timer& timer) {
    InitGlobalTimers();
    globalTimer_ = timer;
}

void TimerMgr::SetGlobalHeavyTimer(HeavyTimer& timer) {
    InitGlobalTimers();
    globalHeavyTimer_ = timer;
}

SimpleTimer& TimerMgr::CreateSimpleTimer() {
    InitGlobalTimers();
    return simpleTimersRoot->AddComponent<SimpleTimer>();
}

Timer& TimerMgr::CreateTimer() {
    InitGlobalTimers();
    return timersRoot->AddComponent<Timer>();
}

HeavyTimer& TimerMgr::CreateHeavyTimer() {
    InitGlobalTimers();
    return heavyTimersRoot->AddComponent<HeavyTimer>();
}

}  // namespace tarvexo
