// An image that can be drawn at any size: SVG art from assets/art/, or pixels decoded from a download.
// Pictures are immutable and cheap to hold; the renderer makes pixels from them at the size they are shown.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/engine/draw/bitmap.h"
#include "runtime/engine/math.h"

namespace tarvexo {

class Picture;
using PictureRef = std::shared_ptr<const Picture>;

class Picture {
public:
    // `name` is a path under assets/art/ without extension, such as "icons/diamond". The same name gives the same
    // object. Both throw DrawError for a malformed file; for a missing one Find gives null and Load throws.
    static PictureRef Load(std::string_view name);
    static PictureRef Find(std::string_view name);

    // Both throw DrawError, which names `name`. Decode takes PNG or JPEG bytes.
    static PictureRef FromSvg(std::string_view svg, std::string name);
    static PictureRef Decode(std::string_view bytes, std::string name);
    static PictureRef FromBitmap(Bitmap bitmap, std::string name = {});

    virtual ~Picture() = default;

    const std::string& Name() const { return name_; }
    // The size it was drawn for, in design pixels.
    Vec2 Size() const { return size_; }
    // Stretched to exactly this many pixels.
    virtual Bitmap Rasterize(int width, int height) const = 0;

protected:
    Picture(std::string name, Vec2 size) : name_(std::move(name)), size_(size) {}

private:
    std::string name_;
    Vec2 size_;
};

}  // namespace tarvexo
