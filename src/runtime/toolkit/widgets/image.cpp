/*
 * Shows a graphic at its own proportions, or a part of it as a progress bar or dial. The setters
 * and attributes edit one shared set of draw options, Measure derives a size from the graphic, and
 * PaintContent adapts a copy of those options at each draw, so a new amount needs no relayout.
 */
#include "runtime/toolkit/widgets/image.h"

#include "runtime/toolkit/attribute_values.h"

namespace tarvexo {

void Image::SetContent(Graphic graphic) {
    if (graphic_ == graphic) return;
    graphic_ = std::move(graphic);
    Relayout();
}

void Image::SetFillAmount(float amount) {
    options_.fill.amount = amount > 0 ? std::min(amount, 1.0f) : 0;  // a NaN shows nothing
}

void Image::SetFill(std::string_view direction) {
    PartialFill& fill = options_.fill;
    grows_ = direction == "grow";
    // The test on "clockwise" below also matches "anticlockwise", so just this flag tells the two
    // apart.
    fill.reverse = direction == "left" || direction == "down" || direction == "anticlockwise";
    if (direction == "up" || direction == "down") {
        fill.method = FillMethod::Vertical;
    } else if (direction.ends_with("clockwise")) {
        fill.method = FillMethod::Radial;
    } else {
        fill.method = direction == "none" ? FillMethod::None : FillMethod::Horizontal;
    }
}

void Image::SetAttribute(std::string_view name, std::string_view value) {
    if (name == "src") {
        SetContent(ui_values::GraphicOf(value));
    } else if (name == "stretch") {
        options_.keepAspect = !ui_values::Flag(value);
    } else if (name == "flip") {
        options_.flipX = value == "x" || value == "both";
        options_.flipY = value == "y" || value == "both";
    } else if (name == "fill") {
        SetFill(value);
    } else if (name == "amount") {
        SetFillAmount(ui_values::Number(value, 1));
    } else {
        Widget::SetAttribute(name, value);
    }
}

// A stated side gives the other by the picture's proportions.
Vec2 Image::Measure(Vec2 room) {
    const Vec2 native = graphic_.NativeSize();
    if (native.x <= 0 || native.y <= 0) return {0, 0};
    for (const int axis : {0, 1}) {
        // A 200 by 100 picture with a stated width of 50 gives 50 by 25; width wins when both are
        // stated.
        if (StatesSize(axis)) return native * (room[axis] / native[axis]);
    }
    return native * std::min({1.0f, room.x / native.x, room.y / native.y});
}

void Image::PaintContent(Painter& painter) const {
    DrawOptions options = options_;
    Rect box = Box();
    if (grows_) {
        // Never narrower than the shorter side: a 100 by 20 bar at 0.05 is drawn 20 wide, not 5.
        box.width = std::max(std::round(box.width * options.fill.amount), std::min(box.width, box.height));
        options.keepAspect = false;
    }
    if (grows_ || options.fill.amount == 1) options.fill = {};
    // Tests the member, since the copy's fill may just have been reset.
    if (options_.fill.amount > 0) painter.Draw(graphic_, box, options);
    Widget::PaintContent(painter);
}

}  // namespace tarvexo
