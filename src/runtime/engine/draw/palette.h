// The game's colours by name. Layouts, templates and markup all read colours through FindColor, so the whole
// look changes here.
#pragma once

#include <optional>
#include <string_view>

#include "runtime/engine/math.h"

namespace tarvexo {

// The three shades of a glossy surface: the top of its gradient, the bottom, and its lip.
struct Tone {
    Color light;
    Color base;
    Color dark;
};

// coral, sun, mint, sky, grape, grey, cream or night.
std::optional<Tone> FindTone(std::string_view name);

// "#RGB", "#RRGGBB", "#RRGGBBAA"; a tone ("mint", "mint-light", "mint-dark"); "ink" (outlines), "cocoa" (text on
// cream), "gold" (titles), "lilac" (captions on night), "violet" (frames), "white", "black", "clear"; or a plain
// "red", "green", "blue", "yellow", "orange" or "purple". A name may end in an opacity: "ink/0.6".
std::optional<Color> FindColor(std::string_view text);
// The same, but throws DrawError for anything else.
Color ThemeColor(std::string_view text);

}  // namespace tarvexo
