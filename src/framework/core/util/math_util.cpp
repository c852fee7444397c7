/*
 * Rounds doubles to ints without overflowing and finds a point at a given distance along a line.
 */
#include "framework/core/util/math_util.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvexo {
namespace {

int Saturate(double whole) {
    using Limits = std::numeric_limits<int>;
    // The cast is undefined for NaN or a value outside int, so NaN becomes 0 and 3e9 becomes
    // 2147483647.
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

}  // namespace

int MathUtil::CeilToInt(double value) {
    return Saturate(std::ceil(value));
}

int MathUtil::FloorToInt(double number) {
    return Saturate(std::floor(number));
}

Vec3 MathUtil::GetBetweenDistancePoint(Vec3 start, Vec3 end, float distance) {
    // Equal points have no direction, and normalizing their zero difference would divide by zero.
    return start == end ? start : start + glm::normalize(end - start) * distance;
}

}  // namespace tarvexo
