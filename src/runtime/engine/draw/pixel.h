// Arithmetic on 0xAARRGGBB pixels, shared by the code that makes and blends them.
#pragma once

#include <cstdint>

#include "runtime/engine/math.h"

namespace tarvexo::pixel {

inline constexpr uint32_t kAlpha = 0xFF000000;
// Every pixel below this is fully clear, whatever its colour.
inline constexpr uint32_t kClear = 0x01000000;

inline uint32_t Pack(const Color& color) {
    const auto byte = [](float value) { return static_cast<uint32_t>(Clamp01(value) * 255 + 0.5f); };
    return byte(color.a) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

inline Color Unpack(uint32_t value) {
    const auto channel = [value](int shift) { return static_cast<float>(value >> shift & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), channel(24)};
}

inline uint32_t Greyed(uint32_t value) {
    const uint32_t light = ((value >> 16 & 0xFF) * 77 + (value >> 8 & 0xFF) * 150 + (value & 0xFF) * 29) >> 8;
    return (value & kAlpha) | light * 0x010101;
}

// All four channels, with a weight from 0 (all `from`) to 256 (all `to`).
inline uint32_t Mix(uint32_t from, uint32_t to, uint32_t weight) {
    constexpr uint32_t kEven = 0x00FF00FF;
    constexpr uint32_t kHalf = 0x00800080;
    const uint32_t rest = 256 - weight;
    const uint32_t redBlue = ((from & kEven) * rest + (to & kEven) * weight + kHalf) >> 8 & kEven;
    const uint32_t alphaGreen = ((from >> 8 & kEven) * rest + (to >> 8 & kEven) * weight + kHalf) & ~kEven;
    return redBlue | alphaGreen;
}

// `top`, covering that share of the pixel, laid over `under`. Where both are clear the result keeps the colour of
// `under`, so that filtering draws no dark fringe round an edge.
inline Color Over(const Color& under, const Color& top, float coverage) {
    const float share = top.a * coverage;
    if (share <= 0) return under;
    const float alpha = share + under.a * (1 - share);
    const float t = share / alpha;
    return {under.r + (top.r - under.r) * t, under.g + (top.g - under.g) * t, under.b + (top.b - under.b) * t, alpha};
}

}  // namespace tarvexo::pixel
