/*
 * Keeps the time as one offset added to a base, which is the system clock or, on a virtual clock,
 * 0. Setting and skipping change only the offset, so the clock runs on by itself or through
 * Advance.
 */
#include "runtime/engine/calendar.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace tarvexo {
namespace {

constexpr std::int64_t kMicrosPerSecond = 1'000'000;
constexpr std::int64_t kMicrosPerMillisecond = 1'000;

// The time is this offset, plus the system's time unless the clock is virtual.
std::atomic<std::int64_t> offsetMicros = 0;
std::atomic<bool> followsFrames = false;

std::int64_t SystemMicros() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
}

std::int64_t BaseMicros() {
    return followsFrames ? 0 : SystemMicros();
}

}  // namespace

std::int64_t Calendar::UnixMilliseconds() {
    return (BaseMicros() + offsetMicros) / kMicrosPerMillisecond;
}
std::int64_t Calendar::UnixSeconds() {
    return (BaseMicros() + offsetMicros) / kMicrosPerSecond;
}
void Calendar::Set(std::int64_t unixSeconds) {
    // Taking off the base makes the sum come to the wanted time at this moment.
    offsetMicros = unixSeconds * kMicrosPerSecond - BaseMicros();
}
void Calendar::Skip(double seconds) {
    offsetMicros += std::llround(seconds * kMicrosPerSecond);
}

void Calendar::Advance(float seconds) {
    if (followsFrames) Skip(seconds);
}

void Calendar::Reset(bool isVirtual, std::optional<std::int64_t> unixSeconds) {
    // This comes before Set, which reads the base that it selects. A virtual clock starts at the
    // present system time and then stands still between frames.
    followsFrames = isVirtual;
    offsetMicros = isVirtual ? SystemMicros() : 0;
    if (unixSeconds) Set(*unixSeconds);
}

}  // namespace tarvexo
