/*
 * Turns template text into drawing types by way of an existing parser or a list of names.
 */
#include "runtime/engine/visual/visual_fields.h"

namespace tarvexo {

void ParseValue(std::string_view text, Graphic& value) {
    try {
        value = Graphic::Parse(text);
    } catch (const DrawError& error) {
        // Rethrown as a standard exception that keeps the message.
        throw std::invalid_argument(error.what());
    }
}

void ParseValue(std::string_view text, Insets& value) {
    Rect numbers;
    ParseValue(text, numbers);
    value = {numbers.x, numbers.y, numbers.width, numbers.height};
}

void ParseValue(std::string_view text, TextAlign& value) {
    // The index is cast straight to the enum, so the names must follow the enumerators' order.
    value = static_cast<TextAlign>(field_detail::IndexOfName({"left", "center", "right"}, text));
}

void ParseValue(std::string_view text, TextVAlign& value) {
    value = static_cast<TextVAlign>(field_detail::IndexOfName({"top", "middle", "bottom"}, text));
}

}  // namespace tarvexo
