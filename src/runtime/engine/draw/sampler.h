// Reading a bitmap between its pixels, for drawing it scaled, turned or partly: one sample at a time, or a row of
// the frame at a time where the bitmap is upright or turned, which gives the same pixels faster.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "runtime/engine/draw/bitmap.h"
#include "runtime/engine/draw/blend.h"
#include "runtime/engine/draw/painter.h"
#include "runtime/engine/draw/pixel.h"

namespace tarvexo {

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

    // Where nothing fades and all four neighbours exist.
    bool Inner(float u, float v) const {
        return !radial_ && u >= innerLow_.x && u < innerHigh_.x && v >= innerLow_.y && v < innerHigh_.y;
    }

    uint32_t At(float u, float v) const {
        if (Inner(u, v)) return Filtered(u - 0.5f, v - 0.5f, 1, bitmap_.width);
        float coverage = Clamp01(std::min(u - low_.x, high_.x - u) * sharpness_.x + 0.5f) *
                         Clamp01(std::min(v - low_.y, high_.y - v) * sharpness_.y + 0.5f);
        if (radial_) coverage *= SweptShare(u, v);
        if (coverage <= 0) return 0;
        u = std::clamp(u - 0.5f, 0.0f, size_.x - 1);
        v = std::clamp(v - 0.5f, 0.0f, size_.y - 1);
        const uint32_t value = Filtered(u, v, u < size_.x - 1 ? 1 : 0, v < size_.y - 1 ? bitmap_.width : 0);
        return (value & ~pixel::kAlpha) | static_cast<uint32_t>(static_cast<float>(value >> 24) * coverage) << 24;
    }

    // Where a sample falls along one axis, when that axis alone decides it: for a bitmap that is neither turned
    // nor skewed, each column's u depends on the column alone and each row's v on the row alone.
    struct Along {
        int pixel;
        uint32_t fraction;
        int next;  // 1 where there is a pixel after it
        float coverage;
        bool inner;
    };

    Along AlongAxis(int axis, float u) const {
        const float at = std::clamp(u - 0.5f, 0.0f, size_[axis] - 1);
        const auto fixed = static_cast<int>(at * 256);
        return {fixed >> 8, static_cast<uint32_t>(fixed & 0xFF), at < size_[axis] - 1 ? 1 : 0,
                Clamp01(std::min(u - low_[axis], high_[axis] - u) * sharpness_[axis] + 0.5f),
                u >= innerLow_[axis] && u < innerHigh_[axis]};
    }

    // As At gives, from what AlongAxis gave; not for a radial fill.
    uint32_t At(const Along& column, const Along& row) const {
        const uint32_t* at = bitmap_.Row(row.pixel) + column.pixel;
        const int right = column.next;
        const int below = row.next * bitmap_.width;
        if ((at[0] | at[right] | at[below] | at[below + right]) < pixel::kClear) return 0;
        const uint32_t value = pixel::Mix(pixel::Mix(at[0], at[right], column.fraction),
                                          pixel::Mix(at[below], at[below + right], column.fraction), row.fraction);
        if (column.inner && row.inner) return value;
        const float coverage = column.coverage * row.coverage;
        if (coverage <= 0) return 0;
        return (value & ~pixel::kAlpha) | static_cast<uint32_t>(static_cast<float>(value >> 24) * coverage) << 24;
    }

    bool Radial() const { return radial_; }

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

// Samples a bitmap that is neither turned nor skewed, a row at a time. Filtering mixes across and then down, so
// each row of the bitmap is mixed across once and serves the two rows of the frame that fall beside it.
class UprightRows {
public:
    UprightRows(const Sampler& sampler, const Bitmap& bitmap, std::vector<Sampler::Along> columns)
        : sampler_(sampler), bitmap_(bitmap), columns_(std::move(columns)) {
        for (int x = 0; x < static_cast<int>(columns_.size()); ++x) {
            const Sampler::Along& column = columns_[x];
            if (!column.inner) edges_.push_back(x);
            left_.push_back(column.pixel);
            right_.push_back(column.pixel + column.next);
            fractions_.push_back(column.fraction);
        }
        leftPixels_.resize(columns_.size());
        rightPixels_.resize(columns_.size());
        for (Across& line : lines_) {
            line.mixed.resize(columns_.size());
            line.any.resize(columns_.size());
        }
    }

    // Fills `row` from `begin` up to `end`, as Sampler::At gives.
    void Fill(uint32_t* row, const Sampler::Along& along, int begin, int end) {
        if (!along.inner) {
            for (int x = begin; x < end; ++x) row[x] = sampler_.At(columns_[x], along);
            return;
        }
        const Across& top = Line(along.pixel, begin, end, nullptr);
        const Across& bottom = Line(along.pixel + along.next, begin, end, &top);
        MixEach(row + begin, top.mixed.data() + begin, bottom.mixed.data() + begin, along.fraction, end - begin);
        for (int x = begin; x < end; ++x) {
            row[x] &= (top.any[x] | bottom.any[x]) < pixel::kClear ? 0 : ~0u;
        }
        for (const int x : edges_) {
            if (x >= begin && x < end) row[x] = sampler_.At(columns_[x], along);
        }
    }

private:
    // A row of the bitmap mixed across at each column's sample, and the four pixels' union, to tell clear ones.
    struct Across {
        int row = -1;
        int begin = 0, end = 0;
        std::vector<uint32_t> mixed, any;
    };

    const Across& Line(int row, int begin, int end, const Across* keep) {
        for (const Across& line : lines_) {
            if (line.row == row && line.begin == begin && line.end == end) return line;
        }
        Across& line = &lines_[0] == keep ? lines_[1] : lines_[0];
        line.row = row;
        line.begin = begin;
        line.end = end;
        // Gathered first, so that the mixing goes four at a time.
        const uint32_t* pixels = bitmap_.Row(row);
        for (int x = begin; x < end; ++x) {
            leftPixels_[x] = pixels[left_[x]];
            rightPixels_[x] = pixels[right_[x]];
        }
        MixEach(line.mixed.data() + begin, leftPixels_.data() + begin, rightPixels_.data() + begin,
                fractions_.data() + begin, end - begin);
        for (int x = begin; x < end; ++x) line.any[x] = leftPixels_[x] | rightPixels_[x];
        return line;
    }

    const Sampler& sampler_;
    const Bitmap& bitmap_;
    std::vector<Sampler::Along> columns_;
    std::vector<int> edges_;         // the columns that fade at the edge
    std::vector<int> left_, right_;  // the pixels that each column mixes
    std::vector<uint32_t> fractions_;
    std::vector<uint32_t> leftPixels_, rightPixels_;
    Across lines_[2];
};

// Samples a turned bitmap a row at a time, as Sampler::At gives. The four pixels round each sample are gathered
// first, so that the mixing goes four samples at a time.
class TurnedRows {
public:
    TurnedRows(const Sampler& sampler, const Bitmap& bitmap, int width) : sampler_(sampler), bitmap_(bitmap) {
        for (std::vector<uint32_t>* buffer :
             {&topLeft_, &topRight_, &bottomLeft_, &bottomRight_, &across_, &down_, &top_, &bottom_})
            buffer->resize(width);
    }

    // The sample at column x is `start + step * (first + x)`.
    void Fill(uint32_t* row, Vec2 start, Vec2 step, int first, int begin, int end) {
        const int below = bitmap_.width;
        edges_.clear();
        for (int x = begin; x < end; ++x) {
            const auto column = static_cast<float>(first + x);
            const float u = start.x + step.x * column;
            const float v = start.y + step.y * column;
            if (!sampler_.Inner(u, v)) {
                topLeft_[x] = topRight_[x] = bottomLeft_[x] = bottomRight_[x] = across_[x] = down_[x] = 0;
                edges_.push_back(x);
                continue;
            }
            const auto fixedX = static_cast<int>((u - 0.5f) * 256);
            const auto fixedY = static_cast<int>((v - 0.5f) * 256);
            const uint32_t* at = bitmap_.Row(fixedY >> 8) + (fixedX >> 8);
            topLeft_[x] = at[0];
            topRight_[x] = at[1];
            bottomLeft_[x] = at[below];
            bottomRight_[x] = at[below + 1];
            across_[x] = static_cast<uint32_t>(fixedX & 0xFF);
            down_[x] = static_cast<uint32_t>(fixedY & 0xFF);
        }
        const int count = end - begin;
        MixEach(top_.data() + begin, topLeft_.data() + begin, topRight_.data() + begin, across_.data() + begin, count);
        MixEach(bottom_.data() + begin, bottomLeft_.data() + begin, bottomRight_.data() + begin, across_.data() + begin,
                count);
        MixEach(row + begin, top_.data() + begin, bottom_.data() + begin, down_.data() + begin, count);
        for (int x = begin; x < end; ++x) {
            const uint32_t any = topLeft_[x] | topRight_[x] | bottomLeft_[x] | bottomRight_[x];
            row[x] &= any < pixel::kClear ? 0 : ~0u;
        }
        for (const int x : edges_) {
            const auto column = static_cast<float>(first + x);
            row[x] = sampler_.At(start.x + step.x * column, start.y + step.y * column);
        }
    }

private:
    const Sampler& sampler_;
    const Bitmap& bitmap_;
    std::vector<uint32_t> topLeft_, topRight_, bottomLeft_, bottomRight_, across_, down_, top_, bottom_;
    std::vector<int> edges_;
};

}  // namespace tarvexo
