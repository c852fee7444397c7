// Times the frames of a real-time run. While nothing on screen changes it lets frames come only a few times a second.
#pragma once

#include <chrono>

namespace tarvexo {

class FramePacer {
public:
    // The seconds since the previous frame began.
    float BeginFrame();
    // `isBusy`: this frame had input or changed the picture.
    double SecondsUntilNextFrame(bool isBusy, int targetFrameRate);
    // Whether input should cut the wait short.
    bool IsResting() const;

    static void Sleep(double seconds);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point frameStart_ = Clock::now();
    Clock::time_point lastBusy_ = frameStart_;
};

}  // namespace tarvexo
