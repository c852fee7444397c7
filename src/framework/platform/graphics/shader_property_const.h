// The engine's ids of the shader properties that effects animate.
#pragma once

#include "runtime/engine/resources/property_block.h"

namespace tarvexo {

struct ShaderPropertyConst {
    static int Center() { return ShaderPropertyId("_Center"); }
    static int Slider() { return ShaderPropertyId("_Slider"); }
    static int SliderX() { return ShaderPropertyId("_SliderX"); }
    static int SliderY() { return ShaderPropertyId("_SliderY"); }
};

}  // namespace tarvexo
