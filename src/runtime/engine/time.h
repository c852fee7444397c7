// The frame clock, in seconds. It moves only between frames, so everything in one frame sees the same time.
#pragma once

#include <cstdint>

namespace tarvexo {

struct Time {
    static constexpr float kFixedStep = 0.02f;
    // A stall counts as at most this much scaled time.
    static constexpr float kLongestFrame = 1.0f / 3.0f;

    // Scaled by the time scale.
    static float Now();
    static float Delta();
    static float SmoothDelta();

    static float UnscaledNow();
    static float UnscaledDelta();
    // Since the engine started. With a real clock this one also moves within a frame.
    static float RealNow();

    // For deadlines, which single precision would blur after some hours.
    static double PreciseNow();
    static double PreciseUnscaledNow();

    static float Scale();
    static void SetScale(float scale);
    static std::int64_t FrameCount();

    // For the frame loop.
    static void Advance(float seconds);
    static void Reset(bool isVirtual);
};

}  // namespace tarvexo
