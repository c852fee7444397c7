// A smooth curve through keys, each with a slope on either side. Before the first key and after the last it is flat.
#pragma once

#include <vector>

namespace tarvexo {

class AnimationCurve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inSlope = 0.0f;
        float outSlope = 0.0f;
    };

    AnimationCurve() = default;
    explicit AnimationCurve(const std::vector<Key>& keys);
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);

    void AddKey(const Key& key);
    // In order of time.
    const std::vector<Key>& Keys() const { return keys_; }
    // 0 without keys.
    float Evaluate(float time) const;

private:
    std::vector<Key> keys_;
};

}  // namespace tarvexo
