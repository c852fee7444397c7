// Attribute values as the widgets use them. Empty or unreadable text gives the fallback.
#pragma once

#include <string_view>

#include "runtime/engine/draw/graphic.h"
#include "runtime/engine/math.h"

namespace tarvexo::ui_values {

float Number(std::string_view text, float fallback = 0);
bool Flag(std::string_view text, bool fallback = false);
// One number stands for both.
Vec2 Pair(std::string_view text, float fallback = 0);
// 0 for left and top, 1 for right and bottom, 0.5 for anything else.
float Alignment(std::string_view text);

// These two throw for a name that is unknown.
Color ColorOf(std::string_view text, Color fallback);
// A theme shape, a picture's name or the URL of a picture item.
Graphic GraphicOf(std::string_view text);

}  // namespace tarvexo::ui_values
