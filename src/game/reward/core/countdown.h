// The clock behind a countdown on the server's time, and its texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/timer/timer.h"

namespace tarvexo {

struct Seconds {
    static constexpr int kPerMinute = 60;
    static constexpr int kPerHour = 60 * kPerMinute;
    static constexpr int kPerDay = 24 * kPerHour;
};

// Ticks at once and then every second, until it is stopped, started again or destroyed.
class Countdown final : public Tracked {
public:
    using Tick = Delegate<void(std::int64_t secondsLeft)>;

    // Once the time stamp `end` has passed it stops with a last tick of 0, then calls `onEnd`.
    void Start(double end, Tick onTick, Action onEnd = {});
    void Stop();

    static std::int64_t Now();
    static double DaysFromNow(int days) { return static_cast<double>(Now() + std::int64_t{days} * Seconds::kPerDay); }
    // "26:5:09"
    static std::string PlainText(std::int64_t seconds);
    // "26:05:09"
    static std::string PaddedText(std::int64_t seconds, std::string_view separator = ":");

private:
    void OnTimer(TimerInfo& timer);
    void Run();

    double end_ = 0;
    Tick onTick_;
    Action onEnd_;
    TimerHandle timer_;
};

}  // namespace tarvexo
