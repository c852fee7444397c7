#include "runtime/engine/draw/compositor.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/engine/draw/pixel.h"

namespace tarvexo {
namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;

// From a byte to a weight of 0 to 256.
uint32_t WeightOf(uint32_t byte) {
    return byte + (byte >> 7);
}

uint32_t Multiplied(uint32_t value, uint32_t tint) {
    uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        result |= ((value >> shift & 0xFF) * WeightOf(tint >> shift & 0xFF) >> 8) << shift;
    }
    return result;
}

uint32_t SaturatedSum(uint32_t a, uint32_t b) {
    uint32_t result = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        result |= std::min((a >> shift & 0xFF) + (b >> shift & 0xFF), 0xFFu) << shift;
    }
    return result;
}

// The loops are free of branches so that the compiler can vectorise them.
void BlendRow(uint32_t* __restrict to, const uint32_t* __restrict from, int count, uint32_t tint, bool additive) {
    if (additive) {
        for (int x = 0; x < count; ++x) {
            const uint32_t value = Multiplied(from[x], tint);
            to[x] = SaturatedSum(to[x], pixel::Mix(0, value, WeightOf(value >> 24)));
        }
    } else if ((tint | pixel::kAlpha) == kWhite) {
        const uint32_t opacity = WeightOf(tint >> 24);
        for (int x = 0; x < count; ++x) to[x] = pixel::Mix(to[x], from[x], WeightOf(from[x] >> 24) * opacity >> 8);
    } else {
        for (int x = 0; x < count; ++x) {
            const uint32_t value = Multiplied(from[x], tint);
            to[x] = pixel::Mix(to[x], value, WeightOf(value >> 24));
        }
    }
}

// Reads a bitmap between its pixels, and fades out over one frame pixel at the edge of the part that is shown.
class Sampler {
public:
    Sampler(const Bitmap& bitmap, const Affine& toFrame, const PartialFill& fill)
        : bitmap_(bitmap),
          size_(bitmap.width, bitmap.height),
          high_(size_),
          radial_(fill.method == FillMethod::Radial),
          reverse_(fill.reverse),
          beyondHalf_(fill.amount > 0.5f),
          sweepEnd_(std::sin(2 * kPi * fill.amount), -std::cos(2 * kPi * fill.amount)) {
        const float area = std::abs(toFrame.a * toFrame.d - toFrame.b * toFrame.c);
        sharpness_ = {area / std::hypot(toFrame.c, toFrame.d), area / std::hypot(toFrame.a, toFrame.b)};
        if (fill.method == FillMethod::Horizontal) Crop(0, fill.amount, fill.reverse);
        if (fill.method == FillMethod::Vertical) Crop(1, fill.amount, !fill.reverse);
        innerLow_ = glm::max(low_ + 0.5f / sharpness_, Vec2(0.5f));
        innerHigh_ = glm::min(high_ - 0.5f / sharpness_, size_ - 0.51f);
    }

    uint32_t At(float u, float v) const {
        if (!radial_ && u >= innerLow_.x && u < innerHigh_.x && v >= innerLow_.y && v < innerHigh_.y) {
            return Filtered(u - 0.5f, v - 0.5f, 1, bitmap_.width);
        }
        float coverage = Clamp01(std::min(u - low_.x, high_.x - u) * sharpness_.x + 0.5f) *
                         Clamp01(std::min(v - low_.y, high_.y - v) * sharpness_.y + 0.5f);
        if (radial_) coverage *= SweptShare(u, v);
        if (coverage <= 0) return 0;
        u = std::clamp(u - 0.5f, 0.0f, size_.x - 1);
        v = std::clamp(v - 0.5f, 0.0f, size_.y - 1);
        const uint32_t value = Filtered(u, v, u < size_.x - 1 ? 1 : 0, v < size_.y - 1 ? bitmap_.width : 0);
        return (value & ~pixel::kAlpha) | static_cast<uint32_t>(static_cast<float>(value >> 24) * coverage) << 24;
    }

    // The columns, from `first` up to `width`, whose samples along a row may be anything but clear; the sample at
    // column x is `start + step * x`. Generous by a column at each end, which At finds clear.
    std::pair<int, int> Reach(Vec2 start, Vec2 step, int first, int width) const {
        float from = static_cast<float>(first);
        float to = static_cast<float>(first + width);
        for (int axis = 0; axis < 2; ++axis) {
            const float margin = 0.5f / sharpness_[axis];
            const float low = low_[axis] - margin - start[axis];
            const float high = high_[axis] + margin - start[axis];
            if (step[axis] == 0) {
                if (low >= 0 || high <= 0) return {0, 0};
                continue;
            }
            const float a = low / step[axis];
            const float b = high / step[axis];
            from = std::max(from, std::min(a, b) - 1);
            to = std::min(to, std::max(a, b) + 1);
        }
        if (!(from < to)) return {0, 0};
        return {static_cast<int>(std::floor(from)) - first, static_cast<int>(std::ceil(to)) - first};
    }

private:
    void Crop(int axis, float amount, bool fromFarSide) {
        if (fromFarSide) {
            low_[axis] = size_[axis] * (1 - amount);
        } else {
            high_[axis] = size_[axis] * amount;
        }
    }

    uint32_t Filtered(float x, float y, int toRight, int toBelow) const {
        const auto fixedX = static_cast<int>(x * 256);
        const auto fixedY = static_cast<int>(y * 256);
        const uint32_t* at = bitmap_.Row(fixedY >> 8) + (fixedX >> 8);
        if ((at[0] | at[toRight] | at[toBelow] | at[toBelow + toRight]) < pixel::kClear) return 0;
        const uint32_t across = fixedX & 0xFF;
        return pixel::Mix(pixel::Mix(at[0], at[toRight], across),
                          pixel::Mix(at[toBelow], at[toBelow + toRight], across), fixedY & 0xFF);
    }

    float SweptShare(float u, float v) const {
        const float x = (u - size_.x / 2) * sharpness_.x * (reverse_ ? -1.0f : 1.0f);
        const float y = (v - size_.y / 2) * sharpness_.y;
        const float afterStart = Clamp01(x + 0.5f);
        const float beforeEnd = Clamp01(x * sweepEnd_.y - y * sweepEnd_.x + 0.5f);
        return beyondHalf_ ? std::min(afterStart + beforeEnd, 1.0f) : std::max(afterStart + beforeEnd - 1, 0.0f);
    }

    const Bitmap& bitmap_;
    Vec2 size_;
    Vec2 low_{0, 0};
    Vec2 high_;
    Vec2 innerLow_, innerHigh_;  // within these nothing fades and all four neighbours exist
    Vec2 sharpness_;             // frame pixels to a bitmap pixel
    bool radial_, reverse_, beyondHalf_;
    Vec2 sweepEnd_;
};

}  // namespace

Compositor::Compositor(int width, int height)
    : frame_(width, height), surface_(SurfaceOver(frame_, SDL_PIXELFORMAT_XRGB8888)), row_(width) {}

void Compositor::Fill(const SDL_Rect& area, uint32_t color, bool additive) {
    if (color >= pixel::kAlpha && !additive) {
        SDL_FillRect(surface_.get(), &area, color);
        return;
    }
    std::fill_n(row_.data(), area.w, color);
    for (int y = area.y; y < area.y + area.h; ++y)
        BlendRow(frame_.Row(y) + area.x, row_.data(), area.w, kWhite, additive);
}

void Compositor::Copy(const SDL_Rect& area, const Raster& raster, SDL_Point corner, const DrawCommand& command) {
    const uint32_t tint = pixel::Pack(command.color);
    const bool plain = tint == kWhite && !command.additive;
    const SDL_Rect part{area.x - corner.x, area.y - corner.y, area.w, area.h};
    if (plain && !raster.opaque) {
        SDL_Rect target = area;
        SDL_BlitSurface(raster.surface.get(), &part, surface_.get(), &target);
        return;
    }
    for (int row = 0; row < area.h; ++row) {
        const uint32_t* from = raster.bitmap.Row(part.y + row) + part.x;
        uint32_t* to = frame_.Row(area.y + row) + area.x;
        if (plain) {
            std::copy_n(from, area.w, to);
        } else {
            BlendRow(to, from, area.w, tint, command.additive);
        }
    }
}

void Compositor::Sample(const SDL_Rect& area, const Bitmap& bitmap, const Affine& bitmapToFrame,
                        const DrawCommand& command) {
    const std::optional<Affine> inverse = bitmapToFrame.Inverse();
    if (!inverse) return;
    const Affine back = *inverse;
    const Sampler sampler(bitmap, bitmapToFrame, command.fill);
    const uint32_t tint = pixel::Pack(command.color);
    uint32_t* row = row_.data();
    for (int y = area.y; y < area.y + area.h; ++y) {
        const Vec2 start = back.Apply({0.5f, static_cast<float>(y) + 0.5f});
        // Blending a clear pixel changes nothing, and many are: the corners of a turned bitmap's bounds, and the
        // gaps in sparse art such as rays.
        const auto [begin, end] = sampler.Reach(start, {back.a, back.b}, area.x, area.w);
        for (int x = begin; x < end; ++x) {
            const auto column = static_cast<float>(area.x + x);
            row[x] = sampler.At(start.x + back.a * column, start.y + back.b * column);
        }
        uint32_t* to = frame_.Row(y) + area.x;
        for (int x = begin; x < end;) {
            while (x < end && row[x] < pixel::kClear) ++x;
            const int shown = x;
            while (x < end && row[x] >= pixel::kClear) ++x;
            if (x > shown) BlendRow(to + shown, row + shown, x - shown, tint, command.additive);
        }
    }
}

}  // namespace tarvexo
