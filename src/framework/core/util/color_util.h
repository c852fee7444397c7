// Colours to and from hexadecimal text.
#pragma once

#include <string>
#include <string_view>

#include "runtime/engine/math.h"

namespace tarvexo {

struct ColorUtil {
    // "#RRGGBB" or "#RRGGBBAA". A text that does not parse is logged and leaves the colour as it was.
    static void HtmlParseColor(std::string_view text, Color& color);

    // "RRGGBBAA", without "#". HexToColor throws for anything else.
    static std::string ColorToHex(const Color& color);
    static Color HexToColor(std::string_view hex);
};

}  // namespace tarvexo
