/*
 * Turns the text of widget attributes into numbers, flags, colors and graphics, leaving the
 * parsing to the format, palette and graphic code and adding the fallbacks.
 */
#include "runtime/toolkit/attribute_values.h"

#include "runtime/engine/draw/palette.h"
#include "runtime/toolkit/format/values.h"
#include "runtime/toolkit/ui_package.h"

namespace tarvexo::ui_values {

float Number(std::string_view text, float fallback) {
    return ReadNumber(text).value_or(fallback);
}

// Gives the fallback for empty text only; IsTrue decides the rest.
bool Flag(std::string_view text, bool fallback) {
    return text.empty() ? fallback : IsTrue(text);
}

// Takes the first and last number: a lone 5 gives (5, 5), while 1, 2 and 3 give (1, 3).
Vec2 Pair(std::string_view text, float fallback) {
    const auto numbers = ReadNumbers(text);
    return numbers && !numbers->empty() ? Vec2(numbers->front(), numbers->back()) : Vec2(fallback);
}

float Alignment(std::string_view text) {
    if (text == "left" || text == "top") return 0;
    return text == "right" || text == "bottom" ? 1 : 0.5f;
}

Color ColorOf(std::string_view text, Color fallback) {
    return text.empty() ? fallback : ThemeColor(text);
}

Graphic GraphicOf(std::string_view text) {
    if (!text.starts_with(kItemUrlScheme)) return Graphic::Parse(text);
    const auto item = UiPackage::FindItem(text);
    // An item that is a component has no picture to draw, so it is refused like an unknown one.
    if (!item || item->component) throw PackageError(std::string(text), "there is no such picture");
    return Graphic::Parse(item->picture);
}

}  // namespace tarvexo::ui_values
