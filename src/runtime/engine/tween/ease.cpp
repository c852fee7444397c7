/*
 * Only the "in" curve of each family is written out; "out" and "inout" are made from it by
 * mirroring. The value of an Ease doubles as a position in the family and direction tables, so
 * ApplyEase and ParseEase both depend on the enumeration and the tables having the same order.
 */
#include "runtime/engine/tween/ease.h"

#include <array>
#include <cmath>
#include <string>

#include "runtime/engine/math.h"
#include "runtime/io/text.h"

namespace tarvexo {
namespace {

// Dips below zero first: t = 0.5 gives about -0.088.
float BackIn(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float ElasticIn(float t) {
    constexpr float kPeriod = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

// Four parabolic hops, each half as wide as the next.
float BounceIn(float t) {
    // The hops fill 1 + 1 + 0.5 + 0.25, the first being only half a parabola. x runs backwards, so
    // t = 0.5 gives x = 1.375 and the height 0.25 - 0.0156 = 0.234.
    constexpr float kWidth = 2.75f;
    const float x = (1 - t) * kWidth;
    const auto hop = [x](float center, float halfWidth) { return halfWidth * halfWidth - (x - center) * (x - center); };
    if (x < 1.0f) return hop(0.0f, 1.0f);
    if (x < 2.0f) return hop(1.5f, 0.5f);
    return x < 2.5f ? hop(2.25f, 0.25f) : hop(2.625f, 0.125f);
}

// After Linear the enumeration has three members for each family, in the order of kDirections.
struct Family {
    std::string_view name;
    float (*in)(float);
};

constexpr std::array<std::string_view, 3> kDirections{"in", "out", "inout"};
constexpr Family kFamilies[] = {
    {"sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"quad", [](float t) { return t * t; }},
    {"cubic", [](float t) { return t * t * t; }},
    {"quart", [](float t) { return t * t * t * t; }},
    {"expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"back", &BackIn},
    {"elastic", &ElasticIn},
    {"bounce", &BounceIn},
};
// Catches a family added on one side only, but not a different order.
static_assert(std::size(kFamilies) * kDirections.size() == static_cast<std::size_t>(Ease::InOutBounce));

}  // namespace

float ApplyEase(Ease ease, float t) {
    t = Clamp01(t);
    // The ends are returned as they are because some formulas miss them: expo at 0 would give
    // 2^-10.
    if (ease == Ease::Linear || t == 0.0f || t == 1.0f) return t;
    // OutBack is 20, so index is 19: 19 / 3 = 6 is back and 19 % 3 = 1 is out.
    const std::size_t index = static_cast<std::size_t>(ease) - 1;
    const auto in = kFamilies[index / kDirections.size()].in;
    switch (index % kDirections.size()) {
        case 0:
            return in(t);
        case 1:
            return 1 - in(1 - t);
        default:
            // The curve at half size, then its mirror image: quad gives 0.125 at 0.25 and 0.875 at
            // 0.75.
            return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

// Counts through the tables in enumeration order: "out-back" becomes "outback" and matches at
// number 20.
std::optional<Ease> ParseEase(std::string_view name) {
    const std::string wanted = ToLower(ReplaceAll(name, "-", ""));
    if (wanted == "linear") return Ease::Linear;
    int number = 0;
    for (const Family& family : kFamilies) {
        for (const std::string_view direction : kDirections) {
            ++number;
            if (wanted == std::string(direction).append(family.name)) return static_cast<Ease>(number);
        }
    }
    return std::nullopt;
}

}  // namespace tarvexo
