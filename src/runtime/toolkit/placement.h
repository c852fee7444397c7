// What a layout says about where a widget goes and how a container arranges its members. Layout turns these wishes
// into positions and sizes.
#pragma once

#include <optional>
#include <string_view>

#include "runtime/engine/math.h"

namespace tarvexo {

struct Placement {
    enum class Unit { Auto, Pixels, Fraction, Fill };
    struct Length {
        Unit unit = Unit::Auto;
        float amount = 0;
    };
    struct Axis {
        Length size;
        Length offset;
        Length centre;
    };

    // False for an attribute that is not about placement.
    bool SetAttribute(std::string_view name, std::string_view value);

    Axis axes[2];
    std::optional<Vec2> anchor;  // (0, 0) is the container's top left, (1, 1) its bottom right
    bool collapses = false;      // takes no room while invisible or empty
};

struct Padding {
    // "all", "vertical,horizontal" or "top,right,bottom,left".
    static Padding Parse(std::string_view text);
    Vec2 Total() const { return before + after; }

    Vec2 before{0, 0};  // left and top
    Vec2 after{0, 0};
};

struct Flow {
    enum class Kind { Free, Row, Column, Grid };

    // False for an attribute that is not about flow.
    bool SetAttribute(std::string_view name, std::string_view value);

    Kind kind = Kind::Free;
    Vec2 gap{0, 0};
    Padding padding;
    Vec2 align{0.5f, 0.5f};
    int columns = 0;  // of a grid; 0 for as many as fit
    bool spread = false;
};

}  // namespace tarvexo
