// Reads coloured and sized text in both notations, `[color=#hex]..[/color]`, `[size=30]` and `<color=red>`,
// `<size=30>`. Tags nest; a stray closing tag is dropped; b, i and u are dropped, since there is one typeface;
// `<br>` ends a line; anything else stays as text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/engine/math.h"

namespace tarvexo {

struct TextSpan {
    std::string text;
    std::optional<Color> color;
    std::optional<float> size;
};

std::vector<TextSpan> ParseMarkup(std::string_view text);
// What the player reads.
std::string StripMarkup(std::string_view text);

}  // namespace tarvexo
