/*
 * Wraps an angle in degrees into one turn: 370 gives 10 and -90 gives 270.
 */
#include "framework/core/util/transform_extend.h"

#include <cmath>

namespace tarvexo {

float TransformExtend::Wrap(float degrees) {
    constexpr float kFullTurn = 360.0f;
    const float rest = std::fmod(degrees, kFullTurn);
    // Positive whole turns such as 720 stay at 360, while 0 and -360 give 0.
    if (rest == 0.0f) return degrees > 0.0f ? kFullTurn : 0.0f;
    return rest < 0.0f ? rest + kFullTurn : rest;
}

}  // namespace tarvexo
