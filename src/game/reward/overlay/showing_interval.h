// Lets something show at most once in an interval of the device's clock. The first showing is always due, and so is
// one after the clock was turned back.
#pragma once

#include <cstdint>
#include <optional>

#include "runtime/engine/calendar.h"

namespace tarvexo {

class ShowingInterval {
public:
    // A showing stays due until it is spent; the next interval runs from the last test that found it due.
    bool GetNowTimeSpanSec(int intervalSeconds) {
        const std::int64_t now = Calendar::UnixMilliseconds();
        const std::int64_t elapsedSeconds = (now - last_time.value_or(now)) / 1000;
        if (elapsedSeconds < 0 || elapsedSeconds > intervalSeconds) isDue_ = true;
        if (isDue_) last_time = now;
        return isDue_;
    }
    void Spend() { isDue_ = !last_time; }
    void Restart() {
        last_time = Calendar::UnixMilliseconds();
        Spend();
    }

private:
    std::optional<std::int64_t> last_time;
    bool isDue_ = true;
};

}  // namespace tarvexo
