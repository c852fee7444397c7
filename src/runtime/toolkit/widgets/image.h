// A picture or a theme shape, whole or in part. A picture keeps its proportions inside the widget unless stretched.
#pragma once

#include <string_view>

#include "runtime/engine/draw/painter.h"
#include "runtime/toolkit/widgets/widget.h"

namespace tarvexo {

class Image : public Widget {
public:
    const Graphic& Content() const { return graphic_; }
    void SetContent(Graphic graphic);

    // From 0 to 1. The part grows from the left unless the XML's "fill" says otherwise.
    float FillAmount() const { return options_.fill.amount; }
    void SetFillAmount(float amount);

    void SetAttribute(std::string_view name, std::string_view value) override;

protected:
    Vec2 Measure(Vec2 room) override;
    bool IsEmpty() const override { return !graphic_; }
    void PaintContent(Painter& painter) const override;

private:
    void SetFill(std::string_view direction);

    Graphic graphic_;
    DrawOptions options_{.keepAspect = true, .fill = {FillMethod::Horizontal}};
    bool grows_ = false;  // the part is a narrower whole, which keeps a bar's round end
};

}  // namespace tarvexo
