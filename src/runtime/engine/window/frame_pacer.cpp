/*
 * Measures the time between frames and tells how long to wait for the next, slowing down after a
 * still spell. BeginFrame must come first in a frame, since the wait and the rest count from its
 * time stamp.
 */
#include "runtime/engine/window/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace tarvexo {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr int kStandardFrameRate = 60;
constexpr int kRestingFrameRate = 15;
constexpr Seconds kStillBeforeResting{1.5};

}  // namespace

float FramePacer::BeginFrame() {
    const Clock::time_point previous = std::exchange(frameStart_, Clock::now());
    return std::chrono::duration<float>(frameStart_ - previous).count();
}

double FramePacer::SecondsUntilNextFrame(bool isBusy, int targetFrameRate) {
    if (isBusy) lastBusy_ = frameStart_;
    int rate = targetFrameRate > 0 ? targetFrameRate : kStandardFrameRate;
    if (IsResting()) rate = std::min(rate, kRestingFrameRate);
    // Work already done is taken off: at 60 frames a second, 10 ms of it leaves about 6.7 ms, and
    // an overrun gives 0.
    return std::max(0.0, 1.0 / rate - Seconds(Clock::now() - frameStart_).count());
}

bool FramePacer::IsResting() const {
    return frameStart_ - lastBusy_ > kStillBeforeResting;
}

void FramePacer::Sleep(double seconds) {
    std::this_thread::sleep_for(Seconds(seconds));
}

}  // namespace tarvexo
