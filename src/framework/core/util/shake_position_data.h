// How the strength of a shake runs over its length.
#pragma once

#include "runtime/engine/tween/animation_curve.h"

namespace tarvexo {

struct ShakePositionData {
    AnimationCurve shakeCurve{{{.time = 0.0f, .value = 0.0f}, {.time = 1.0f, .value = 1.0f}}};
};

}  // namespace tarvexo
