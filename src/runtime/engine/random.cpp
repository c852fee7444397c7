#include "runtime/engine/random.h"

#include <algorithm>
#include <cstdlib>

#include "runtime/engine/process_wide.h"

namespace tarvexo {
namespace {

// Floats are drawn from this many steps plus one, so that both ends can come up.
constexpr std::int64_t kFloatSteps = 1 << 24;

struct RandomState {
    RandomStream stream;
    std::function<double()> replacement;
};

// In [0, count), also when a replaced source gives 1.
std::int64_t DrawBelow(std::int64_t count) {
    return std::min(static_cast<std::int64_t>(Random::NextDouble() * static_cast<double>(count)), count - 1);
}

}  // namespace

// SplitMix64: the standard library's distributions differ between implementations.
double RandomStream::Next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15ULL;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9ULL;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBULL;
    return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

int Random::Range(int min, int end) {
    if (min == end) return min;
    const std::int64_t draw = DrawBelow(std::abs(std::int64_t{end} - min));
    return static_cast<int>(min < end ? min + draw : min - draw);
}

float Random::Range(float min, float max) {
    const double fraction = static_cast<double>(DrawBelow(kFloatSteps + 1)) / kFloatSteps;
    return static_cast<float>(min + (double{max} - min) * fraction);
}

double Random::NextDouble() {
    auto& state = ProcessWide<RandomState>();
    return state.replacement ? state.replacement() : state.stream.Next();
}

void Random::Seed(std::uint64_t seed) {
    ProcessWide<RandomState>().stream = RandomStream(seed);
}
void Random::Replace(std::function<double()> source) {
    ProcessWide<RandomState>().replacement = std::move(source);
}

}  // namespace tarvexo
