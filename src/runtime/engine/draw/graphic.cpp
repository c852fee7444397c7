/*
 * Tells shape text from picture names, trying shapes first; other non-empty text must name an
 * existing picture.
 */
#include "runtime/engine/draw/graphic.h"

namespace tarvexo {

Graphic Graphic::Parse(std::string_view text) {
    if (text.empty()) return {};
    if (Shape::IsShapeText(text)) return Shape::Parse(text);
    return Picture::Load(text);
}

}  // namespace tarvexo
