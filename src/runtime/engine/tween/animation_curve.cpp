/*
 * Keeps keys sorted by time as they are added, so evaluation can find the pair around a time by
 * binary search.
 */
#include "runtime/engine/tween/animation_curve.h"

#include <algorithm>

namespace tarvexo {

AnimationCurve::AnimationCurve(const std::vector<Key>& keys) {
    for (const Key& key : keys) AddKey(key);
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = endTime == startTime ? 0.0f : (endValue - startValue) / (endTime - startTime);
    return AnimationCurve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

// Goes in after keys of the same time, so of those the one added last holds from that time on.
void AnimationCurve::AddKey(const Key& key) {
    keys_.insert(std::ranges::upper_bound(keys_, key.time, {}, &Key::time), key);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;

    // Cubic Hermite interpolation.
    const Key& from = *(next - 1);
    // Above zero, because from.time <= time < next->time.
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // From (0, 0) to (2, 10) with slopes of 5, time 0.5 gives t = 0.25 and 1.5625 + 0.9375 = 2.5,
    // on the straight line.
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outSlope * rest - next->inSlope * t);
}

}  // namespace tarvexo
