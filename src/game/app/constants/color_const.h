// Colours that code sets on texts, each also in the form that markup takes. Init parses them at start-up.
#pragma once

#include "runtime/engine/math.h"

namespace tarvexo {

struct ColorConst {
    static void Init();

    static constexpr const char* AllWhiteStr = "#FFFFFFFF";
    static constexpr const char* HalfWhiteStr = "#FFFFFF80";
    static constexpr const char* AllBlackStr = "#000000FF";
    static constexpr const char* RedStr = "#ff4348";
    static constexpr const char* GreenStr = "#7dfc46";
    static constexpr const char* BlueStr = "#27bbe5FF";

    static inline Color AllWhite;
    static inline Color HalfWhite;
    static inline Color AllBlack;
    static inline Color Red;
    static inline Color Green;
    static inline Color Blue;
};

}  // namespace tarvexo
