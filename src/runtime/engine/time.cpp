/*
 * Holds one set of clock values that Advance steps and the getters read back. It keeps two kinds
 * of time: raw, and capped then scaled. Reset starts both again from zero and also puts the scale
 * back to 1.
 */
#include "runtime/engine/time.h"

#include <algorithm>
#include <chrono>

namespace tarvexo {
namespace {

using SteadyClock = std::chrono::steady_clock;
constexpr float kSmoothing = 0.2f;

struct FrameClock {
    double now = 0.0;
    double unscaledNow = 0.0;
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    float smoothDelta = 1.0f / 60.0f;
    float scale = 1.0f;
    std::int64_t frameCount = 0;
    bool isVirtual = true;
    SteadyClock::time_point start;
};

constinit FrameClock frameClock;

}  // namespace

float Time::Now() {
    return static_cast<float>(frameClock.now);
}
float Time::Delta() {
    return frameClock.delta;
}
float Time::SmoothDelta() {
    return frameClock.smoothDelta;
}
float Time::UnscaledNow() {
    return static_cast<float>(frameClock.unscaledNow);
}
float Time::UnscaledDelta() {
    return frameClock.unscaledDelta;
}
double Time::PreciseNow() {
    return frameClock.now;
}
double Time::PreciseUnscaledNow() {
    return frameClock.unscaledNow;
}
float Time::Scale() {
    return frameClock.scale;
}
void Time::SetScale(float scale) {
    frameClock.scale = std::max(0.0f, scale);
}
std::int64_t Time::FrameCount() {
    return frameClock.frameCount;
}

// With a virtual clock this follows the frames, so it does not depend on how fast the machine
// runs.
float Time::RealNow() {
    if (frameClock.isVirtual) return UnscaledNow();
    return std::chrono::duration<float>(SteadyClock::now() - frameClock.start).count();
}

// The cap comes before the scale: a stall of 1 s at scale 0.5 adds 1 s of unscaled time but only
// 1/3 * 0.5 = 0.167 s of scaled time.
void Time::Advance(float seconds) {
    frameClock.unscaledDelta = seconds;
    frameClock.unscaledNow += seconds;
    frameClock.delta = std::min(seconds, kLongestFrame) * frameClock.scale;
    frameClock.now += frameClock.delta;
    // Moves a fifth of the way to the new delta, so one odd frame shows only faintly.
    frameClock.smoothDelta += (frameClock.delta - frameClock.smoothDelta) * kSmoothing;
    ++frameClock.frameCount;
}

void Time::Reset(bool isVirtual) {
    frameClock = {.isVirtual = isVirtual, .start = SteadyClock::now()};
}

}  // namespace tarvexo
