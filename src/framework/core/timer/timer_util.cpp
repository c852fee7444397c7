/*
 * Hands out references to two families of timers. The global ones come straight from TimerMgr,
 * while the gameplay ones sit in one handle per timer type, which GamePlay fills on demand and the
 * setters replace.
 */
#include "framework/core/timer/timer_util.h"

#include "framework/core/timer/heavy_timer.h"
#include "framework/core/timer/timer_mgr.h"

namespace tarvexo {
namespace {

template <class Kind>
Handle<Kind> gamePlayTimer;

template <class Kind>
Kind& GamePlay(Kind& (TimerMgr::*create)()) {
    Handle<Kind>& timer = gamePlayTimer<Kind>;
    // A handle tests false before its first use and after its timer was destroyed, so the creator
    // passed in runs again. References from earlier calls don't follow to the new timer.
    if (!timer) timer = (TimerMgr::Instance().*create)();
    return *timer;
}

}  // namespace

SimpleTimer& TimerUtil::GlobalSimpleTimer() {
    return TimerMgr::Instance().GlobalSimpleTimer();
}

Timer& TimerUtil::GlobalTimer() {
    return TimerMgr::Instance().GlobalTimer();
}

HeavyTimer& TimerUtil::GlobalHeavyTimer() {
    return TimerMgr::Instance().GlobalHeavyTimer();
}

SimpleTimer& TimerUtil::GamePlaySimpleTimer() {
    return GamePlay(&TimerMgr::CreateSimpleTimer);
}

Timer& TimerUtil::GamePlayTimer() {
    return GamePlay(&TimerMgr::CreateTimer);
}

HeavyTimer& TimerUtil::GamePlayHeavyTimer() {
    return GamePlay(&TimerMgr::CreateHeavyTimer);
}

void TimerUtil::SetGamePlaySimpleTimer(SimpleTimer& timer) {
    gamePlayTimer<SimpleTimer> = timer;
}

void TimerUtil::SetGamePlayTimer(Timer& timer) {
    gamePlayTimer<Timer> = timer;
}

void TimerUtil::SetGamePlayHeavyTimer(HeavyTimer& timer) {
    gamePlayTimer<HeavyTimer> = timer;
}

}  // namespace tarvexo
