// Random picks from the engine's one source of chance, rounding, angles and points along a line.
#pragma once

#include <utility>
#include <vector>

#include "runtime/engine/math.h"
#include "runtime/engine/random.h"

namespace tarvexo {

struct MathUtil {
    // An integer range excludes its end; a floating-point range includes it.
    static int RandomRange(int begin, int end) { return Random::Range(begin, end); }
    static float RandomRange(float begin, float end) { return Random::Range(begin, end); }
    static float RandomZeroOne() { return Random::Value(); }
    // -1 for a length of 0. Draws nothing when there is no choice.
    static int RandomIndex(int length) { return length <= 1 ? length - 1 : RandomRange(0, length); }
    // The probability is a fraction for the first and per cent for the second.
    static bool RandomPercent(float probability) { return RandomZeroOne() < probability; }
    static bool RandomPercent(int probability) { return RandomRange(0, 100) < probability; }

    // Throws for an empty array.
    template <class T>
    static T RandomArray(const std::vector<T>& array) {
        return array.at(static_cast<std::size_t>(RandomIndex(static_cast<int>(array.size()))));
    }

    // Weights are int or float. Gives the default key when no pair has any weight.
    template <class Key, class Weight>
    static Key RandomWeight(const std::vector<std::pair<Key, Weight>>& pairs) {
        Weight sum = 0;
        for (const auto& pair : pairs) sum += pair.second;
        const Weight draw = RandomRange(Weight(0), sum);
        Weight running = 0;
        for (const auto& [key, weight] : pairs) {
            running += weight;
            if (draw < running) return key;
        }
        return Key();
    }

    // Halves go to the even neighbour.
    static int RoundToInt(double value) { return tarvexo::RoundToInt(value); }
    // These two stop at the ends of the integer range.
    static int CeilToInt(double value);
    static int FloorToInt(double number);

    static float AngleToRadian(float angle) { return angle * kPi / 180.0f; }
    static float RadianToAngle(float radian) { return radian * 180.0f / kPi; }

    static Vec3 GetBetweenPercentPoint(Vec3 start, Vec3 end, float percent) { return Lerp(start, end, percent); }
    static Vec3 GetBetweenDistancePoint(Vec3 start, Vec3 end, float distance);
};

struct VectorUtil {
    static Vec2 GetSameXY(float value) { return {value, value}; }
    static Vec3 GetSameXY1(float value) { return {value, value, 1.0f}; }
    static Vec3 GetSameXYCustomZ(float value, float z) { return {value, value, z}; }
};

}  // namespace tarvexo
