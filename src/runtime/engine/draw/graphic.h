// What an image shows: a picture, a theme shape, or nothing.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "runtime/engine/draw/picture.h"
#include "runtime/engine/draw/shape.h"

namespace tarvexo {

struct Graphic {
    Graphic() = default;
    Graphic(PictureRef value) : picture(std::move(value)) {}
    Graphic(const Shape& value) : shape(value) {}

    // A shape's text ("slab:mint") or a picture's name ("icons/diamond"); empty text is nothing. Throws DrawError.
    static Graphic Parse(std::string_view text);

    explicit operator bool() const { return picture || shape; }
    // A picture's own size; zero for a shape.
    Vec2 NativeSize() const { return picture ? picture->Size() : Vec2(0, 0); }
    bool operator==(const Graphic&) const = default;

    PictureRef picture;
    std::optional<Shape> shape;
};

}  // namespace tarvexo
