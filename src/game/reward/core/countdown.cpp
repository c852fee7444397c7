/*
 * Works out the time left from the server's clock at each tick instead of counting ticks, so a
 * late tick causes no drift. Start and the one-second loop timer both lead to Run, which reports
 * the time and ends the countdown. Stop drops the timer, and a new Start begins with it.
 */
#include "game/reward/core/countdown.h"

#include <algorithm>
#include <utility>

#include "framework/core/timer/date_time_mgr.h"
#include "framework/core/timer/timer_util.h"
#include "runtime/io/text_format.h"

namespace tarvexo {
namespace {

// Hours are not wrapped into days: 93909 seconds give 26, 5 and 9.
std::string ClockText(std::string_view format, std::int64_t seconds, std::string_view separator) {
    return Format(format, seconds / Seconds::kPerHour, seconds % Seconds::kPerHour / Seconds::kPerMinute,
                  seconds % Seconds::kPerMinute, separator);
}

}  // namespace

void Countdown::Start(double end, Tick onTick, Action onEnd) {
    Stop();
    end_ = end;
    onTick_ = std::move(onTick);
    onEnd_ = std::move(onEnd);
    timer_ = TimerUtil::GlobalTimer().AddLoopTimer(1, {this, &Countdown::OnTimer});
    Run();
}

void Countdown::Stop() {
    // The handle is emptied first, so a second Stop does nothing.
    if (const TimerHandle timer = std::exchange(timer_, nullptr)) timer->Dispose();
}

void Countdown::OnTimer(TimerInfo& timer) {
    // A timer that was due in the frame of its disposal still fires.
    if (&timer == timer_.get()) Run();
}

void Countdown::Run() {
    const double left = end_ - static_cast<double>(Now());
    onTick_(static_cast<std::int64_t>(std::max(left, 0.0)));
    // Zero left is not yet the end: with an end of 100, the tick at 100 shows 0 and goes on, and
    // the one at 101 shows 0 again and finishes.
    if (left >= 0) return;
    // Comes before the callback, since a Stop after it would dispose of a timer that the callback
    // had started.
    Stop();
    // It may start this countdown again.
    const Action onEnd = onEnd_;
    onEnd();
}

std::int64_t Countdown::Now() {
    return DateTimeMgr::Instance().GetServerCurrTimestamp();
}

std::string Countdown::PlainText(std::int64_t seconds) {
    return ClockText("{0}{3}{1}{3}{2:00}", seconds, ":");
}

std::string Countdown::PaddedText(std::int64_t seconds, std::string_view separator) {
    return ClockText("{0:00}{3}{1:00}{3}{2:00}", seconds, separator);
}

}  // namespace tarvexo
