// The two sets of timers: the global one, and the gameplay one, which can be cleared without touching the other.
#pragma once

#include "framework/core/timer/simple_timer.h"
#include "framework/core/timer/timer.h"

namespace tarvexo {

class HeavyTimer;

struct TimerUtil {
    static SimpleTimer& GlobalSimpleTimer();
    static Timer& GlobalTimer();
    static HeavyTimer& GlobalHeavyTimer();

    // Each is made on first use, and again after it was destroyed.
    static SimpleTimer& GamePlaySimpleTimer();
    static Timer& GamePlayTimer();
    static HeavyTimer& GamePlayHeavyTimer();
    static void SetGamePlaySimpleTimer(SimpleTimer& timer);
    static void SetGamePlayTimer(Timer& timer);
    static void SetGamePlayHeavyTimer(HeavyTimer& timer);
};

}  // namespace tarvexo
