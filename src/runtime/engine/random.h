// The game's one source of chance. The same seed gives the same draws on every machine. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace tarvexo {

// An independent generator, for looks (particles, shakes) that must not disturb the game's draws.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state_(seed) {}

    // In [0, 1).
    double Next();
    float Range(float min, float max) { return static_cast<float>(min + (max - min) * Next()); }

private:
    std::uint64_t state_;
};

struct Random {
    // Excludes `end`; gives `min` when the two are equal.
    static int Range(int min, int end);
    // Includes both ends.
    static float Range(float min, float max);
    static float Value() { return Range(0.0f, 1.0f); }
    // In [0, 1).
    static double NextDouble();

    template <class List>
    static void Shuffle(List& list) {
        for (int last = static_cast<int>(list.size()) - 1; last > 0; --last) {
            std::swap(list[last], list[Range(0, last + 1)]);
        }
    }

    static void Seed(std::uint64_t seed);
    // Takes every draw from `source`, which returns values in [0, 1]; empty goes back to the seeded generator.
    static void Replace(std::function<double()> source);
};

}  // namespace tarvexo
