/*
 * Turns pointer, wheel and programmed input into one clamped content offset. SetExtent sets the
 * allowed range; Drag moves the offset directly, while Wheel and an animated ScrollTo only set a
 * target. Advance carries the motion: during a press it measures the drag's speed, and after
 * Release it lets Coast spend that speed or spring to a goal.
 */
#include "runtime/engine/draw/scroller.h"

#include <algorithm>
#include <cmath>

namespace tarvexo {
namespace {

constexpr float kDragThreshold = 12;  // pixels
constexpr float kMaxOverpull = 140;
constexpr float kWheelStep = 110;
constexpr float kRestDistance = 0.5f;
constexpr float kRestSpeed = 12;  // pixels a second
constexpr float kMaxSpeed = 6000;
constexpr float kFriction = 3;  // rates of exponential decay, per second
constexpr float kEdgeFriction = 35;
constexpr float kSpring = 14;
constexpr float kSpeedSmoothing = 25;
constexpr float kIndicatorThickness = 6;
constexpr float kIndicatorMinLength = 40;

float Remaining(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

}  // namespace

void Scroller::SetExtent(Vec2 viewport, Vec2 content) {
    const Vec2 max(horizontal ? std::max(content.x - viewport.x, 0.0f) : 0,
                   vertical ? std::max(content.y - viewport.y, 0.0f) : 0);
    // An unchanged extent leaves the offset alone, so calling this every frame does not cut short
    // the spring back from an overpull.
    if (max == max_) return;
    max_ = max;
    if (!dragging_) offset_ = Clamped(offset_);
    if (target_) target_ = Clamped(*target_);
}

Vec2 Scroller::Clamped(Vec2 offset) const {
    return {std::clamp(offset.x, 0.0f, max_.x), std::clamp(offset.y, 0.0f, max_.y)};
}

void Scroller::ScrollTo(Vec2 offset, bool animated) {
    velocity_ = {0, 0};
    target_.reset();
    if (animated) {
        target_ = Clamped(offset);
        moving_ = true;
    } else {
        const Vec2 jump = Clamped(offset) - offset_;
        offset_ = Clamped(offset);
        // Shifting the drag's origin and the last sample by the same jump lets a drag under way
        // continue from the new place, without the jump counting as speed.
        pressOffset_ += jump;
        lastOffset_ += jump;
    }
}

void Scroller::Press(Vec2 point) {
    pressPoint_ = point;
    pressOffset_ = lastOffset_ = offset_;
    velocity_ = {0, 0};
    target_.reset();
}

bool Scroller::Drag(Vec2 point) {
    if (!pressPoint_) return false;
    const Vec2 travel = *pressPoint_ - point;
    // Once set, the flag holds until Release, even if the pointer comes back within the threshold.
    // An axis with no range cannot start a drag.
    for (int axis = 0; axis < 2; ++axis) dragging_ |= max_[axis] > 0 && std::abs(travel[axis]) > kDragThreshold;
    if (!dragging_) return false;

    moving_ = true;
    const Vec2 wanted = pressOffset_ + travel;
    const Vec2 inside = Clamped(wanted);
    for (int axis = 0; axis < 2; ++axis) {
        const float beyond = max_[axis] > 0 ? wanted[axis] - inside[axis] : 0;
        // Resistance grows with the pull and never quite reaches kMaxOverpull: 280 pixels beyond
        // the edge show as 140 * 280 / 560 = 70.
        offset_[axis] = inside[axis] + kMaxOverpull * beyond / (std::abs(beyond) + 2 * kMaxOverpull);
    }
    return true;
}

void Scroller::Release() {
    pressPoint_.reset();
    dragging_ = false;
}

bool Scroller::Wheel(float notches) {
    if (pressPoint_ || (max_.x <= 0 && max_.y <= 0)) return false;
    // Notches add up from the pending target, not from the offset still on its way: two quick
    // notches from 0 aim at 220.
    Vec2 target = target_.value_or(offset_);
    target[max_.y > 0 ? 1 : 0] -= notches * kWheelStep;
    ScrollTo(target, true);
    return true;
}

bool Scroller::Advance(float seconds) {
    if (!moving_ || seconds <= 0) return false;
    if (pressPoint_) {
        // An exponential blend keeps the smoothing independent of the frame rate. At 1/60 s about
        // 66% of the old speed stays, and a pointer held still lets it fade before release.
        const float kept = Remaining(kSpeedSmoothing, seconds);
        for (int axis = 0; axis < 2; ++axis) {
            const float speed = std::clamp((offset_[axis] - lastOffset_[axis]) / seconds, -kMaxSpeed, kMaxSpeed);
            velocity_[axis] = std::lerp(speed, velocity_[axis], kept);
        }
        lastOffset_ = offset_;
        return false;
    }
    // Both axes are moved before the results are combined, since a direct || would skip the second
    // one.
    const bool movesX = Coast(0, seconds);
    const bool movesY = Coast(1, seconds);
    moving_ = movesX || movesY;
    if (!moving_) target_.reset();
    return !moving_;
}

bool Scroller::Coast(int axis, float seconds) {
    float& offset = offset_[axis];
    float& velocity = velocity_[axis];
    offset = std::clamp(offset + velocity * seconds, -kMaxOverpull, max_[axis] + kMaxOverpull);
    // Without a target the goal is the nearest allowed offset. Inside the range that is the offset
    // itself, so the spring does nothing and only the mild friction applies.
    const float goal = target_.value_or(Clamped(offset_))[axis];
    velocity *= Remaining(offset == goal ? kFriction : kEdgeFriction, seconds);
    offset = goal + (offset - goal) * Remaining(kSpring, seconds);
    if (std::abs(velocity) > kRestSpeed || std::abs(offset - goal) > kRestDistance) return true;
    offset = goal;
    velocity = 0;
    return false;
}

void Scroller::PaintIndicator(Painter& painter, Rect viewport) const {
    static const Shape mark = Shape::Box(ThemeColor("violet/0.55"), Shape::kRound);
    const Vec2 view(viewport.width, viewport.height);
    for (int axis = 0; axis < 2; ++axis) {
        if (max_[axis] <= 0) continue;
        Vec2 size(kIndicatorThickness, kIndicatorThickness);
        // The length is the visible share of the content: a view of 400 with 400 more to scroll
        // gives 400 * 400 / 800 = 200.
        size[axis] = std::max(view[axis] * view[axis] / (view[axis] + max_[axis]), kIndicatorMinLength);
        Vec2 at = view - size;
        at[axis] *= std::clamp(offset_[axis] / max_[axis], 0.0f, 1.0f);
        painter.Draw(mark, {viewport.x + at.x, viewport.y + at.y, size.x, size.y});
    }
}

}  // namespace tarvexo
